#pragma once

namespace engine {

class Component;
class RectTransform;

// Runs the layout controllers (layout groups and size fitters). Layout is recomputed for every
// enabled controller once a frame, before the pointer is handled and before drawing, rather than
// tracked by dirty marks: setting a rectangle to the size it already has changes nothing, so a
// layout that did not change rebuilds no graphic.
class LayoutRebuilder {
public:
    // Controllers register while enabled.
    static void Register(Component& controller);
    static void Unregister(Component& controller);

    // Lays out every tree of controllers: the whole horizontal pass, then the vertical one (a
    // text's height depends on its width), parents before children, a fitter before a group on
    // the same object.
    static void RebuildAll();
    // Lays out at once the tree that `rect` belongs to.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine
