/*
 * Assembles the play scene's interface in code, and the view object receives pointers to the parts
 * it will drive later. The background gets its own canvas behind the world. The HUD canvas is
 * switched off first, filled by one builder per area, and switched on last. The builders share no
 * state beyond the view they fill, and they leave the mode panels, bars and overlays inactive.
 * Button handlers hold refs to the manager or the launcher and test them at each click. The two
 * templates at the end are handed over as functions, so registering them builds nothing.
 */
#include "game/playfield/HudLayout.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/core/Constants.h"
#include "game/core/GameModel.h"
#include "game/effects/GameBGColorResign.h"
#include "game/effects/GameBGResign.h"
#include "game/play/DisplayBall.h"
#include "game/play/PlayfieldSprites.h"
#include "game/play/Player.h"
#include "game/playfield/GameManager.h"
#include "game/playfield/HudWidgets.h"
#include "game/run/Utils.h"
#include "game/view/BallTips.h"
#include "game/view/BallTipsEntrance.h"
#include "game/view/DiamondCount.h"
#include "game/view/GameView.h"
#include "ui/focus/FocusRoot.h"

namespace Game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using framework::localization::LocalizedUtil;
using hud::Place;

constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr float kReferenceHeight = 1920;
// Sorting orders from back to front: the picture at -100, the tinted bounds at -50, the flying
// ball of the template below at 16, and the HUD at 100.
constexpr int kBackgroundOrder = -100;
constexpr int kBoundsOrder = -50;
constexpr int kHudOrder = 100;
constexpr Color kToolBlue{0.22f, 0.42f, 0.86f, 0.95f};
constexpr Color kVideoGreen{0.18f, 0.66f, 0.42f, 0.95f};
constexpr Color kRecallOrange{0.93f, 0.47f, 0.20f, 0.95f};
constexpr Color kBarBack{0, 0, 0, 0.35f};
constexpr Color kMask{0.02f, 0.03f, 0.08f, 0.45f};

// Puts the diamond sign before a price, so 50 becomes the sign, a space and "50".
std::string Cost(int diamonds) { return "\u25C6 " + std::to_string(diamonds); }

// Creates a root object with its own canvas. The object is made with a RectTransform from the
// start, because the children are placed by anchors relative to it.
engine::Canvas* MakeCanvas(const std::string& name, engine::Camera& camera, int order) {
    SceneObject* root = SceneObject::CreateWith<engine::RectTransform>(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(&camera);
    canvas->SetSortingOrder(order);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    // With the match at 1 only the height sets the scale, so the width of 1080 has no effect. A
    // 1440 by 1920 screen gives a canvas 1440 units wide, not 1080. Anything that must stay at a
    // side edge therefore needs a side anchor rather than an offset from the centre.
    scaler->SetReferenceResolution({1080, kReferenceHeight});
    scaler->SetMatchWidthOrHeight(1);  // one world unit is always 192 canvas units
    return canvas;
}

// A theme picture behind everything.
void BuildBackground(engine::Camera& camera) {
    engine::Canvas* canvas = MakeCanvas("Background", camera, kBackgroundOrder);
    engine::RectTransform* fill = hud::AddFill(canvas->transform(), "Picture");
    auto* image = fill->sceneObject()->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    // The object is inactive while the theme component is added, so the component wakes only at
    // the last line, with its image and picture name already set.
    fill->sceneObject()->SetActive(false);
    auto* theme = fill->sceneObject()->AddComponent<GameBGResign>();
    theme->bg = image;
    theme->imgNameStr = "bg";
    fill->sceneObject()->SetActive(true);
}

// A tinted panel over a world rectangle, following the theme; inactive until the HUD's set-up.
SceneObject* Bounds(const std::string& name, const engine::Rect& area) {
    // The sprite is placed by its centre and sized by its scale. An area with x -5 and width 10 is
    // centred at x 0 with a scale of 10. The scale equals the size in world units only as long as
    // the "Wall" sprite is one unit square.
    SceneObject* object = SceneObject::Create(name);
    object->transform()->SetPosition({area.x + area.width / 2, area.y + area.height / 2, 0});
    object->transform()->SetLocalScale({area.width, area.height, 1});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(PlayfieldSprite("Wall"));
    renderer->SetSortingOrder(kBoundsOrder);
    auto* tint = object->AddComponent<GameBGColorResign>();
    tint->bg = renderer;
    tint->darkColor = {1, 1, 1, 0.05f};
    tint->lightColor = {0.16f, 0.24f, 0.45f, 0.08f};
    // Applies the current theme's tint at once, before the object is switched off.
    tint->SetBG(Utils::GetGameTheme());
    object->SetActive(false);
    return object;
}

// A handler of the playfield manager, bound to a button.
std::function<void()> On(GameManager& manager, void (GameManager::*handler)()) {
    // The returned function keeps a ref rather than the bare reference, since a button may still
    // hold it when the manager is gone. The test before the call turns such a click into a no-op.
    const engine::Ref<GameManager> self(&manager);
    return [self, handler] {
        if (self) (self.Get()->*handler)();
    };
}

// Lays out the row from both screen edges with a gap of 12 between items. On the left, each button
// is 96 wide, so the offsets run 24, 24 + 96 + 12 = 132, and 240. Changing one width means moving
// every item further in.
void BuildTopRow(Transform* hudRoot, GameManager& manager, GameView& view) {
    hud::AddButton(hudRoot, "Pause", {.anchor = kTopLeft, .pivot = kTopLeft, .position = {24, -16}, .size = {96, 96}},
                   "II", 40, hud::kPanel, On(manager, &GameManager::OnPauseBtnClick));
    hud::AddButton(hudRoot, "Help", {.anchor = kTopLeft, .pivot = kTopLeft, .position = {132, -16}, .size = {96, 96}},
                   "?", 48, hud::kPanel, On(manager, &GameManager::OnHelpBtnClick));
    hud::AddButton(hudRoot, "Theme", {.anchor = kTopLeft, .pivot = kTopLeft, .position = {240, -16}, .size = {96, 96}},
                   "\u25D0", 48, hud::kPanel, On(manager, &GameManager::OnChangeThemeClick));
    // The icon and the count are children of this panel, held to its left and right edges by their
    // anchors. A longer number grows leftwards from the right edge because the text is aligned
    // right.
    engine::Image* pill =
        hud::AddPanel(hudRoot, "Diamonds", {.anchor = kTopRight, .pivot = kTopRight, .position = {-24, -16}, .size = {250, 96}});
    hud::AddLabel(pill->transform(), "Icon", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {24, 0}, .size = {60, 80}},
                  "\u25C6", 48, hud::kDiamond, TextAnchor::MiddleLeft);
    engine::Text* count = hud::AddLabel(pill->transform(), "Count",
                                        {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-24, 0}, .size = {160, 80}},
                                        "0", 44, hud::kInk, TextAnchor::MiddleRight, true);
    // The counter component sits on the panel and is given the label to write to; the "0" is only
    // the text shown until it does.
    auto* diamonds = pill->sceneObject()->AddComponent<DiamondCount>();
    diamonds->label = count;
    // The diamond panel covers 24 to 274 from the right edge, so with the gap of 12 this button
    // starts at 286.
    engine::Button* get = hud::AddButton(
        hudRoot, "GetDiamond", {.anchor = kTopRight, .pivot = kTopRight, .position = {-286, -16}, .size = {96, 96}}, "+",
        56, kVideoGreen, On(manager, &GameManager::OnVideoBtnClick));
    // The view gets the button's object rather than the button, so it can show or hide the whole
    // thing.
    view.getDiamondBtn = get->sceneObject();
}

// Makes the frame that the three mode panels share. They all take the same place, so no more than
// one should be active at a time; each starts inactive. The offset of -128 clears the top row,
// which ends at 16 + 96 = 112, by 16 units.
engine::RectTransform* ModePanel(Transform* hudRoot, const std::string& name) {
    engine::Image* panel =
        hud::AddPanel(hudRoot, name, {.anchor = kTop, .pivot = kTop, .position = {0, -128}, .size = {620, 236}});
    panel->sceneObject()->SetActive(false);
    return engine::RectTransform::Of(panel);
}

// Fills the panel with a caption, a large number and the best score. Only the panel and the large
// number are handed to the view.
void BuildClassicPanel(Transform* hudRoot, GameView& view) {
    engine::RectTransform* panel = ModePanel(hudRoot, "ClassicMode");
    view.classicModelObj = panel->sceneObject();
    hud::AddLabel(panel, "TurnLabel", {.anchor = kTop, .pivot = kTop, .position = {0, -14}, .size = {400, 50}},
                  LocalizedUtil::T("GameView_Turn"), 34, hud::kMutedInk);
    view.cupsText = hud::AddLabel(panel, "Cups", {.position = {0, -4}, .size = {400, 110}}, "0", 96, hud::kInk,
                                  TextAnchor::MiddleCenter, true);
    // The best score is read once, while the HUD is built. The label is not kept in the view, so
    // the text stays as it was at that moment.
    hud::AddLabel(panel, "Best", {.anchor = kBottom, .pivot = kBottom, .position = {0, 12}, .size = {400, 46}},
                  LocalizedUtil::T("GameView_Best", {Utils::GetBestScore()}), 34, hud::kGold);
}

// Builds the level caption, the score bar with its three stars, and the score. The view later
// drives the bar through its fill amount and the stars by activating their objects.
void BuildLevelPanel(Transform* hudRoot, GameView& view) {
    engine::RectTransform* panel = ModePanel(hudRoot, "LevelMode");
    view.LevelModelObj = panel->sceneObject();
    const GameModel* model = GameModel::Ins();
    // Without a model the caption shows level 0 instead of failing. Like the best score, it is
    // written once.
    hud::AddLabel(panel, "Level", {.anchor = kTop, .pivot = kTop, .position = {0, -14}, .size = {500, 56}},
                  LocalizedUtil::T("GameView_Level", {model ? model->ChallengeLevel() : 0}), 40, hud::kInk,
                  TextAnchor::MiddleCenter, true);
    constexpr float kBarWidth = 500;
    engine::Image* bar = hud::AddPanel(panel, "Bar", {.position = {0, 6}, .size = {kBarWidth, 40}}, kBarBack);
    // The fill is 16 narrower than the bar, which leaves a rim of 8 on each side.
    engine::Image* fill = hud::AddPanel(bar->transform(), "Fill", {.size = {kBarWidth - 16, 24}}, hud::kGold);
    fill->SetSprite(PlayfieldSprite("Wall"));  // a plain square: the fill cuts it cleanly
    // The panel helper has already set the sliced type and the rounded sprite, so both have to be
    // replaced after that call. The fill amount cuts the picture only in the filled type.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    // The bar starts empty; the amount runs from 0 to 1, with 0.5 showing the left half.
    fill->SetFillAmount(0);
    view.sliderFg = fill;
    // Marks at thirds of the bar, near where the levels put their thresholds.
    const float marks[] = {1 / 3.0f, 2 / 3.0f, 1};
    // Emptied first so that the list holds exactly three entries, with index 0 as the leftmost
    // star.
    view.Stars.clear();
    for (int i = 0; i < 3; ++i) {
        // The anchor is a fraction of the bar's width, so the marks sit at about 167, 333 and 500
        // of 500 units. The last star is centred on the right end and reaches 32 past it, which
        // the panel of 620 still covers with its 60 spare units on that side.
        const Place at{.anchor = {marks[i], 0.5f}, .position = {0, 0}, .size = {64, 64}};
        // The hollow star always shows. The gold one is added after it at the same place, so it
        // covers the hollow one once it is activated.
        hud::AddLabel(bar->transform(), "StarSlot" + std::to_string(i), at, "\u2606", 52, hud::kMutedInk);
        engine::Text* star = hud::AddLabel(bar->transform(), "Star" + std::to_string(i), at, "\u2605", 52, hud::kGold);
        star->sceneObject()->SetActive(false);
        view.Stars.emplace_back(star->sceneObject());
    }
    view.scoreText = hud::AddLabel(panel, "Score", {.anchor = kBottom, .pivot = kBottom, .position = {0, 10}, .size = {400, 70}},
                                   "0", 56, hud::kInk, TextAnchor::MiddleCenter, true);
}

// Builds two columns, score on the left and levels on the right, in one loop. Side 0 spans -290 to
// -10 and side 1 spans 10 to 290, which stays inside the panel's half width of 310.
void BuildHundredPanel(Transform* hudRoot, GameView& view) {
    engine::RectTransform* panel = ModePanel(hudRoot, "HundredMode");
    view.HundredModeObj = panel->sceneObject();
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -150.0f : 150.0f;
        hud::AddLabel(panel, side == 0 ? "ScoreLabel" : "LevelsLabel",
                      {.anchor = kTop, .pivot = kTop, .position = {x, -20}, .size = {280, 50}},
                      side == 0 ? LocalizedUtil::T("GameView_Score") : LocalizedUtil::T("GameView_Levels"), 34,
                      hud::kMutedInk);
        engine::Text* value = hud::AddLabel(panel, side == 0 ? "Score" : "Levels", {.position = {x, -20}, .size = {280, 110}},
                                            "0", 80, side == 0 ? hud::kInk : hud::kGold, TextAnchor::MiddleCenter, true);
        (side == 0 ? view.hundredtext : view.hundredlevel) = value;
    }
}

// The tool bar and the recall button under the floor; part of every mode but Gravity.
void BuildToolBar(Transform* hudRoot, GameManager& manager, GameView& view) {
    engine::RectTransform* bar = hud::AddRect(hudRoot, "GameUI", {.anchor = kBottom, .pivot = kBottom, .size = {880, 190}});
    bar->sceneObject()->SetActive(false);
    // The list is replaced, not extended, so it holds just this bar.
    view.gameUIObj = {bar->sceneObject()};
    // The tools have a parent of their own inside the bar, separate from the recall button, so
    // that they can be hidden while the bar stays active.
    engine::RectTransform* props = hud::AddRect(bar, "Props", {.size = {880, 190}});
    view.Props = props->sceneObject();
    // One row of the table below: object name, caption, price line, colour and click handler.
    struct Tool {
        const char* name;
        std::string label;
        std::string cost;
        Color color;
        std::function<void()> action;
    };
    // Needed for the row-clearing tool, whose handler takes an argument and so cannot go through
    // On, which binds only handlers without parameters.
    const engine::Ref<GameManager> self(&manager);
    const Tool tools[] = {
        {"Hammer", LocalizedUtil::T("GameView_Hammer"), Cost(Constants::HammerPropCost), kToolBlue, On(manager, &GameManager::UsingHarmerClick)},
        {"Earthquake", LocalizedUtil::T("GameView_Earthquake"), Cost(Constants::EarthQuickPropCost), kToolBlue,
         On(manager, &GameManager::earthShake)},
        {"ClearRow", LocalizedUtil::T("GameView_ClearRow"), Cost(Constants::ClearRowPropCost), kToolBlue,
         [self] {
             if (self) self->ReMoveBottomRowItems(false);
         }},
        {"AddBalls", LocalizedUtil::T("GameView_AddBalls"), "\u25B6", kVideoGreen, On(manager, &GameManager::AddBallByProp)},
    };
    constexpr float kWidth = 204;
    constexpr float kGap = 16;
    for (int i = 0; i < 4; ++i) {
        // Centres the four buttons around 0. The step is 204 + 16 = 220, so they sit at -330,
        // -110, 110 and 330, and the outer edges at 432 stay within the bar's half width of 440.
        // The 1.5 is half of the last index, so it has to change with the number of tools.
        const float x = (static_cast<float>(i) - 1.5f) * (kWidth + kGap);
        engine::Button* button = hud::AddButton(props, tools[i].name, {.position = {x, 6}, .size = {kWidth, 132}},
                                                tools[i].label, 30, tools[i].color, tools[i].action);
        // Relies on the button helper adding its caption as the first child. The caption is moved
        // up by 20 to make room for the price line below it; if another child came first, that one
        // would be moved instead.
        engine::RectTransform* label = engine::RectTransform::Of(button->transform()->GetChild(0));
        label->SetAnchoredPosition({0, 20});
        hud::AddLabel(button->transform(), "Cost", {.position = {0, -30}, .size = {kWidth, 44}}, tools[i].cost, 30,
                      hud::kDiamond, TextAnchor::MiddleCenter, true);
    }
    // The launcher is looked up here, not at each click, so it has to exist before the HUD is
    // built for the recall button to work.
    Player* launcher = manager.Launcher();
    const engine::Ref<Player> player(launcher);
    engine::Button* recall = hud::AddButton(bar, "Recall", {.position = {0, 6}, .size = {320, 120}},
                                            LocalizedUtil::T("GameView_Recall"), 40, kRecallOrange, [player] {
                                                if (player) player->RecallAllBallByClick();
                                            });
    // Starts hidden because it takes the same place as the tools: it spans -160 to 160 and would
    // lie over the two middle ones.
    recall->sceneObject()->SetActive(false);
    view.packBtn = recall;
}

// Gravity: the turn count, the recall button and the ball video under the floor.
void BuildGravityBar(Transform* hudRoot, GameManager& manager, GameView& view) {
    engine::RectTransform* bar = hud::AddRect(hudRoot, "GravityUI", {.anchor = kBottom, .pivot = kBottom, .size = {880, 190}});
    bar->sceneObject()->SetActive(false);
    view.gravityUIObj = {bar->sceneObject()};
    engine::Image* turns = hud::AddPanel(bar, "Turns", {.position = {-290, -10}, .size = {260, 120}});
    hud::AddLabel(turns->transform(), "TurnLabel", {.anchor = kTop, .pivot = kTop, .position = {0, -6}, .size = {240, 40}},
                  LocalizedUtil::T("GameView_Turn"), 28, hud::kMutedInk);
    view.gravityNum = hud::AddLabel(turns->transform(), "Cups", {.position = {0, -14}, .size = {240, 80}}, "0", 64, hud::kInk,
                                    TextAnchor::MiddleCenter, true);
    // Sits above the bar's turn panel, and is also read only once, at build time.
    hud::AddLabel(bar, "Best", {.anchor = kBottom, .pivot = kBottom, .position = {-290, 146}, .size = {260, 40}},
                  LocalizedUtil::T("GameView_Best", {Utils::GetBestGravityScore()}), 30, hud::kGold);
    const engine::Ref<Player> player(manager.Launcher());
    engine::Button* recall = hud::AddButton(bar, "Recall", {.position = {0, 6}, .size = {280, 120}},
                                            LocalizedUtil::T("GameView_Recall"), 40, kRecallOrange, [player] {
                                                if (player) player->RecallAllBallByClick();
                                            });
    // Stays visible but cannot be clicked until something enables it, whereas the tool bar's
    // recall button is hidden instead.
    recall->SetInteractable(false);
    view.GravityPackBtn = recall;
    hud::AddButton(bar, "AddBalls", {.position = {290, 6}, .size = {260, 120}},
                   LocalizedUtil::T("GameView_AddGravityBalls") + " \u25B6", 32, kVideoGreen,
                   On(manager, &GameManager::AddGravityBallByProp));
}

// Builds the two inactive overlays. It runs after the other builders, so these are the last
// children of the HUD and draw over the rows and panels.
void BuildOverlays(Transform* hudRoot, GameView& view) {
    engine::RectTransform* mask = hud::AddFill(hudRoot, "HammerMask");
    auto* shade = mask->sceneObject()->AddComponent<engine::Image>();
    shade->SetColor(kMask);
    // The shade covers the whole screen, so as a raycast target it would take the clicks meant for
    // the buttons beneath it.
    shade->SetRaycastTarget(false);
    hud::AddLabel(mask, "Hint", {.anchor = kTop, .pivot = kTop, .position = {0, -380}, .size = {900, 80}},
                  LocalizedUtil::T("GameView_HammerHint"), 40, hud::kInk, TextAnchor::MiddleCenter, true);
    mask->sceneObject()->SetActive(false);
    view.harmmerMask = mask->sceneObject();

    engine::Image* notice = hud::AddPanel(hudRoot, "SpeedUp", {.position = {0, 120}, .size = {520, 120}}, kRecallOrange);
    // Keeps the notice from catching clicks or presses in the middle of the playfield.
    notice->SetRaycastTarget(false);
    hud::AddLabel(notice->transform(), "Text", {.size = {520, 120}}, LocalizedUtil::T("GameView_SpeedUp"), 48, hud::kInk,
                  TextAnchor::MiddleCenter, true);
    notice->sceneObject()->SetActive(false);
    view.upSpeedObj = notice->sceneObject();
}

// The count-in tip: "+n" and the ball skin on a panel, popping in at the middle of the screen.
SceneObject* BallTipsTemplate() {
    // The root carries the size and the components, while the visible parts hang under "Bg", which
    // the tip receives as a separate object. The ball image gets no sprite here.
    SceneObject* root = SceneObject::CreateWith<engine::RectTransform>("BallTips");
    auto* rect = engine::RectTransform::Of(root);
    rect->SetSizeDelta({380, 170});
    engine::Image* bg = hud::AddPanel(rect, "Bg", {.size = {380, 170}});
    auto* ball = hud::AddRect(bg->transform(), "Ball", {.position = {-100, 0}, .size = {110, 110}})
                     ->sceneObject()
                     ->AddComponent<engine::Image>();
    ball->SetRaycastTarget(false);
    engine::Text* count = hud::AddLabel(bg->transform(), "Count", {.position = {60, 0}, .size = {220, 140}}, "+1", 84,
                                        hud::kInk, TextAnchor::MiddleCenter, true);
    auto* tips = root->AddComponent<BallTips>();
    tips->textCount = count;
    tips->bg = bg->sceneObject();
    tips->ballImg = ball;
    root->AddComponent<BallTipsEntrance>();
    return root;
}

// A world sprite, not a UI image. The skin is looked up when the template function runs, and order
// 16 keeps the ball below the HUD.
SceneObject* DisplayBallTemplate() {
    SceneObject* root = SceneObject::Create("DisPlayBall");
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(BallSkinSprite());
    sprite->SetSortingOrder(16);
    root->AddComponent<DisplayBall>()->sp = sprite;
    return root;
}

}  // namespace

// Entry point of the build. The manager's walls and screen rectangle should be in place before the
// call, because the bounds are measured here once. The returned view lives on the HUD canvas,
// which is active by then.
GameView* BuildGameView(GameManager& manager, engine::Camera& camera) {
    // Buttons and the pointer test need an event system; one is made only if the scene has none,
    // so a second never appears.
    if (!engine::EventSystem::current()) SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    BuildBackground(camera);
    const engine::Rect area = manager.ScreenRect();
    // Each limit comes from its wall if there is one, and otherwise from the screen edge. The
    // gravity limit falls back to the ordinary top, so both bounds are then equal.
    const float floor = manager.bottomWall ? manager.bottomWall->transform()->position().y : area.yMin();
    const float top = manager.topWall ? manager.topWall->transform()->position().y : area.yMax();
    const float gravityTop = manager.GravityTopLimit ? manager.GravityTopLimit->transform()->position().y : top;

    engine::Canvas* canvas = MakeCanvas("GameView", camera, kHudOrder);
    // Only the HUD canvas gets a raycaster; the background canvas has none and takes no pointer
    // input.
    canvas->sceneObject()->AddComponent<engine::GraphicRaycaster>();
    Transform* root = canvas->transform();
    canvas->sceneObject()->SetActive(false);  // the fields are set before the view wakes
    auto* view = canvas->sceneObject()->AddComponent<GameView>();
    canvas->sceneObject()->AddComponent<ui::focus::FocusRoot>();
    // Both share the floor and the width and differ only in height. With a floor at -6 and a top
    // at 5, the height is 11 and the centre lies at y -0.5. They are world objects outside the
    // canvas, so activating the canvas does not show them.
    view->gamebounds = Bounds("GameBounds", {area.xMin(), floor, area.width, top - floor});
    view->griavityGmaeBounds = Bounds("GravityGameBounds", {area.xMin(), floor, area.width, gravityTop - floor});
    BuildTopRow(root, manager, *view);
    BuildClassicPanel(root, *view);
    BuildLevelPanel(root, *view);
    BuildHundredPanel(root, *view);
    BuildToolBar(root, manager, *view);
    BuildGravityBar(root, manager, *view);
    BuildOverlays(root, *view);
    // Wakes the view, so it must stay after the last builder: anything assigned later would still
    // be unset when the view wakes.
    canvas->sceneObject()->SetActive(true);
    return view;
}

// Has to run before anything loads one of these two names, as the templates are found by name.
void RegisterHudTemplates() {
    engine::Resources::RegisterTemplate("BallTipsPrefab", BallTipsTemplate);
    engine::Resources::RegisterTemplate(BallTips::DisplayBallPath, DisplayBallTemplate);
}

}  // namespace Game
