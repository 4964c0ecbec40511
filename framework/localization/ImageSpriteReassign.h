#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace framework::localization {

// Gives an image the sprite of the current language, once, when it wakes: with an empty
// atlasPath the sprite at the resource path spriteName, else the sprite of that name in the
// atlas at atlasPath; both through LResources. A sprite that is not found clears the image. Without
// an image (none set and none on its object) nothing happens.
class ImageSpriteReassign final : public engine::Component {
public:
    std::string atlasPath;
    std::string spriteName;
    bool autoResize = false;          // the image takes the sprite's native size afterwards
    engine::Ref<engine::Image> image;  // taken from its own object on first use when empty

    ImageSpriteReassign() = default;
    ImageSpriteReassign(const ImageSpriteReassign& other) = default;

    void Awake() override { ReAssign(); }
    void ReAssign();
};

}  // namespace framework::localization
