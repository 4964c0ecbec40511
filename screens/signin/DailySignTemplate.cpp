/*
 * Builds the sign-in dialog's object tree in code and registers the builder under the path that
 * DailySignDialog::Show overlays. BuildDailySignDialog lays out the panel, the day cells, the two
 * buttons and the tip, and stores them in the dialog's public fields. DailySignDialog and SignItem
 * reach their parts through those fields alone and skip the unset ones, so a part left unassigned
 * is drawn but never updated.
 */
#include "screens/signin/DailySignTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/json/NumberText.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/kit/DialogParts.h"
#include "screens/signin/DailySignDialog.h"
#include "ui/widgets/MenuBackBtn.h"

namespace {

using namespace dialog_parts;
using engine::RectTransform;
using framework::localization::LocalizedUtil;
using framework::localization::LString;

// Day d's cell: the seventh spans the bottom row.
SignItem* DayCell(engine::Transform* grid, int d) {
    const bool last = d == 7;
    // Days count from 1, so d - 1 gives the place in a grid of three columns: day 5 is column 1,
    // row 1, at x 0 and y -50. Day 7 keeps the height of row 2, y -300, but is centred.
    const int column = (d - 1) % 3, row = (d - 1) / 3;
    const engine::Vector2 position = last ? engine::Vector2{0, -300} : engine::Vector2{-280.0f + 280 * column, 200.0f - 250 * row};
    RectTransform* rect = Box(grid, "Day" + foundation::json::number_text::IntegerText(d), position,
                              {last ? 800.0f : 250.0f, 220});
    Fill(rect, kRaised);
    auto* item = rect->sceneObject()->AddComponent<SignItem>();
    Label(Box(rect, "day", {0, 70}, {240, 60}), LocalizedUtil::T(LString::DailySignDialog_Day_Text, {d}), 36, kMuted);
    // Empty until OnUIShow fills it through SetAmount.
    item->amount = Label(Box(rect, "amount", {0, -10}, {240, 80}), "", 56, kGold);
    // Nothing here hides the cover and the tick; SetOrigin does that at each show, before the
    // signed days are marked.
    RectTransform* grey = Stretch(rect, "huiBg");
    item->huiBg = Fill(grey, kShade);
    item->huiBg->SetRaycastTarget(false);
    item->tick = Box(rect, "tick", {0, -10}, {120, 120})->sceneObject()->AddComponent<engine::Image>();
    // Without the atlas the tick has no sprite, but the cell is still built.
    if (const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("IAPImage")) item->tick->SetSprite(atlas->GetSprite("tick"));
    item->tick->SetRaycastTarget(false);
    return item;
}

engine::SceneObject* BuildDailySignDialog() {
    RectTransform* root = Stretch(nullptr, "DailySignDialog");
    auto* dialog = root->sceneObject()->AddComponent<DailySignDialog>();
    RectTransform* panel = Box(root, "dialogBG", {0, 0}, {960, 1300});
    Fill(panel, kPanel);
    // Closing is the menu layer's back step (the back key's too).
    engine::Button* close = MakeButton(panel, "CloseBtn", {}, {400, 570}, {110, 110}, kRaised);
    Label(Stretch(close->transform(), "Text"), "X", 52, kInk);
    close->sceneObject()->AddComponent<ui::MenuBackBtn>();
    KeyLabel(Box(panel, "title", {0, 560}, {900, 110}), LString::DailySignDialog_Title, 70, kGold);
    RectTransform* grid = Box(panel, "Days", {0, 80}, {900, 800});
    // Pushed in day order, because OnUIShow takes days[d - 1] as the cell of day d.
    for (int d = 1; d <= 7; ++d) dialog->days.push_back(DayCell(grid, d));
    RectTransform* buttons = Box(panel, "Buttons", {0, -500}, {900, 140});
    dialog->buttons = buttons->sceneObject();
    dialog->signBtn = MakeButton(buttons, "SignBtn", LString::DailySignDialog_Sign_Text, {-220, 0}, {400, 130}, kGreen);
    dialog->adBtn = MakeButton(buttons, "AdBtn", LString::DailySignDialog_Double_Text, {220, 0}, {400, 130}, kGold);
    // The tip takes the same place as the buttons; SetButtons shows one and hides the other.
    RectTransform* tip = Box(panel, "Tip", {0, -500}, {900, 140});
    KeyLabel(tip, LString::DailySignDialog_AlreadySign, 48, kMuted);
    dialog->tip = tip->sceneObject();
    return root->sceneObject();
}

}  // namespace

void RegisterDailySignTemplate() { engine::Resources::RegisterTemplate(DailySignDialog::kPath, BuildDailySignDialog); }
