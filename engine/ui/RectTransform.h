#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ListenerList.h"

namespace engine {

// The placement of a UI element: a rectangle in its parent's rectangle. Anchors (fractions of the
// parent's rectangle, 0..1) fix the reference edges; the offsets of the minimum and maximum
// corners from them give the size; the pivot (a fraction of the own rectangle) is the point that
// sits at the anchored position and that rotation and scale turn about. The local position of
// the transform is kept in step: moving the transform moves the anchored position with it.
// Units are canvas units (the canvas scaler's reference pixels).
//
//   RectTransform* rect = RectTransform::Of(SceneObject::CreateWith<RectTransform>("Panel"));
//   rect->SetParent(canvasRect, false);
//   rect->SetAnchors({0, 0}, {1, 1});  // stretch over the parent
//   rect->SetSizeDelta({-20, -20});    // with a margin of 10 all round
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    // The pivot's position relative to the anchors' reference point.
    [[nodiscard]] Vector2 anchoredPosition() const;
    // Offsets of the lower-left and upper-right corners from their anchors.
    [[nodiscard]] Vector2 offsetMin() const;
    [[nodiscard]] Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the pivot; the anchored position stays, so the rectangle moves round it.
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Makes the size along an axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rectangle to an edge of the parent at `inset` from it with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in its own space: the pivot at the origin.
    [[nodiscard]] Rect rect() const;
    // The parent's local rectangle; for a root, a rectangle of zero size.
    [[nodiscard]] Rect ParentRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    // Whether a world point lies inside the rectangle (projected onto its plane).
    [[nodiscard]] bool ContainsWorldPoint(Vector3 world) const;

    // Called whenever the size of the rectangle changes (its own settings or its parent's size).
    // Listeners live as long as they are registered; remove with the returned id.
    int AddSizeChangedListener(std::function<void()> listener);
    void RemoveSizeChangedListener(int id);

    // The rectangle transform of an object (or of a component's object), or null.
    [[nodiscard]] static RectTransform* Of(const SceneObject* object);
    [[nodiscard]] static RectTransform* Of(const Component* component);

protected:
    void OnParentChanged() override;

private:
    [[nodiscard]] Vector2 SizeIn(const Rect& parentRect) const;
    // Point of a parent rectangle the anchored position is measured from.
    [[nodiscard]] Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    [[nodiscard]] Vector2 AnchoredPositionIn(const Rect& parentRect) const;
    [[nodiscard]] std::vector<Vector2> ChildAnchoredPositions(const Rect& ownRect) const;
    // Puts the local position where the anchored position says, against the parent's current rect.
    void Place(Vector2 anchoredPosition);
    // Applies an edit of the settings, keeping the anchored position and the children's.
    void Change(const std::function<void()>& edit);
    // After a possible size change: re-places the children (at `childPositions`) and tells listeners.
    void Resized(const std::vector<Vector2>& childPositions);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Rect lastRect_{-50, -50, 100, 100};  // rect() at the last check, to find what changed
    ListenerList<> listeners_;
};

}  // namespace engine
