/*
 * Finds the text widget if none is set, remembers it, and gives it a font from onFontReq or
 * LResources; ReAssign can be called again later.
 */
#include "framework/localization/TextFontReassign.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Font.h"
#include "framework/localization/LResources.h"

namespace framework::localization {

void TextFontReassign::ReAssign() {
    if (!text) text = GetComponent<engine::Text>();
    if (!text) return;
    text->SetFont(onFontReq ? onFontReq(fontPath) : LResources::Load<engine::Font>(fontPath));
}

}  // namespace framework::localization
