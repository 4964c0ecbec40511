#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// The built-in effects a backend knows how to draw.
enum class MaterialEffect {
    Default,   // texture × vertex colour × "_Color", alpha blended
    GreyOut,   // as Default, desaturated
    Additive,  // as Default, added onto what is below
    UVScroll,  // "_MainTex" sampled through its offset and scale, repeating
    Clip,      // as Default, cut to "_ClipRect" (xMin, yMin, xMax, yMax in world units)
};

// A named built-in effect. Names: "Sprites/Default", "UI/Default", "UI/Default-Grey",
// "Particles/Additive", "Unlit/UVScroll", "UI/Clip".
class Shader {
public:
    // nullptr when no built-in effect has that name.
    [[nodiscard]] static const Shader* Find(std::string_view name);
    [[nodiscard]] static const Shader& Default();
    // Colours every material can read by name (wind for vegetation, say); unset ones read white.
    static void SetGlobalColor(std::string_view property, const Color& value);
    [[nodiscard]] static Color GetGlobalColor(std::string_view property);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] MaterialEffect effect() const { return effect_; }

    Shader(std::string name, MaterialEffect effect) : name_(std::move(name)), effect_(effect) {}

private:
    std::string name_;
    MaterialEffect effect_;
};

// A shader and its named properties: colours, floats, vectors, textures with offset and scale.
// Shared by drawables through std::shared_ptr (one material, many users); copy it to change one
// user alone. Reading a property that was never set gives its neutral value (white, 0, none,
// offset (0, 0), scale (1, 1)).
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kClipRect = "_ClipRect";

    explicit Material(const Shader& shader, std::string name = {});
    // A material of the named shader; an unknown name logs an error and gives the default shader.
    [[nodiscard]] static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});
    // The shared default material of sprites and meshes.
    [[nodiscard]] static const std::shared_ptr<Material>& Default();

    [[nodiscard]] const Shader& shader() const { return *shader_; }
    void SetShader(const Shader& shader) { shader_ = &shader; }
    [[nodiscard]] const std::string& name() const { return name_; }

    void SetColor(std::string_view property, const Color& value);
    [[nodiscard]] Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    [[nodiscard]] float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    [[nodiscard]] Vector4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    [[nodiscard]] Vector2 GetTextureScale(std::string_view property) const;
    [[nodiscard]] bool HasProperty(std::string_view property) const;

    // The "_Color", "_MainTex" shorthands.
    [[nodiscard]] Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    [[nodiscard]] const std::shared_ptr<Texture>& mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
    [[nodiscard]] Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    template <class T>
    using PropertyMap = std::map<std::string, T, std::less<>>;

    TextureSlot& SlotOf(std::string_view property);

    const Shader* shader_;
    std::string name_;
    PropertyMap<Color> colors_;
    PropertyMap<float> floats_;
    PropertyMap<Vector4> vectors_;
    PropertyMap<TextureSlot> textures_;
};

}  // namespace engine
