/*
 * Builds the shop page in code and registers the builder under ShopBoard's path. BuildShopBoard
 * creates the root with its ShopBoard component, then the two tabs, their pages and the controls,
 * and stores each control in the field that ShopBoard binds or fills later. Tab, Grid and
 * OneTimeButton make the parts that occur twice, while DiamondCell and BallCell make the templates
 * the two grids copy. Prices, counts and skin sprites stay empty here, because the shop fills them
 * at run time.
 */
#include "screens/shop/ShopBoardTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LString.h"
#include "screens/kit/DialogParts.h"
#include "screens/shop/ShopBallItem.h"
#include "screens/shop/ShopBoard.h"
#include "screens/shop/ShopDiamondItem.h"

namespace {

using namespace dialog_parts;
using engine::RectTransform;
using engine::SceneObject;
using framework::localization::LString;

// A tab of the top row: its toggle, the bright node shown while it is chosen, its caption.
ui::TabBtn* Tab(engine::Transform* row, const char* name, std::string_view key, float x, const char* arg,
                SceneObject* page, bool chosen) {
    RectTransform* rect = Box(row, name, {x, 0}, {460, 110});
    Fill(rect, kRaised);
    RectTransform* active = Stretch(rect, "active");
    Fill(active, kGold)->SetRaycastTarget(false);
    // The bright node, the toggle and isActived all start from the same value, and the page's own
    // visibility has to match it as well.
    active->sceneObject()->SetActive(chosen);
    KeyLabel(Stretch(rect, "Label"), key, 46, kInk);
    auto* toggle = rect->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetIsOn(chosen, false);
    auto* tab = rect->sceneObject()->AddComponent<ui::TabBtn>();
    tab->activeNode = active->sceneObject();
    // Ties the page to its tab, so each tab needs a page of its own.
    tab->contents = {page};
    // ShopBoard::OnTabBtnClick compares this text with "1" and "2" and ignores anything else.
    tab->customArg = arg;
    tab->isActived = chosen;
    return tab;
}

// A vertically scrolling grid over `rect` whose cells are copies of `cell`.
engine::RecyclingGridView* Grid(RectTransform* rect, SceneObject* cell, engine::Vector2 cellSize, int columns) {
    Fill(rect, {0, 0, 0, 0}, false);
    // Clips the cells to the grid's rectangle; without it, cells scrolled past the edge would show
    // over the controls around it.
    rect->sceneObject()->AddComponent<engine::RectMask2D>();
    RectTransform* content = Rect(rect, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With anchors and pivot at the top edge, the content grows downwards as rows are added.
    content->SetPivot({0.5f, 1});
    auto* scroll = rect->sceneObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetDirections(false, true);
    cell->transform()->SetParent(rect->transform(), false);
    // The template cell stays in the tree as the source of the copies, and being inactive it is
    // not seen as a cell itself.
    cell->SetActive(false);
    auto* grid = rect->sceneObject()->AddComponent<engine::RecyclingGridView>();
    grid->SetScrollRect(scroll);
    grid->SetCellTemplate(cell);
    // The columns have to fit the width: two of 480 with one gap of 24 take 984, and four of 230
    // with three gaps take 992, both within the 1000 the grids get.
    grid->SetLayout({.cellSize = cellSize, .spacing = {24, 24}, .columns = columns, .padding = {}, .margin = 200});
    return grid;
}

SceneObject* DiamondCell() {
    RectTransform* root = Rect(nullptr, "ShopDiamondItem", {0, 1}, {0, 1}, {0, 0}, {480, 320});
    Fill(root, kPanel);
    auto* item = root->sceneObject()->AddComponent<ShopDiamondItem>();
    item->icon = Box(root, "icon", {0, 50}, {160, 160})->sceneObject()->AddComponent<engine::Image>();
    item->icon->SetRaycastTarget(false);
    // Left empty, as is the price below: the grid's fill callback hands the product to the cell's
    // UpdateCell.
    item->goodsCount = Label(Box(root, "goodsCount", {0, -60}, {440, 60}), "", 48, kGold);
    RectTransform* pill = Box(root, "price", {0, -120}, {300, 70});
    Fill(pill, kGreen)->SetRaycastTarget(false);
    item->prize = Label(Stretch(pill, "Text"), "", 40, kInk);
    root->sceneObject()->AddComponent<engine::Button>();
    return root->sceneObject();
}

SceneObject* BallCell() {
    RectTransform* root = Rect(nullptr, "ShopBallItem", {0, 1}, {0, 1}, {0, 0}, {230, 290});
    Fill(root, kPanel);
    auto* item = root->sceneObject()->AddComponent<ShopBallItem>();
    RectTransform* usingBG = Stretch(root, "UseBG");
    Fill(usingBG, kGreen)->SetRaycastTarget(false);
    // This caption, the price and the owned text share one spot. That works because
    // ShopBallItem::UpdateCell shows just one of them at a time.
    KeyLabel(Box(usingBG, "Text", {0, -100}, {220, 60}), LString::ShopBoard_Center_Content2_ShopBallItem_UseBG_Text, 36,
             kInk);
    item->usingBG = usingBG->sceneObject();
    item->ballImg = Box(root, "ball", {0, 35}, {150, 150})->sceneObject()->AddComponent<engine::Image>();
    item->ballImg->SetRaycastTarget(false);
    item->prizeText = Label(Box(root, "price", {0, -100}, {220, 60}), "", 40, kGold);
    item->alreadyGetText = KeyLabel(Box(root, "AlreadyHadText", {0, -100}, {220, 60}),
                                    LString::ShopBoard_Center_Content2_ShopBallItem_AlreadyHadText, 36, kMuted);
    // ShopBallItem::Awake looks for the Button on its own object, so it belongs on the root and
    // not on a child; without it the cell takes no taps.
    root->sceneObject()->AddComponent<engine::Button>();
    return root->sceneObject();
}

// A one-time good's button: its picture, caption and price.
engine::Button* OneTimeButton(engine::Transform* area, const char* name, std::string_view key, const char* picture,
                              float x, engine::Ref<engine::Text>& price) {
    engine::Button* button = MakeButton(area, name, {}, {x, 0}, {470, 250}, kPanel);
    // The picture and the price pill are direct children of the button, which is where
    // ShopBoard::ShowOwned looks for images to grey once the good is owned.
    auto* icon = Box(button->transform(), "icon", {-140, 20}, {140, 140})->sceneObject()->AddComponent<engine::Image>();
    // A missing atlas costs only the picture; the caption, the price and the tap remain.
    if (const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("IAPImage")) icon->SetSprite(atlas->GetSprite(picture));
    icon->SetRaycastTarget(false);
    KeyLabel(Box(button->transform(), "flag", {70, 40}, {300, 120}), key, 32, kInk);
    RectTransform* pill = Box(button->transform(), "price", {70, -70}, {280, 70});
    Fill(pill, kGreen)->SetRaycastTarget(false);
    // Written straight into the shop's field passed by reference, so that FillGoods can set the
    // price later.
    price = Label(Stretch(pill, "Text"), "", 38, kInk);
    return button;
}

SceneObject* BuildShopBoard() {
    RectTransform* root = Stretch(nullptr, "ShopBoard");
    Fill(root, kNight, false);
    auto* shop = root->sceneObject()->AddComponent<ShopBoard>();
    KeyLabel(Rect(root, "shopText", {0.5f, 1}, {0.5f, 1}, {0, -250}, {700, 110}), LString::ShopBoard_Top_shopText, 72,
             kGold);
    // The parent has no size and only fixes a point near the top left corner, from which the
    // button is placed.
    shop->backBtn = MakeButton(Rect(root, "Top", {0, 1}, {0, 1}, {120, -250}, {0, 0}), "BackBtn", {}, {0, 0},
                               {150, 110}, kRaised);
    Label(Stretch(shop->backBtn->transform(), "Text"), "<", 64, kInk);

    // Both pages take the same place, so only one may be active at a time.
    RectTransform* goodsPage = Rect(root, "Content1", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -180}, {1040, 1300});
    RectTransform* ballsPage = Rect(root, "Content2", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -180}, {1040, 1300});
    RectTransform* tabs = Rect(root, "TabGroup", {0.5f, 1}, {0.5f, 1}, {0, -400}, {1000, 110});
    // At 250 to either side with a width of 460, the tabs leave 40 between them and fill 960 of
    // the row's 1000.
    shop->goodsTab = Tab(tabs, "TabDiamond", LString::ShopBoard_Center_TabGroup_TabDiamond_btn_tab_active_Label, -250,
                         "1", goodsPage->sceneObject(), true);
    shop->ballsTab = Tab(tabs, "TabBall", LString::ShopBoard_Center_TabGroup_TabBall_btn_tab_active_Label, 250, "2",
                         ballsPage->sceneObject(), false);

    RectTransform* topRed = Box(goodsPage, "topRed", {0, 600}, {1000, 70});
    KeyLabel(topRed, LString::ShopBoard_Center_Content1_Scroll_View_Viewport_Content_topRed_Text, 40, kRed);
    shop->TopRed = topRed->sceneObject();
    // The rows below the red line are stacked by hand: this one ends at 280, the restore and video
    // buttons run from 265 to 155, and the grid starts at 140. A change of one height means moving
    // the rows under it.
    RectTransform* area = Box(goodsPage, "Area1", {0, 410}, {1000, 260});
    shop->Areal = area->sceneObject();
    shop->removeAdsBtn =
        OneTimeButton(area, "RemoveADsBtn",
                      LString::ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_RemoveADsBtn_flag_Text,
                      "remove_ads", -255, shop->removeadprice);
    // The whole button is handed over, since ShowOwned walks its children.
    shop->removead = shop->removeAdsBtn->sceneObject();
    shop->superFocusBtn =
        OneTimeButton(area, "SuperFocusBtn",
                      LString::ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_SuperFocusBtn_des,
                      "super_focus", 255, shop->superfocusprice);
    shop->superfocus = shop->superFocusBtn->sceneObject();
    shop->restoreBtn = MakeButton(goodsPage, "RestoreBtn", LString::ShopBoard_Restore_Text, {-255, 210}, {470, 110}, kRaised);
    shop->watchAdBtn = MakeButton(goodsPage, "WatchADBtn", LString::ShopBoard_WatchAD_Text, {255, 210}, {470, 110}, kGold);
    shop->shopGoodsScroll = Grid(Box(goodsPage, "Scroll View", {0, -290}, {1000, 860}), DiamondCell(), {480, 320}, 2);

    shop->shopBallsScroll = Grid(Box(ballsPage, "Scroll View", {0, 0}, {1000, 1280}), BallCell(), {230, 290}, 4);
    // Matches the tabs built above, where the goods tab starts chosen and the skins tab does not.
    ballsPage->sceneObject()->SetActive(false);
    return root->sceneObject();
}

}  // namespace

// Uses the same constant that ShopBoard::Show passes to the menu layer, so the path asked for and
// the path registered cannot differ.
void RegisterShopBoardTemplate() { engine::Resources::RegisterTemplate(ShopBoard::kPath, BuildShopBoard); }
