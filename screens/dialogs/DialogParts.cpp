/*
 * Assembles dialogs from rectangles, images, shadows and labels, each builder attaching its piece
 * to the parent it is given and returning the part that callers build on. A dialog starts with
 * DialogRoot, puts a Card on it and hangs buttons on the card. Child names matter, since BindClick
 * and ButtonIcon look parts up by name.
 */
#include "screens/dialogs/DialogParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusRoot.h"

namespace screens::dialog_parts {

using engine::RectTransform;
using namespace parts;

namespace {

// Above the menu's and the HUD's navigation spaces, below the desktop host's screens.
constexpr int kDialogFocusPriority = 10;

}  // namespace

RectTransform* DialogRoot(const std::string& name) {
    RectTransform* root = AddFill(nullptr, name);
    // The root carries the focus space for the whole dialog, and the buttons built below it add
    // the focus items.
    root->sceneObject()->AddComponent<ui::focus::FocusRoot>()->PriorityLevel = kDialogFocusPriority;
    return root;
}

RectTransform* Card(RectTransform* root, engine::Vector2 size, std::string_view titleKey) {
    RectTransform* card = AddRect(root, "dialogBG", {.position = {0, 40}, .size = size});
    AddImage(card, MenuSprite("panel"), kCard);
    AddShadow(card, 12);
    // Sized from the card's width and anchored to its top edge: a card 900 wide gets a ribbon of
    // 648 and a title box of 630.
    RectTransform* ribbon = AddRect(card, "ribbon", {.anchor = {0.5f, 1}, .position = {0, 0}, .size = {size.x * 0.72f, 132}});
    AddImage(ribbon, MenuSprite("pill"), kGold);
    AddShadow(ribbon, 6);
    AddKeyLabel(AddRect(ribbon, "title", {.position = {0, 4}, .size = {size.x * 0.7f, 120}}), titleKey, 64,
                {0.23f, 0.16f, 0.05f, 1});
    return card;
}

engine::Button* PillButton(RectTransform* parent, const std::string& name, const Place& place, engine::Color color,
                           std::string_view label, bool plain) {
    RectTransform* rect = AddRect(parent, name, place);
    engine::Image* back = AddImage(rect, MenuSprite("pill"), color);
    AddShadow(rect, 6);
    auto* button = rect->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    rect->sceneObject()->AddComponent<ui::focus::FocusItem>();
    // ButtonIcon finds this label by the name "Text", so renaming it would leave the label under
    // the icon.
    RectTransform* text = AddRect(rect, "Text", {.position = {0, 2}, .size = {place.size.x - 40, place.size.y - 10}});
    if (plain)
        AddLabel(text, std::string(label), 52, kInk);
    else
        AddKeyLabel(text, label, 52, kInk);
    return button;
}

engine::Button* CloseButton(RectTransform* card) {
    RectTransform* rect = AddRect(card, "CloseBtn", {.anchor = {1, 1}, .position = {-30, -30}, .size = {104, 104}});
    engine::Image* back = AddImage(rect, MenuSprite("pill"), kRed);
    AddShadow(rect, 5);
    auto* button = rect->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    rect->sceneObject()->AddComponent<ui::focus::FocusItem>();
    AddLabel(AddRect(rect, "x", {.position = {0, 4}, .size = {100, 100}}), "×", 76, kInk);
    return button;
}

// Expects a non-null button. The label's new place comes from the button's width and the icon
// size: on a button 400 wide, an icon of 80 moves the label 50 to the right and narrows it from
// 360 to 260. A second call would give the same label but add another icon.
void ButtonIcon(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 at, float size) {
    auto* rect = RectTransform::Of(button->sceneObject());
    if (engine::Transform* label = rect->Find("Text")) {  // the label moves over to make room
        auto* text = RectTransform::Of(label->sceneObject());
        text->SetAnchoredPosition({(size + 20) / 2, 2});
        text->SetSizeDelta({rect->sizeDelta().x - size - 60, text->sizeDelta().y});
    }
    AddImage(AddRect(rect, "icon", {.anchor = {0, 0.5f}, .position = at, .size = {size, size}}), sprite,
             engine::Color::White());
}

}  // namespace screens::dialog_parts
