#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Canvas;
class SceneObject;
class Text;
}  // namespace engine

// The desktop host's two screens in the program's window, drawn with the engine's UI over
// everything else: the full-screen advert card (a close button; a rewarded video counts as
// watched once its countdown has run out) and the local store dialog (approve or cancel).
// Countdowns run on real time, so a paused game does not stop them.
class DesktopScreens {
public:
    static constexpr float kRewardSeconds = 3;

    // Opens the card; false when one is already open. onClose(watched) runs when it closes.
    bool ShowAdvert(const std::string& placement, bool rewarded, std::function<void(bool watched)> onClose);
    // Opens the store dialog; false when one is already open. onAnswer(approved) runs on a choice.
    bool ShowStore(const std::string& product, const std::string& price, std::function<void(bool approved)> onAnswer);

    [[nodiscard]] bool advertOpen() const { return static_cast<bool>(advert_); }
    [[nodiscard]] bool storeOpen() const { return static_cast<bool>(store_); }
    // The buttons, for driving the screens; none while closed.
    [[nodiscard]] engine::Button* closeButton() const { return close_.Get(); }
    [[nodiscard]] engine::Button* approveButton() const { return approve_.Get(); }
    [[nodiscard]] engine::Button* cancelButton() const { return cancel_.Get(); }
    // Screen pixels of a button's centre.
    [[nodiscard]] static engine::Vector2 ScreenPointOf(const engine::Button& button);

    // Advances the countdown; called every frame.
    void Update();
    // Forgets screens of an engine that has gone.
    void Reset();

private:
    void CloseAdvert();
    void AnswerStore(bool approved);

    engine::Ref<engine::SceneObject> advert_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_;
    std::function<void(bool)> onAdvertClose_;
    bool rewarded_ = false;
    double rewardAt_ = 0;  // real seconds

    engine::Ref<engine::SceneObject> store_;
    engine::Ref<engine::Button> approve_;
    engine::Ref<engine::Button> cancel_;
    std::function<void(bool)> onStoreAnswer_;
};
