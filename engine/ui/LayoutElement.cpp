/*
 * Reduces the layout elements on one object to a single size per axis. Each Get function passes
 * SizeOf a reader for its kind of size, and SizeOf picks among the enabled components' answers.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// An element that is not a Behaviour can't be disabled, so it counts.
bool Enabled(const ILayoutElement* element) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(element);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class Read>
float SizeOf(const RectTransform& rect, Read read) {
    float best = -1;
    for (const ILayoutElement* element : rect.sceneObject()->GetComponents<ILayoutElement>()) {
        if (!Enabled(element)) continue;
        const float value = read(*element);
        if (value < 0) continue;
        // Wins even over a larger value already found. With others saying 30 and 50, a
        // LayoutElement at 20 gives 20; at -1 it was skipped above and the result is 50.
        if (dynamic_cast<const LayoutElement*>(element)) return value;
        best = std::max(best, value);
    }
    return std::max(best, 0.0f);
}

}  // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis) {
    return SizeOf(rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(GetMinSize(rect, axis),
                    SizeOf(rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return SizeOf(rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool IgnoresLayout(const RectTransform& rect) {
    const auto* element = rect.sceneObject()->GetComponent<LayoutElement>();
    return element && element->isActiveAndEnabled() && element->ignoreLayout();
}

}  // namespace LayoutUtility

}  // namespace engine
