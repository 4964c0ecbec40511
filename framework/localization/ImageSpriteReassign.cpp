/*
 * Swaps an image's sprite for the one LResources finds for the current language; an image
 * reference found on the first call is kept for later ones.
 */
#include "framework/localization/ImageSpriteReassign.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/localization/LResources.h"

namespace framework::localization {

void ImageSpriteReassign::ReAssign() {
    if (!image) image = GetComponent<engine::Image>();
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (atlasPath.empty()) {
        sprite = LResources::Load<engine::Sprite>(spriteName);
    } else if (const auto atlas = LResources::Load<engine::SpriteAtlas>(atlasPath)) {
        sprite = atlas->GetSprite(spriteName);
    }
    image->SetSprite(sprite);
    // Comes after SetSprite because the native size is that of the sprite just set.
    if (autoResize) image->SetNativeSize();
}

}  // namespace framework::localization
