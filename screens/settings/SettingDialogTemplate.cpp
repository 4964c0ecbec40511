/*
 * Builds the object tree of the settings dialog in code and registers the builder under the
 * dialog's path. BuildSettingDialog puts the SettingDialog component on the root, then stores the
 * switch, the code field and the buttons it creates in that component's public fields, which is
 * how the dialog reaches them. Two helpers make the denser parts: a language row with its
 * LangItem, and the input field for gift codes.
 */
#include "screens/settings/SettingDialogTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LString.h"
#include "screens/kit/DialogParts.h"
#include "screens/settings/LangItem.h"
#include "screens/settings/SettingDialog.h"
#include "ui/widgets/MenuBackBtn.h"

namespace {

using namespace dialog_parts;
using engine::RectTransform;
using framework::localization::LanguageEnum;
using framework::localization::LString;

// A language's row: its own name and the tick of the current language.
void Language(engine::Transform* list, const char* nativeName, LanguageEnum language, float y) {
    engine::Button* button = MakeButton(list, nativeName, {}, {0, y}, {760, 110}, kRaised);
    // The caption is fixed text and not a localization key, because a language is named in its own
    // script whatever language is current.
    Label(Stretch(button->transform(), "Text"), nativeName, 44, kInk);
    auto* tick = Box(button->transform(), "tick", {320, 0}, {80, 80})->sceneObject()->AddComponent<engine::Image>();
    // Without the atlas the tick has no sprite, but the row and its LangItem are still built.
    if (const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("IAPImage")) tick->SetSprite(atlas->GetSprite("tick"));
    tick->SetRaycastTarget(false);
    auto* item = button->sceneObject()->AddComponent<LangItem>();
    item->langEnum = language;
    item->tick = tick->sceneObject();
}

engine::InputField* CodeField(engine::Transform* parent) {
    RectTransform* rect = Box(parent, "inputCDK", {-130, 0}, {500, 110});
    Fill(rect, kNight);
    // On stretched anchors a width of -50 means 50 less than the parent, so the text gets 450 of
    // the field's 500.
    engine::Text* text = Label(Rect(rect, "Text", {0, 0}, {1, 1}, {0, 0}, {-50, 0}), "", 40, kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text* hint = KeyLabel(Rect(rect, "Placeholder", {0, 0}, {1, 1}, {0, 0}, {-50, 0}),
                                  LString::SettingDialog_Buttons_Cdk_inputCDK_Placeholder, 36, kMuted);
    hint->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* field = rect->sceneObject()->AddComponent<engine::InputField>();
    // The typed text and the hint cover the same area; the field has to be told which is which.
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(32);
    return field;
}

engine::SceneObject* BuildSettingDialog() {
    RectTransform* root = Stretch(nullptr, "SettingDialog");
    auto* dialog = root->sceneObject()->AddComponent<SettingDialog>();
    RectTransform* panel = Box(root, "dialogBG", {0, 0}, {900, 1240});
    Fill(panel, kPanel);
    // Closing is the menu layer's back step (the back key's too).
    engine::Button* close = MakeButton(panel, "CloseBtn", {}, {400, 590}, {110, 110}, kRaised);
    Label(Stretch(close->transform(), "Text"), "X", 52, kInk);
    close->sceneObject()->AddComponent<ui::MenuBackBtn>();

    RectTransform* sound = Box(panel, "Sound", {0, 460}, {780, 120});
    KeyLabel(Box(sound, "Text", {-200, 0}, {380, 110}), LString::SettingDialog_Buttons_Sound_Text, 48, kInk);
    dialog->soundBtn = MakeButton(sound, "SoundBtn", {}, {230, 0}, {300, 110}, kRaised);
    RectTransform* on = Stretch(dialog->soundBtn->transform(), "On");
    // On and Off each cover the whole button, so neither may catch the taps meant for the button
    // under them.
    Fill(on, kGreen)->SetRaycastTarget(false);
    Label(Stretch(on, "Text"), "ON", 44, kInk);
    RectTransform* off = Stretch(dialog->soundBtn->transform(), "Off");
    Fill(off, kRaised)->SetRaycastTarget(false);
    Label(Stretch(off, "Text"), "OFF", 44, kMuted);
    dialog->soundOnObj = on->sceneObject();
    dialog->soundOffObj = off->sceneObject();

    // The field spans -380 to 120 and the button 140 to 380, which leaves a gap of 20 inside the
    // row's 780.
    RectTransform* cdk = Box(panel, "Cdk", {0, 300}, {780, 120});
    dialog->cdkText = CodeField(cdk);
    dialog->cdkBtn = MakeButton(cdk, "CdkBtn", LString::SettingDialog_Buttons_Cdk_Text, {260, 0}, {240, 110}, kGold);

    dialog->feedBackBtn =
        MakeButton(panel, "FeedBack", LString::SettingDialog_Buttons_FeedBack_Text, {0, 140}, {780, 110}, kRaised);

    KeyLabel(Box(panel, "Language", {0, -10}, {780, 90}), LString::SettingDialog_Buttons_Language_Text, 48, kGold);
    RectTransform* list = Box(panel, "Languages", {0, -300}, {780, 420});
    // Rows of height 110 stand 140 apart, so 30 stays free between them and the three take 390 of
    // the list's 420. A fourth row needs a taller list.
    Language(list, "English", LanguageEnum::en, 140);
    Language(list, "简体中文", LanguageEnum::zh, 0);
    Language(list, "繁體中文", LanguageEnum::zht, -140);
    return root->sceneObject();
}

}  // namespace

void RegisterSettingDialogTemplate() { engine::Resources::RegisterTemplate(SettingDialog::kPath, BuildSettingDialog); }
