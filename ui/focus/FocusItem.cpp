/*
 * Connects a focusable element to the focus manager, picks the element a direction key leads to,
 * and passes on focus and press events. Enabling the item or loading a scene starts RegisterStep,
 * which holds back the manager's re-evaluation until the item is listed. A direction key enters
 * through Get: LinkedStep settles blocked directions and explicit neighbours, then SearchAndLeave
 * scores the candidates. HoldFirst marks a pressed item and ReleaseFirst clears the mark; the
 * manager reads it when it chooses the focus again.
 */
#include "ui/focus/FocusItem.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/effects/UIGrey.h"
#include "ui/focus/FocusManager.h"

namespace ui::focus {
namespace {

// Allows about 8 degrees off the direction, as the cosine of 8 degrees is 0.990.
constexpr float kAlignedDot = 0.99f;     // straight in the direction
constexpr float kSiblingBonus = 1500;    // straight to a sibling or a child
// Compared with DisWeight / distance: at the default DisWeight of 1 the candidate must be nearer
// than about 0.91 world units.
constexpr float kSiblingCloseness = 1.1f;

const std::string& NameOf(const engine::Transform* transform) {
    static const std::string none;
    return transform ? transform->sceneObject()->name() : none;
}

}  // namespace

void FocusItem::Awake() {
    if (!Target) Target = OwnRect();
    // The callback holds a bare `this`, so the handle is kept for OnDestroy to remove it.
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded([this](const std::string&) { OnSceneLoaded(); });
}

void FocusItem::OnDestroy() { engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_); }

void FocusItem::OnEnable() { StartRoutine(RegisterStep()); }

void FocusItem::OnDisable() {
    // Existing, not Ins, which would create a new manager object during teardown.
    if (FocusManager* manager = FocusManager::Existing()) manager->UnRegister(Root.Get(), this);
}

void FocusItem::OnSceneLoaded() {
    if (isActiveAndEnabled()) StartRoutine(RegisterStep());
}

engine::Routine FocusItem::RegisterStep() {
    // Update requests made during the wait are dropped; the callback given to Register lifts the
    // hold once the item is listed.
    FocusManager::Ins()->SetCanUpdate(false);
    co_await engine::WaitFrames{2};
    FindRoot();
    FocusManager::Ins()->Register(Root.Get(), this, [] { FocusManager::Ins()->SetCanUpdate(true); });
}

void FocusItem::FindRoot() {
    // A Root set beforehand or found earlier is kept, so moving the item under another root does
    // not change its group.
    if (!Root) Root = GetComponentInParent<FocusRoot>();
}

engine::RectTransform* FocusItem::OwnRect() const { return engine::RectTransform::Of(this); }

bool FocusItem::IsActive() const {
    if (const auto* image = GetComponent<engine::Image>()) {
        if (!image->raycastTarget() || UIGrey::IsGrey(*image)) return false;
        if (!IgnoreAlpha && image->color().a <= 0) return false;
    }
    if (!IgnoreAlpha) {
        if (const auto* group = GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0) return false;
    }
    return isActiveAndEnabled() && isActive;
}

bool FocusItem::IsBlocked(FocusDirType direction) const {
    const bool* blocked = ForDirection(direction, &DisableLeft, &DisableRight, &DisableUp, &DisableDown);
    return blocked && *blocked;
}

FocusItem* FocusItem::Neighbour(FocusDirType direction) const {
    const engine::Ref<FocusItem>* link = ForDirection(direction, &Left, &Right, &Up, &Down);
    return link ? link->Get() : nullptr;
}

FocusItem* FocusItem::LinkedStep(FocusDirType direction, const FocusItemList* candidates) {
    if (!candidates || IsBlocked(direction)) return this;
    if (FocusItem* neighbour = Neighbour(direction); neighbour && neighbour->IsActive()) {
        ReleaseFirst();
        return neighbour;
    }
    return nullptr;
}

FocusItem* FocusItem::Get(FocusDirType direction, const FocusItemList* candidates) {
    if (FocusItem* settled = LinkedStep(direction, candidates)) return settled;
    return SearchAndLeave(direction, candidates);
}

FocusItem* FocusItem::SearchAndLeave(FocusDirType direction, const FocusItemList* candidates) {
    const engine::Vector3 vector = DirectionVector(direction);
    FocusItem* found = vector == engine::Vector3::Zero() ? nullptr : Search(vector, candidates);
    // The mark goes even when the search finds nothing and the focus stays here.
    ReleaseFirst();
    return found ? found : this;
}

FocusItem* FocusItem::Search(engine::Vector3 direction, const FocusItemList* candidates) {
    // With default weights, a sibling 0.5 away at dot 0.995 scores 2 + 0.995 + 1500 = 1502.995; at
    // distance 1 its closeness of 1 misses the 1.1 limit and it scores 1.995.
    return SearchScored(direction, candidates, Dot, [this](FocusItem& candidate, float dot, float closeness) {
        const bool aligned = dot > kAlignedDot && closeness > kSiblingCloseness;
        return aligned && IsSiblingOrChild(candidate) ? kSiblingBonus : 0.0f;
    });
}

// Trades nearness against alignment. With default weights, no bonus and a search to the right, a
// candidate at offset (2, 0) scores 0.5 + 1 = 1.5 and beats one at (1, 1), which scores 0.707 +
// 0.707 = 1.414 although it is nearer.
FocusItem* FocusItem::SearchScored(engine::Vector3 direction, const FocusItemList* candidates, float minDot,
                                   const Bonus& bonus) {
    if (!candidates) return nullptr;
    const engine::Vector3 unit = direction.Normalized();  // zero for a zero direction: nothing aligns
    // Both ends are measured with `ignorePos` set, so ForceFocusPos has no say in navigation while
    // OffsetPos does.
    const engine::Vector3 from = GetFocusPos(true);
    float bestScore = 0;
    FocusItem* best = nullptr;
    for (const engine::Ref<FocusItem>& entry : *candidates) {
        FocusItem* candidate = entry.Get();
        if (!candidate || candidate == this || !candidate->IsActive()) continue;
        const engine::Vector3 offset = candidate->GetFocusPos(true) - from;
        const float dot = engine::Vector3::Dot(unit, offset.Normalized());
        if (!(dot > minDot)) continue;
        const float distance = offset.Magnitude();
        // Keeps the division below from dividing by zero. A coincident candidate has dot 0, so it
        // gets this far only when `minDot` is negative.
        if (distance == 0) {
            engine::Debug::LogError("找到完全重合的点，跳过" + candidate->sceneObject()->name());
            continue;
        }
        const float closeness = DisWeight / distance;
        float score = closeness + AngleWeight * dot + bonus(*candidate, dot, closeness);
        if (candidate->Root.Get() == Root.Get()) score += RootWeight;
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

bool FocusItem::IsSiblingOrChild(const FocusItem& other) const {
    const engine::Transform* otherParent = other.transform()->parent();
    return otherParent == transform()->parent() || otherParent == transform();
}

engine::Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
    engine::RectTransform* rect = OwnRect();
    if (!ignorePos && ForceFocusPos && ForceFocusPos->sceneObject()->activeInHierarchy()) rect = ForceFocusPos.Get();
    if (!rect) return transform()->position() + engine::Vector3{OffsetPos.x, OffsetPos.y, 0};
    // Opposite corners give the middle whatever the pivot: (0, 0) and (4, 2) give (2, 1) before
    // the offset.
    const auto corners = rect->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f + engine::Vector3{OffsetPos.x, OffsetPos.y, 0};
}

void FocusItem::OnFocused() {
    FocusManager* manager = FocusManager::Ins();
    if (manager->ClickEnable()) OnGetFocus();
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void FocusItem::OnLostFocuse() {
    if (FocusManager::Ins()->ClickEnable()) OnLoseFocus();
}

void FocusItem::DoPointerClick() {
    FocusManager* manager = FocusManager::Ins();
    if (IsShowEffect && manager->ClickEnable()) engine::EventSystem::SendClick(sceneObject());
    // This and the mark below apply even when the click was not sent.
    manager->SetCanUpdate(true);
    HoldFirst();
}

void FocusItem::HoldFirst() {
    FirstFocus = true;
    // The path is kept in the manager, which outlives scene loads, so an item created later with
    // the same path counts as pressed before.
    if (TraceFirstFocus) FocusManager::Ins()->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
    FirstFocus = false;
    if (TraceFirstFocus) FocusManager::Ins()->RemoveFirstFocus(EncodeString());
}

// Built afresh at each call, so renaming or moving the item between HoldFirst and ReleaseFirst
// leaves the old path in the manager. Root "Main", grandparent "Panel", parent "Row" and item "Ok"
// give "MainPanelRowOk".
std::string FocusItem::EncodeString() const {
    const engine::Transform* parent = transform()->parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    const FocusRoot* root = Root.Get();
    return NameOf(root ? root->transform() : nullptr) + NameOf(grandparent) + NameOf(parent) + sceneObject()->name();
}

}  // namespace ui::focus
