#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderView.h"

namespace engine {

class Material;

// Turns a sorted draw list into backend batches, one pass per view. Neighbouring items that
// share texture, effect and clip go out as one SDL_RenderGeometry call. Effects:
// grey-out samples the desaturated texture with desaturated colours; additive blends by adding;
// UV scroll moves texture coordinates by the material's "_MainTex" offset and scale and repeats
// the texture; clip cuts to the material's "_ClipRect".
class FrameRenderer {
public:
    void Draw(const DrawList& list, std::span<const RenderView> views, RenderBackend& backend);

private:
    struct Style {
        const Texture* texture = nullptr;
        TextureVariant variant = TextureVariant::Normal;
        BlendMode blend = BlendMode::Alpha;
        std::optional<PixelRect> clip;
        float tint[4] = {1, 1, 1, 1};
        bool scrollUv = false;
        float uvScale[2] = {1, 1};
        float uvOffset[2] = {0, 0};
        friend bool SameBatch(const Style& a, const Style& b) {
            return a.texture == b.texture && a.variant == b.variant && a.blend == b.blend && a.clip == b.clip;
        }
    };

    [[nodiscard]] static Style StyleOf(const DrawList::Item& item, const RenderView& view);
    void Append(const DrawList& list, const DrawList::Item& item, const Style& style, const RenderView& view);
    void Flush(RenderBackend& backend);

    Style batchStyle_;
    std::vector<Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
