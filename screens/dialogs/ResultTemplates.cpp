/*
 * Builds the object trees of the result dialogs in code and registers them as templates under
 * their UI paths. Each builder creates the root and card, attaches the dialog component, then adds
 * labels, reward bar and buttons while storing references to the parts the dialog changes later.
 * Buttons are tied to their handlers by object name instead, so those names must match the ones
 * the dialogs bind in Awake. Scores, fills and counts set here are placeholders until a dialog is
 * shown.
 */
#include "screens/dialogs/ResultTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/dialogs/AwardItem.h"
#include "framework/localization/LString.h"
#include "screens/dialogs/DialogParts.h"
#include "screens/dialogs/LevelOverDialog.h"
#include "screens/dialogs/RunOverDialog.h"

namespace screens {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using namespace parts;
using namespace dialog_parts;
using framework::localization::LString;

// Width of the gold fill and the scale for placing the reward cells; both use it so that the
// fill's edge meets a cell when its threshold is reached.
constexpr float kBarWidth = 700;
constexpr engine::Vector2 kCardSize{900, 1160};

// The reward bar at height y: a dark track, the gold fill and a reward cell over each threshold.
struct BuiltBar {
    engine::Image* fill;
    std::vector<engine::Ref<AwardItem>> cells;
};

// `span` is the total that fills the bar. It has to be above zero, since it divides the
// thresholds, and should equal the span the dialog later fills against, or the cells and the fill
// drift apart.
BuiltBar BuildBar(RectTransform* card, float y, const std::array<int, 3>& thresholds, int span) {
    AddKeyLabel(AddRect(card, "rewardLabel", {.position = {0, y + 200}, .size = {600, 56}}), LString::Dialog_Reward, 38, kMutedInk);
    // The track is 16 units larger than the fill in both directions, which leaves a dark rim of 8
    // on each side.
    RectTransform* track = AddRect(card, "slider", {.position = {0, y}, .size = {kBarWidth + 16, 52}});
    AddImage(track, MenuSprite("pill"), {0.05f, 0.06f, 0.11f, 1});
    RectTransform* fillRect = AddRect(track, "sliderFg", {.size = {kBarWidth, 36}});
    engine::Image* fill = AddImage(fillRect, nullptr, kGold);
    // Filled and horizontal, so the fill amount alone moves the edge and the rect keeps its full
    // width.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    BuiltBar built{fill, {}};
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Maps 0..span onto -350..350. With a span of 16, threshold 4 lands at -350 + 700 * 4 / 16
        // = -175 and threshold 10 at 87.5.
        const float x = -kBarWidth / 2 + kBarWidth * static_cast<float>(thresholds[i]) / static_cast<float>(span);
        // A threshold equal to the span would centre its cell on the bar's end at 350; the limit
        // pulls it back to 290, so the cell ends about level with the bar.
        RectTransform* cell = AddRect(card, "AwardItem", {.position = {std::min(x, kBarWidth / 2 - 60), y + 100}, .size = {124, 136}});
        AddImage(cell, MenuSprite("panel"), {0.20f, 0.24f, 0.40f, 1});
        AddImage(AddRect(cell, "diamond", {.position = {0, 14}, .size = {76, 76}}), CellSprite("diamond"), Color::White());
        auto* item = cell->sceneObject()->AddComponent<AwardItem>();
        item->countText = AddLabel(AddRect(cell, "count", {.position = {0, -42}, .size = {110, 46}}), "x0", 34, kInk);
        // Added after the icon and the count because it has to cover both while the reward is
        // locked.
        RectTransform* mask = AddFill(cell, "Mask");
        AddImage(mask, MenuSprite("panel"), {0.04f, 0.05f, 0.10f, 0.78f});
        AddImage(AddRect(mask, "lock", {.size = {60, 60}}), MenuSprite("lock"), Color::White());
        item->Mask = mask->sceneObject();
        // Cells are kept in threshold order; RewardBar pairs cell, threshold and amount by index.
        built.cells.emplace_back(item);
    }
    return built;
}

// Again (or next), home and the video button of every result card.
void BuildButtons(RectTransform* card, std::string_view againKey, const char* againName) {
    // Key and object name are parameters because the run dialogs start again here while the level
    // dialog offers the next level.
    PillButton(card, againName, {.position = {-205, -330}, .size = {380, 140}}, kGreen, againKey);
    PillButton(card, "HomeBtn", {.position = {205, -330}, .size = {380, 140}}, kSlate, LString::Dialog_Home);
    engine::Button* video = PillButton(card, "VideoBtn", {.position = {0, -490}, .size = {790, 130}}, kBlue, LString::Dialog_VideoDiamonds);
    ButtonIcon(video, MenuSprite("video"), {90, 0}, 70);
}

// `Dialog` must have a static Rules with awardScores and upScore, and the scoreText,
// bestScoreText, sliderFg and awardItems fields filled below.
template <class Dialog>
SceneObject* BuildRunOver(const char* name) {
    RectTransform* root = DialogRoot(name);
    RectTransform* card = Card(root, kCardSize, LString::ClassicOverDialog_dialogBG_title);
    auto* dialog = root->sceneObject()->AddComponent<Dialog>();
    AddKeyLabel(AddRect(card, "scoreLabel", {.position = {0, 380}, .size = {600, 60}}), LString::ClassicOverDialog_Score, 42, kMutedInk);
    RectTransform* score = AddRect(card, "score", {.position = {0, 265}, .size = {800, 200}});
    dialog->scoreText = AddLabel(score, "0", 140, kInk);
    AddShadow(score, 6);
    RectTransform* best = AddRect(card, "best", {.position = {0, 130}, .size = {460, 84}});
    AddImage(best, MenuSprite("pill"), {0.07f, 0.09f, 0.16f, 1});
    // Label and value hang from the left and right ends of the pill, 120 units in, so each keeps
    // its side.
    AddKeyLabel(AddRect(best, "label", {.anchor = {0, 0.5f}, .position = {120, 0}, .size = {200, 70}}), LString::ClassicOverDialog_BestScore, 40, kGold);
    dialog->bestScoreText = AddLabel(AddRect(best, "value", {.anchor = {1, 0.5f}, .position = {-120, 0}, .size = {200, 70}}), "0", 46, kInk);
    // Thresholds and span come from the same rules the dialog reads when it fills the bar, which
    // keeps the cells in step with the payments.
    BuiltBar bar = BuildBar(card, -140, Dialog::Rules.awardScores, Dialog::Rules.upScore);
    dialog->sliderFg = bar.fill;
    dialog->awardItems = bar.cells;
    BuildButtons(card, LString::Dialog_Again, "AgainBtn");
    return root->sceneObject();
}

SceneObject* BuildLevelOver() {
    RectTransform* root = DialogRoot("LevelOverDialog");
    // The title is left empty because the ribbon receives two texts of its own, one for a win and
    // one for a loss.
    RectTransform* card = Card(root, kCardSize, "");
    auto* dialog = root->sceneObject()->AddComponent<LevelOverDialog>();
    // Relies on Card having made a child named "ribbon"; the result is used without a check.
    RectTransform* ribbon = RectTransform::Of(card->Find("ribbon")->sceneObject());
    RectTransform* win = AddRect(ribbon, "winText", {.position = {0, 4}, .size = {620, 120}});
    AddKeyLabel(win, LString::LevelOverDialog_Success, 60, {0.23f, 0.16f, 0.05f, 1});
    RectTransform* fail = AddRect(ribbon, "failText", {.position = {0, 4}, .size = {620, 120}});
    AddKeyLabel(fail, LString::LevelOverDialog_Fail, 60, {0.23f, 0.16f, 0.05f, 1});
    // Both texts occupy the same place on the ribbon, so the dialog needs both references to show
    // one and hide the other.
    dialog->winText = win->sceneObject();
    dialog->failText = fail->sceneObject();

    AddKeyLabel(AddRect(card, "levelLabel", {.position = {0, 410}, .size = {500, 56}}), LString::LevelOverDialog_Level, 40, kMutedInk);
    RectTransform* number = AddRect(card, "level", {.position = {0, 325}, .size = {500, 150}});
    dialog->LevelText = AddLabel(number, "1", 104, kInk);
    AddShadow(number, 5);
    for (int i = 0; i < 3; ++i) {
        // Positions run left to right: (-190, 150), (0, 175) and (190, 150). The middle star is
        // raised by 25 and drawn at 170 instead of 140.
        const engine::Vector2 at{static_cast<float>(i - 1) * 190, i == 1 ? 175.0f : 150.0f};
        const float size = i == 1 ? 170.0f : 140.0f;
        // The empty slot is a separate object behind the star, so it stays visible when the star
        // is not won.
        AddImage(AddRect(card, "slot", {.position = at, .size = {size, size}}), MenuSprite("star_slot"), Color::White());
        RectTransform* star = AddRect(card, "star", {.position = at, .size = {size, size}});
        AddImage(star, MenuSprite("star"), Color::White());
        // Stars start hidden, and the dialog reaches them through Stars, where the index is the
        // position from the left.
        star->sceneObject()->SetActive(false);
        dialog->Stars.emplace_back(star->sceneObject());
    }
    // The span 16 equals the last entry of AwardScores, so the bar is full exactly when the last
    // reward is reached. A change to one needs the other changed too.
    BuiltBar bar = BuildBar(card, -140, dialog->AwardScores, 16);
    dialog->sliderFg = bar.fill;
    dialog->awardItems = bar.cells;
    BuildButtons(card, LString::Dialog_Next, "NextBtn");
    // Sits at the same position and size as "NextBtn", because a win offers the next level and a
    // loss a retry. Only one of the two should be active at a time.
    PillButton(card, "AgainBtn", {.position = {-205, -330}, .size = {380, 140}}, kGreen, LString::Dialog_Retry);
    dialog->NextLevelBtn = card->Find("NextBtn")->sceneObject();
    dialog->replayBtn = card->Find("AgainBtn")->sceneObject();
    return root->sceneObject();
}

}  // namespace

// Must run before one of these dialogs is first shown, since Show refers to them only by path.
void RegisterResultTemplates() {
    // The lambda supplies the root's name and leaves a builder without parameters; BuildLevelOver
    // already has that form and is passed directly.
    engine::Resources::RegisterTemplate("UI/ClassicOverDialog", [] { return BuildRunOver<ClassicOverDialog>("ClassicOverDialog"); });
    engine::Resources::RegisterTemplate("UI/GravityOverDialog", [] { return BuildRunOver<GravityOverDialog>("GravityOverDialog"); });
    engine::Resources::RegisterTemplate("UI/HundredOverDialog", [] { return BuildRunOver<HundredOverDialog>("HundredOverDialog"); });
    engine::Resources::RegisterTemplate("UI/LevelOverDialog", BuildLevelOver);
}

}  // namespace screens
