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

// The desktop host's screens in the program's window, drawn with the engine's UI over
// everything else: the full-screen advert card (a close button; a rewarded video counts as
// watched once its countdown has run out), the local store dialog (approve or cancel) and the
// quit confirmation (quit or stay).
// Countdowns run on real time, so a paused game does not stop them.
class DesktopScreens {
public:
    static constexpr float kRewardSeconds = 3;

    // Opens the card; false when one is already open. onClose(watched) runs when it closes.
    bool ShowAdvert(const std::string& placement, bool rewarded, std::function<void(bool watched)> onClose);
    // Opens the store dialog; false when one is already open. onAnswer(approved) runs on a choice.
    bool ShowStore(const std::string& product, const std::string& price, std::function<void(bool approved)> onAnswer);
    // Opens the quit confirmation; false when one is already open. onAnswer(quit) runs on a choice.
    bool ShowQuit(std::function<void(bool quit)> onAnswer);
    // Closes an open quit confirmation as "stay"; false when none is open.
    bool DismissQuit();

    [[nodiscard]] bool advertOpen() const { return static_cast<bool>(advert_); }
    [[nodiscard]] bool storeOpen() const { return static_cast<bool>(store_.screen); }
    [[nodiscard]] bool quitOpen() const { return static_cast<bool>(quit_.screen); }
    // The buttons, for driving the screens; none while closed.
    [[nodiscard]] engine::Button* closeButton() const { return close_.Get(); }
    [[nodiscard]] engine::Button* approveButton() const { return store_.yes.Get(); }
    [[nodiscard]] engine::Button* cancelButton() const { return store_.no.Get(); }
    [[nodiscard]] engine::Button* quitButton() const { return quit_.yes.Get(); }
    [[nodiscard]] engine::Button* stayButton() const { return quit_.no.Get(); }
    // Screen pixels of a button's centre.
    [[nodiscard]] static engine::Vector2 ScreenPointOf(const engine::Button& button);

    // Advances the countdown; called every frame.
    void Update();
    // Forgets screens of an engine that has gone.
    void Reset();

private:
    // A card with a title, two lines and a yes and a no button; answer runs once on a choice.
    struct Choice {
        engine::Ref<engine::SceneObject> screen;
        engine::Ref<engine::Button> yes;
        engine::Ref<engine::Button> no;
        std::function<void(bool)> answer;
    };
    struct ChoiceTexts {
        const char* name;
        std::string title, line, subline, yes, no;
    };
    static bool ShowChoice(Choice& choice, const ChoiceTexts& texts, std::function<void(bool)> answer);
    static void Answer(Choice& choice, bool value);
    void CloseAdvert();

    engine::Ref<engine::SceneObject> advert_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_;
    std::function<void(bool)> onAdvertClose_;
    bool rewarded_ = false;
    double rewardAt_ = 0;  // real seconds

    Choice store_;
    Choice quit_;
};
