#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "ui/stack/ShowArgs.h"
#include "ui/stack/UIGroup.h"
#include "ui/stack/UIPage.h"
#include "ui/stack/UIPool.h"

namespace ui {

// The screen stack: pages of groups of screens. The top page is the visible one; overlay puts a
// group on it, cover hides it under a new page, back closes the top group. With a canvas per
// instance the visible screens of the top page draw in order, CanvasSortOffset apart, above the
// stack's own canvas. Every hook runs inside the operation that causes it. Main thread only.
//
//   auto group = stack->Overlay({alphaBg, dialog}, {12, 45.0f, std::string("text")});
//   stack->Back(true);
class UIStack : public UIPool {
public:
    bool CreateGroupSceneObject = true;  // each group gets a holder object under the stack
    bool CreateCanvasPerObject = true;   // each instance gets a canvas and a raycaster, sorted
    int CanvasSortOffset = 20;           // sorting orders between two visible instances
    engine::Ref<engine::Canvas> ThisCanvas;  // the stack's own canvas, found when it wakes
    std::vector<UIPage> Pages;               // the last is on top

    UIStack() = default;
    UIStack(const UIStack& other);

    void Awake() override;

    // The templates as one group on top of the current page (a first page when there is none).
    std::shared_ptr<UIGroup> Overlay(const std::vector<const engine::SceneObject*>& templates, const ShowArgs& args);
    // The current page paused and hidden, the templates as the first group of a new page.
    // destroyBefore has no effect.
    std::shared_ptr<UIGroup> Cover(const std::vector<const engine::SceneObject*>& templates, bool destroyBefore,
                                   const ShowArgs& args);
    // Closes the top group, destroying its instances instead of parking them when asked.
    virtual void Back(bool destroy);
    // Closes groups until group is on top; a group not on the stack closes every screen.
    void BackTo(const std::shared_ptr<UIGroup>& group, bool destroy);
    // Sorting orders of the top page's active instances (counted from order 0 of the default
    // layer when the stack's object has no canvas).
    void UpdateCanvasOrder();
    // A spawned instance of templ under parent, with its canvas when the stack makes them.
    UIItem TemplateToUIItem(const engine::SceneObject* templ, engine::Transform* parent);
    // Called for every new group once its items are made.
    virtual void OnUIGroupCreated(UIGroup& group) { (void)group; }

    [[nodiscard]] bool IsEmpty() const { return Pages.empty(); }

private:
    // Removes the top page's last group and closes it; pops the page when it is left empty.
    // Returns whether the page was popped.
    bool CloseTopGroup(bool destroy);
};

}  // namespace ui
