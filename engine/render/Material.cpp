/*
 * Holds the fixed table of shaders, the process-wide colours and the per-material property maps. A
 * material points at one shader from the table and stores its values by property name. Setters
 * create or replace entries, while getters leave the maps alone and return a fallback for names
 * that were not set. Texture, offset and scale of one property share a slot, so they can be set in
 * any order.
 */
#include "engine/render/Material.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {
namespace {

const std::array<Shader, 6>& BuiltInShaders() {
    // Built once and kept until exit, so the pointers from Find stay valid. Shader::Default takes
    // the first entry, so the order matters there.
    static const std::array<Shader, 6> shaders{
        Shader{"Sprites/Default", MaterialEffect::Default},   Shader{"UI/Default", MaterialEffect::Default},
        Shader{"UI/Default-Grey", MaterialEffect::GreyOut},   Shader{"Particles/Additive", MaterialEffect::Additive},
        Shader{"Unlit/UVScroll", MaterialEffect::UVScroll},   Shader{"UI/Clip", MaterialEffect::Clip},
    };
    return shaders;
}

// Searching by string_view without building a string needs a map with a transparent comparator
// such as std::less<>.
template <class Map, class T>
T ValueOr(const Map& map, std::string_view key, T fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : BuiltInShaders()) {
        // Names must match exactly, including case.
        if (shader.name() == name) return &shader;
    }
    return nullptr;
}

const Shader& Shader::Default() { return BuiltInShaders().front(); }

namespace {

std::map<std::string, Color, std::less<>>& GlobalColors() {
    // Created on first call, so it is ready even if used while other statics are being
    // initialised.
    static std::map<std::string, Color, std::less<>> colors;
    return colors;
}

}  // namespace

void Shader::SetGlobalColor(std::string_view property, const Color& value) {
    GlobalColors().insert_or_assign(std::string(property), value);
}

Color Shader::GetGlobalColor(std::string_view property) {
    const auto found = GlobalColors().find(property);
    // A colour that was not set reads as white.
    return found == GlobalColors().end() ? Color::White() : found->second;
}

// Keeps the address of the shader, so the shader must outlive the material.
Material::Material(const Shader& shader, std::string name) : shader_(&shader), name_(std::move(name)) {}

// Does not return null for an unknown name: it logs an error and uses the default shader.
std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        Debug::LogError("Material: no shader named \"" + std::string(shaderName) + "\"; using the default");
        shader = &Shader::Default();
    }
    return std::make_shared<Material>(*shader, std::move(name));
}

const std::shared_ptr<Material>& Material::Default() {
    // One shared instance, which FrameRenderer uses for items without a material. Changing its
    // colour would therefore tint all of them.
    static const std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Default(), "Default");
    return material;
}

void Material::SetColor(std::string_view property, const Color& value) { colors_.insert_or_assign(std::string(property), value); }

Color Material::GetColor(std::string_view property) const { return ValueOr(colors_, property, Color{1, 1, 1, 1}); }

void Material::SetFloat(std::string_view property, float value) { floats_.insert_or_assign(std::string(property), value); }

float Material::GetFloat(std::string_view property) const { return ValueOr(floats_, property, 0.0f); }

void Material::SetVector(std::string_view property, const Vector4& value) {
    vectors_.insert_or_assign(std::string(property), value);
}

Vector4 Material::GetVector(std::string_view property) const { return ValueOr(vectors_, property, Vector4{}); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Replaces the texture alone; an offset or scale set earlier on the same property stays.
    SlotOf(property).texture = std::move(texture);
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
    // Lets the function return a reference even when the property has no slot.
    static const std::shared_ptr<Texture> none;
    const auto found = textures_.find(property);
    return found == textures_.end() ? none : found->second.texture;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) { SlotOf(property).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto found = textures_.find(property);
    return found == textures_.end() ? Vector2{0, 0} : found->second.offset;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) { SlotOf(property).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto found = textures_.find(property);
    // Scale 1 here and offset 0 above leave coordinates as they are in u * scale + offset.
    return found == textures_.end() ? Vector2{1, 1} : found->second.scale;
}

bool Material::HasProperty(std::string_view property) const {
    // A texture property counts once its slot exists, even if just an offset was set or the
    // texture is null.
    return colors_.contains(property) || floats_.contains(property) || vectors_.contains(property) ||
           textures_.contains(property);
}

Material::TextureSlot& Material::SlotOf(std::string_view property) {
    auto found = textures_.find(property);
    // The returned reference survives later insertions, because std::map does not move its
    // elements.
    if (found == textures_.end()) found = textures_.emplace(std::string(property), TextureSlot{}).first;
    return found->second;
}

}  // namespace engine
