/*
 * Draws one textured quad over the rectangle and marks the vertices dirty when the texture or the
 * picked part changes.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uvRect) {
    if (uvRect == uvRect_) return;
    uvRect_ = uvRect;
    SetVerticesDirty();
}

// The maximum anchor is brought onto the minimum first, since only then does the size delta equal
// the size. A texture 256 wide with a uv width of 0.5 gives 128.
void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !texture_) return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({static_cast<float>(texture_->width()) * uvRect_.width,
                        static_cast<float>(texture_->height()) * uvRect_.height});
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    const Rect r = LocalRect();
    const Color32 c(color());
    const Rect& uv = uvRect_;
    AddQuad(mesh, {{{r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}},
                   {{r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}},
                   {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}},
                   {{r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}}});
}

}  // namespace engine
