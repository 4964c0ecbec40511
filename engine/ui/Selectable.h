#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The colours of a selectable's target graphic by state, multiplied into its colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // real seconds
};

// Base of the widgets: whether it reacts (its own switch and the canvas groups above), its state
// under the pointer (normal, highlighted, pressed, selected, disabled) and the colour transition
// of its target graphic.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Its own switch and every canvas group above allow it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    [[nodiscard]] Transition transition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    [[nodiscard]] const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    [[nodiscard]] State currentState() const;
    // Makes it the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }
    void Awake() override;
    void OnDisable() override;
    void Update() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    [[nodiscard]] bool isPointerInside() const { return inside_; }
    [[nodiscard]] bool isPointerDown() const { return down_; }

private:
    [[nodiscard]] Color TargetTint() const;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool inside_ = false;
    bool down_ = false;
    bool selected_ = false;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0;
};

}  // namespace engine
