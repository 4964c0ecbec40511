/*
 * Shared base work for layout groups: it registers with the LayoutRebuilder while enabled, picks
 * the children to arrange and turns offsets from the top left into anchored positions. StartOffset
 * gives where a run of children begins, and SetChildAlongAxis places one child on one axis,
 * leaving its size and position on the other alone.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {
    SetReceivesUpdates(false);
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(*this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

RectTransform& LayoutGroup::rectTransform() const {
    return *RectTransform::Of(this);
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Children that are inactive, being destroyed or opted out take up no room.
        if (!rect || !rect->sceneObject()->activeSelf() || rect->sceneObject()->IsDestroyed()) continue;
        if (LayoutUtility::IgnoresLayout(*rect)) continue;
        children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // Alignment 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float withPadding = requiredSpace + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
    // Negative when the children don't fit, which moves a centred or end-aligned run back past the
    // padding. With 200 available, padding 10 on both sides and 100 required, the surplus is 80
    // and a centred run starts at 50.
    const float surplus = available - withPadding;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // The anchors must coincide first, because only then is sizeDelta the actual size.
    if (child.anchorMin() != Vector2{0, 1} || child.anchorMax() != Vector2{0, 1})
        child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.sizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    if (sizeDelta != child.sizeDelta()) child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0)
        anchored.x = position + size * child.pivot().x;
    else
        anchored.y = -position - size * (1 - child.pivot().y);
    if (anchored != child.anchoredPosition()) child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

}  // namespace engine
