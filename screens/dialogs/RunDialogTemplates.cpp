/*
 * Builds the pause, revival and explanation dialogs in code and registers them, together with the
 * result dialogs, as templates under their UI paths. Each builder makes a root and a card,
 * attaches the dialog component and adds the widgets. Click handlers are not set here: the pause
 * and revival dialogs find their buttons by object name in Awake, so renaming a button here breaks
 * its binding there.
 */
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LString.h"
#include "screens/dialogs/DialogParts.h"
#include "screens/dialogs/DialogTemplates.h"
#include "screens/dialogs/ExplainDialog.h"
#include "screens/dialogs/PauseDialog.h"
#include "screens/dialogs/ResultTemplates.h"
#include "screens/dialogs/RevivalDialog.h"
#include "ui/widgets/MenuBackBtn.h"

namespace screens {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using namespace parts;
using namespace dialog_parts;
using framework::localization::LString;

// Shared by the main buttons of the pause and revival cards, so a change resizes both dialogs.
constexpr engine::Vector2 kWideButton{620, 140};

// The four pill buttons carry the names PauseDialog binds. The order on the card is set by y
// alone, from 250 for continue down to -300 for sound.
SceneObject* BuildPause() {
    RectTransform* root = DialogRoot("PauseDialog");
    RectTransform* card = Card(root, {820, 1060}, LString::PauseDialog_dialogBG_title);
    auto* dialog = root->sceneObject()->AddComponent<PauseDialog>();
    // The close button leaves through its own MenuBackBtn component; PauseDialog has no handler
    // for it and so records no event of its own for it.
    CloseButton(card)->sceneObject()->AddComponent<ui::MenuBackBtn>();
    PillButton(card, "ContinueBtn", {.position = {0, 250}, .size = kWideButton}, kGreen, LString::PauseDialog_Continue);
    PillButton(card, "RestartBtn", {.position = {0, 80}, .size = kWideButton}, kBlue, LString::PauseDialog_Restart);
    PillButton(card, "HomeBtn", {.position = {0, -90}, .size = kWideButton}, kSlate, LString::Dialog_Home);
    engine::Button* sound = PillButton(card, "SoundBtn", {.position = {0, -300}, .size = {620, 150}}, kCard, LString::PauseDialog_Sound);
    auto* soundRect = RectTransform::Of(sound->sceneObject());
    // Moves the caption left to make room for the on/off pill at the button's right end.
    RectTransform::Of(soundRect->Find("Text")->sceneObject())->SetAnchoredPosition({-90, 2});
    // Anchored to the button's right edge with its centre 110 units in; at a width of 170 that
    // leaves a margin of 25.
    RectTransform* state = AddRect(soundRect, "state", {.anchor = {1, 0.5f}, .position = {-110, 0}, .size = {170, 96}});
    AddImage(state, MenuSprite("pill"), kGreen);
    AddKeyLabel(AddRect(state, "on", {.size = {160, 90}}), LString::PauseDialog_SoundOn, 44, kInk);
    // As large as the green pill and placed on top of it, so showing this one object hides the
    // "on" state. That is why PauseDialog needs to toggle just `soundOffObj`.
    RectTransform* off = AddRect(state, "off", {.size = {170, 96}});
    AddImage(off, MenuSprite("pill"), kRed);
    AddKeyLabel(AddRect(off, "Text", {.size = {160, 90}}), LString::PauseDialog_SoundOff, 44, kInk);
    dialog->soundOffObj = off->sceneObject();
    return root->sceneObject();
}

SceneObject* BuildRevival() {
    RectTransform* root = DialogRoot("RevivalDialog");
    RectTransform* card = Card(root, {860, 980}, LString::RevivalDialog_dialogBG_title);
    // No references are stored on the component, since RevivalDialog touches only its buttons and
    // finds them by name.
    root->sceneObject()->AddComponent<RevivalDialog>();
    RectTransform* rows = AddRect(card, "rows", {.position = {0, 250}, .size = {700, 120}});
    AddImage(rows, MenuSprite("pill"), {0.07f, 0.09f, 0.16f, 1});
    AddKeyLabel(AddRect(rows, "remove", {.size = {660, 110}}), LString::RevivalDialog_dialogBG_remove, 40, kMutedInk);
    engine::Button* cost = PillButton(card, "CostBtn", {.position = {0, 60}, .size = kWideButton}, kBlue, LString::RevivalDialog_Cost);
    ButtonIcon(cost, CellSprite("diamond"), {80, 0}, 84);
    engine::Button* video = PillButton(card, "VideoBtn", {.position = {0, -120}, .size = kWideButton}, kGreen, LString::RevivalDialog_Video);
    ButtonIcon(video, MenuSprite("video"), {80, 0}, 72);
    // The card has no close button in the corner; giving up goes through this one, whose handler
    // also runs the opener's give-up action.
    PillButton(card, "CloseBtn", {.position = {0, -320}, .size = {420, 120}}, kSlate, LString::RevivalDialog_GiveUp);
    return root->sceneObject();
}

// Purely static content: the texts are set once from localization keys and the component gets no
// references.
SceneObject* BuildExplain() {
    RectTransform* root = DialogRoot("ExplainDialog");
    RectTransform* card = Card(root, {900, 1240}, LString::ExplainDialog_title);
    root->sceneObject()->AddComponent<ExplainDialog>();
    CloseButton(card)->sceneObject()->AddComponent<ui::MenuBackBtn>();
    struct Row {
        const char* icon;
        std::string_view name;
        std::string_view explain;
    };
    // Being constexpr, the table needs keys that are compile-time constants. Row positions follow
    // the index, so reordering entries reorders the card.
    constexpr std::array<Row, 4> kRows{{
        {"add_ball", LString::ExplainDialog_Layout_Item1_Name, LString::ExplainDialog_Layout_Item1_Explain},
        {"add_diamond", LString::ExplainDialog_Layout_Item2_Name, LString::ExplainDialog_Layout_Item2_Explain},
        {"clear_row", LString::ExplainDialog_Layout_Item3_Name, LString::ExplainDialog_Layout_Item3_Explain},
        {"bomb", LString::ExplainDialog_Layout_Item4_Name, LString::ExplainDialog_Layout_Item4_Explain},
    }};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // Rows sit at 300, 70, -160 and -390. A step of 230 with a height of 200 leaves gaps of
        // 30; a fifth row would be centred at -620, on the lower edge of the 1240-high card.
        const float y = 300 - static_cast<float>(i) * 230;
        RectTransform* row = AddRect(card, "Item", {.position = {0, y}, .size = {780, 200}});
        AddImage(row, MenuSprite("panel"), {0.07f, 0.09f, 0.16f, 1});
        AddImage(AddRect(row, "icon", {.anchor = {0, 0.5f}, .position = {100, 0}, .size = {120, 120}}),
                 CellSprite(kRows[i].icon), engine::Color::White());
        // The pivot at the left edge makes x = 190 the start of the text, 30 units past the icon,
        // which ends at 100 + 60 = 160. The explanation below uses the same x, so both lines
        // align.
        RectTransform* name = AddRect(row, "Name", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {190, 42}, .size = {560, 64}});
        AddKeyLabel(name, kRows[i].name, 46, kGold)->SetAlignment(engine::TextAnchor::MiddleLeft);
        RectTransform* explain = AddRect(row, "Explain", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {190, -30}, .size = {560, 100}});
        AddKeyLabel(explain, kRows[i].explain, 34, kMutedInk)->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    return root->sceneObject();
}

}  // namespace

// One call covers every dialog here and the result dialogs too; it must come before the first of
// them is shown by path.
void RegisterDialogTemplates() {
    engine::Resources::RegisterTemplate("UI/PauseDialog", BuildPause);
    engine::Resources::RegisterTemplate("UI/RevivalDialog", BuildRevival);
    engine::Resources::RegisterTemplate("UI/ExplainDialog", BuildExplain);
    RegisterResultTemplates();
}

}  // namespace screens
