/*
 * Builds the main board's object tree in code and registers the builder under a resource path.
 * BuildMainBoard makes the root with its components, then the title, the level grid, the mode
 * buttons and the side buttons, and stores what the helpers return in the fields of MainBoard and
 * MainBGManager. Those fields are the link between tree and behaviour: no click listener is bound
 * here, so a part that isn't stored in its field can't be reached through it later. BuildGrid
 * calls BuildCell for the tile that the grid copies.
 */
#include "screens/main/MainBoardTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "framework/localization/LString.h"
#include "screens/main/LevelItem.h"
#include "screens/main/MainBGManager.h"
#include "screens/main/MainBoard.h"
#include "screens/menu/ScreenParts.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusOSAItem.h"
#include "ui/focus/FocusRoot.h"

namespace screens {
namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SceneObject;
using framework::localization::LString;
using namespace parts;

constexpr float kCell = 176;           // a level tile, canvas units
constexpr float kCellSpacing = 22;
// Equals the lower edge of the title's backdrop, whose centre is 275 below the top and whose
// height is 210: 275 + 105 = 380.
constexpr float kGridTop = 380;        // below the top of the screen
constexpr float kGridBottom = 500;     // above the bottom
// The buttons start 60 above the bottom of the screen, so their tops are at 310, well under
// kGridBottom.
constexpr float kModeButtonHeight = 250;

// The cell template of the grid (inactive; the grid makes the cells from it).
SceneObject* BuildCell(RectTransform* parent) {
    RectTransform* cell = AddRect(parent, "LevelItem", {.size = {kCell, kCell}});
    auto* item = cell->sceneObject()->AddComponent<LevelItem>();
    // Passed and unpassed tiles get the same sprite, so the background alone doesn't tell them
    // apart; the same holds for the special pair below.
    item->passBg = item->noPassBg = MenuSprite("tile");
    item->specialPassBg = item->specialNoPassBg = MenuSprite("tile_special");
    item->bgImg = AddImage(AddFill(cell, "bg"), item->passBg, Color::White());
    cell->sceneObject()->AddComponent<engine::Button>()->SetTargetGraphic(item->bgImg.Get());
    cell->sceneObject()->AddComponent<FocusOSAItem>();

    RectTransform* number = AddRect(cell, "number", {.position = {0, 14}, .size = {kCell, 90}});
    item->numberText = AddLabel(number, "1", 64, kInk);
    AddShadow(number, 3);

    RectTransform* lock = AddRect(cell, "lock", {.position = {0, 4}, .size = {76, 76}});
    AddImage(lock, MenuSprite("lock"), Color::White());
    item->lockObj = lock->sceneObject();

    RectTransform* stars = AddRect(cell, "stars", {.position = {0, -50}, .size = {150, 46}});
    item->StarsObj = stars->sceneObject();
    for (int i = 0; i < 3; ++i) {
        // The three stars sit at x = -46, 0 and 46, with the middle one raised by 6.
        const engine::Vector2 at{static_cast<float>(i - 1) * 46, i == 1 ? 6.0f : 0.0f};
        // The slot is added before its star, so the star is drawn over it and the slot shows when
        // the star is hidden.
        AddImage(AddRect(stars, "slot", {.position = at, .size = {44, 44}}), MenuSprite("star_slot"), Color::White());
        RectTransform* star = AddRect(stars, "star", {.position = at, .size = {46, 46}});
        AddImage(star, MenuSprite("star"), Color::White());
        // Filled from left to right, so index 0 is the left star.
        item->getStars.emplace_back(star->sceneObject());
    }

    RectTransform* badge = AddRect(cell, "Diamond", {.anchor = {1, 1}, .position = {-14, -14}, .size = {56, 56}});
    // The badge comes from another atlas than the rest of the tile. If that atlas doesn't load,
    // the image gets no sprite, which AddImage accepts.
    const auto cells = engine::Resources::Load<engine::SpriteAtlas>("Cells");
    AddImage(badge, cells ? cells->GetSprite("diamond") : nullptr, Color::White());
    item->Diamond = badge->sceneObject();

    cell->sceneObject()->SetActive(false);
    return cell->sceneObject();
}

// Makes the scrolling window and the grid in it. The view stays fixed and clips, the content moves
// inside it, and the ScrollRect and the grid both sit on the view's object.
engine::RecyclingGridView* BuildGrid(RectTransform* board) {
    RectTransform* view = AddFill(board, "levels");
    view->SetOffsetMin({0, kGridBottom});
    // Offsets count from the parent's upper right corner, so moving the top edge down takes a
    // negative value. On a canvas 1920 high the window is 1920 - 500 - 380 = 1040 high.
    view->SetOffsetMax({0, -kGridTop});
    view->sceneObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});  // catches drags
    view->sceneObject()->AddComponent<engine::RectMask2D>();
    RectTransform* content = AddRect(view, "content", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}});
    // Replaces the point anchor given above with the full width of the view's top edge. The size
    // is then an addition to that width, so it has to be zeroed for the content to be exactly as
    // wide as the view.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetSizeDelta({0, 0});
    auto* scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetDirections(false, true);

    auto* grid = view->sceneObject()->AddComponent<engine::RecyclingGridView>();
    grid->SetScrollRect(scroll);
    // The template hangs under the view and not under the content, so it isn't among the things
    // that scroll.
    grid->SetCellTemplate(BuildCell(view));
    // Centres the five columns on the reference width: 1080 - 5 * 176 - 4 * 22 = 112, so 56 is
    // left on each side. The 5 and the 4 here must change together with the column count below.
    const float side = (1080 - 5 * kCell - 4 * kCellSpacing) / 2;
    grid->SetLayout({.cellSize = {kCell, kCell},
                     .spacing = {kCellSpacing, kCellSpacing},
                     .columns = 5,
                     .padding = {side, side, 24, 24},
                     .margin = 200});
    return grid;
}

// One button of the bottom row; x is the offset of its centre from the middle of the screen. The
// image is returned for the board to keep, and the Button component sits on the same object.
Image* BuildModeButton(RectTransform* board, const char* name, float x, Color color, std::string_view key) {
    RectTransform* rect =
        AddRect(board, name, {.anchor = {0.5f, 0}, .position = {x, 60 + kModeButtonHeight / 2}, .size = {320, kModeButtonHeight}});
    Image* image = AddImage(rect, MenuSprite("pill"), color);
    rect->sceneObject()->AddComponent<engine::Button>()->SetTargetGraphic(image);
    rect->sceneObject()->AddComponent<ui::focus::FocusItem>();
    AddImage(AddRect(rect, "icon", {.position = {0, 40}, .size = {84, 84}}), MenuSprite("play"), Color::White());
    RectTransform* label = AddRect(rect, "label", {.position = {0, -62}, .size = {300, 70}});
    AddKeyLabel(label, key, 46, kInk);
    AddShadow(label, 3);
    return image;
}

// A round button beside the title with its mark.
Image* BuildSideButton(RectTransform* board, const char* name, engine::Vector2 position, const char* mark) {
    RectTransform* rect = AddRect(board, name, {.anchor = {0.5f, 1}, .position = position, .size = {116, 116}});
    Image* image = AddImage(rect, MenuSprite("panel"), {0.18f, 0.22f, 0.38f, 1});
    rect->sceneObject()->AddComponent<engine::Button>()->SetTargetGraphic(image);
    rect->sceneObject()->AddComponent<ui::focus::FocusItem>();
    // The mark lets the pointer through, so a press lands on the button's own image.
    AddImage(AddRect(rect, "icon", {.size = {72, 72}}), MenuSprite(mark), kGold)->SetRaycastTarget(false);
    return image;
}

SceneObject* BuildMainBoard() {
    RectTransform* board = AddFill(nullptr, "MainBoard");
    // No sprite, just a plain fill of the whole board.
    AddImage(board, nullptr, kNight);
    auto* background = board->sceneObject()->AddComponent<MainBGManager>();
    auto* main = board->sceneObject()->AddComponent<MainBoard>();
    // One navigation space with the top bar above it.
    board->sceneObject()->AddComponent<ui::focus::FocusRoot>()->RootLayer = kMenuFocusLayer;

    RectTransform* flower = AddRect(board, "flower", {.anchor = {0.5f, 1}, .position = {0, -275}, .size = {860, 210}});
    // The backdrop is 860 × 210 behind a plate of 760 × 150, so 50 of it shows at each side and 30
    // above and below. It has to be added first to stay behind.
    background->flower = AddImage(flower, MenuSprite("pill"), {0.30f, 0.79f, 0.94f, 0.16f});
    RectTransform* word = AddRect(board, "word", {.anchor = {0.5f, 1}, .position = {0, -275}, .size = {760, 150}});
    background->word = AddImage(word, MenuSprite("pill"), {0.18f, 0.22f, 0.38f, 1});
    // A child of the plate, so the title moves and hides with it.
    RectTransform* title = AddRect(word, "title", {.size = {740, 140}});
    AddLabel(title, "BRICKFIELD", 92, kGold);
    AddShadow(title, 5);

    main->scroller = BuildGrid(board);
    // Centred at 460 and 60 high, so it fills 430 to 490, between the mode buttons' tops and the
    // grid's lower edge.
    RectTransform* hint = AddRect(board, "hint", {.anchor = {0.5f, 0}, .position = {0, kGridBottom - 40}, .size = {900, 60}});
    AddKeyLabel(hint, LString::Click_Enter_Level, 40, kMutedInk);
    background->hide.emplace_back(hint->sceneObject());

    // The centres are 350 apart and the buttons 320 wide, which leaves gaps of 30. The outer edges
    // reach 510 from the middle, inside the 540 of the reference width.
    main->HundredButton = BuildModeButton(board, "HundredButton", -350, {0.97f, 0.56f, 0.24f, 1},
                                          LString::MainBoard_Bottom_100BallMode_Text);
    main->ClassicButton = BuildModeButton(board, "ClassicButton", 0, {0.27f, 0.76f, 0.62f, 1},
                                          LString::MainBoard_Bottom_ClassicMode_Text);
    main->GravityButton = BuildModeButton(board, "GravityButton", 350, {0.58f, 0.35f, 0.86f, 1},
                                          LString::MainBoard_Bottom_GravityMode_Text);
    // After the modes, so a mode button holds the first focus.
    main->ShopButton = BuildSideButton(board, "ShopBtn", {-470, -215}, "cart");
    // 125 below the shop button, which at a height of 116 leaves a gap of 9.
    main->SignButton = BuildSideButton(board, "SignBtn", {-470, -340}, "gift");
    main->SettingButton = BuildSideButton(board, "SettingBtn", {470, -275}, "gear");
    return board->sceneObject();
}

}  // namespace

// Hands over the function and not a finished tree, so nothing is built at registration.
void RegisterMainBoardTemplate() { engine::Resources::RegisterTemplate("UI/MainBoard", BuildMainBoard); }

}  // namespace screens
