/*
 * Looks up Key without arguments when the component wakes and writes the result into the text
 * widget beside it.
 */
#include "framework/localization/TextHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace framework::localization {

void TextHelper::Awake() {
    auto* text = GetComponent<engine::Text>();
    if (text && !Key.empty()) text->SetText(LocalizedUtil::ToLocalized(Key));
}

}  // namespace framework::localization
