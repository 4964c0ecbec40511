/*
 * Builds the top bar and the flying diamond picture in code and registers them as templates.
 * BuildBar makes the root, a tinted strip and two counters, and hands the number labels to
 * TopPanel, which finds its buttons by object name, so the names are part of the contract. Both
 * bar templates come from this one builder and differ only in the root's name. BuildFlyingDiamond
 * makes the picture that TopPanel instantiates for a burst.
 */
#include "screens/topbar/TopPanelTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/menu/ScreenParts.h"
#include "screens/topbar/TopPanel.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusRoot.h"

namespace screens {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using namespace parts;

constexpr float kBarHeight = 170;
constexpr int kFlyingOrder = 29000;  // above every screen of the menu layer

std::shared_ptr<engine::Sprite> CellSprite(std::string_view name) {
    // A missing atlas gives a null sprite; the object that asked for it is still built.
    const auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Cells");
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// A counter: a dark pill with the currency's picture, the number and a green video button.
engine::Text* BuildCounter(RectTransform* bar, const char* name, float x, const std::shared_ptr<engine::Sprite>& icon) {
    // Anchored to the root's top centre: -kBarHeight / 2 is 85 below the top edge, the middle of
    // the 170 high bar.
    RectTransform* pill = AddRect(bar, name, {.anchor = {0.5f, 1}, .position = {x, -kBarHeight / 2}, .size = {440, 104}});
    AddImage(pill, MenuSprite("pill"), {0.09f, 0.11f, 0.20f, 0.95f});
    AddImage(AddRect(pill, "icon", {.anchor = {0, 0.5f}, .position = {58, 0}, .size = {84, 84}}), icon, Color::White());
    // The pivot is on the left, so the number starts at 112 and grows to the right as it gains
    // digits.
    RectTransform* count = AddRect(pill, "count", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {112, 2}, .size = {200, 80}});
    engine::Text* text = AddLabel(count, "0", 52, kInk, engine::TextAnchor::MiddleLeft);
    RectTransform* add = AddRect(pill, "add", {.anchor = {1, 0.5f}, .position = {-56, 0}, .size = {92, 84}});
    engine::Image* back = AddImage(add, MenuSprite("pill"), {0.18f, 0.80f, 0.44f, 1});
    add->sceneObject()->AddComponent<engine::Button>()->SetTargetGraphic(back);
    add->sceneObject()->AddComponent<ui::focus::FocusItem>();
    AddImage(AddRect(add, "video", {.size = {54, 54}}), MenuSprite("video"), Color::White());
    return text;
}

SceneObject* BuildBar(bool fitted) {
    RectTransform* root = AddFill(nullptr, fitted ? "TopPanel" : "TopPanelNoFit");
    RectTransform* bar = AddRect(root, "bar", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {0, kBarHeight}});
    // These anchors replace the single point given above: the strip now spans the root's width,
    // the 0 in the size delta adds nothing to that, and the height stays 170.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetSizeDelta({0, kBarHeight});
    AddImage(bar, nullptr, {0.05f, 0.06f, 0.11f, 0.55f});
    auto* panel = root->sceneObject()->AddComponent<TopPanel>();
    // One navigation space with the main board below it.
    root->sceneObject()->AddComponent<ui::focus::FocusRoot>()->RootLayer = kMenuFocusLayer;
    // The counters sit under the root so the video buttons are found as "coins/add" and "diamonds/add".
    panel->coinCountText = BuildCounter(root, "coins", -270, MenuSprite("coin"));
    // The centres are 540 apart and each pill is 440 wide, which leaves a gap of 100. The icon is
    // the same sprite as the flying picture's, so the two match.
    panel->diamondCountText = BuildCounter(root, "diamonds", 270, CellSprite("diamond"));
    return root->sceneObject();
}

SceneObject* BuildFlyingDiamond() {
    SceneObject* diamond = SceneObject::Create("DiamondPrefab");
    diamond->transform()->SetLocalScale({0.55f, 0.55f, 1});
    auto* renderer = diamond->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(CellSprite("diamond"));
    // The picture is a sprite renderer outside the bar's UI tree, so its sorting order decides
    // what it is drawn over.
    renderer->SetSortingOrder(kFlyingOrder);
    return diamond;
}

}  // namespace

void RegisterTopPanelTemplates() {
    engine::Resources::RegisterTemplate("UI/TopPanel", [] { return BuildBar(true); });
    engine::Resources::RegisterTemplate("UI/TopPanelNoFit", [] { return BuildBar(false); });
    // OverAddDiamond loads the picture by this exact name; without a match a burst ends before its
    // first picture.
    engine::Resources::RegisterTemplate("DiamondPrefab", BuildFlyingDiamond);
}

}  // namespace screens
