#pragma once

#include <functional>

#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that reports clicks while it is interactable.
//
//   button->AddClickListener([] { Debug::Log("pressed"); });
class Button final : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other);

    int AddClickListener(std::function<void()> listener);
    void RemoveClickListener(int id);
    void RemoveAllClickListeners() { listeners_.Clear(); }
    // Clicks it as the pointer would (nothing when it is not interactable).
    void Press();

    void OnPointerClick(PointerEventData& event) override;

private:
    ListenerList<> listeners_;
};

}  // namespace engine
