/*
 * Builds the host's advert, store and quit screens in code and reports how each was closed through
 * a one-shot function taking a bool. Each kind can be open once at a time, and its screen
 * reference serves as the open flag. Store and quit share ShowChoice and Answer, while the advert
 * has its own countdown, refreshed by Update. Every normal close goes through Close, which clears
 * the state before running the answer; Reset only forgets the state.
 */
#include "client/native/desktop/DesktopScreens.h"

#include <cmath>
#include <utility>

#include "client/screenkit/ScreenKit.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusRoot.h"

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Far from the playfield, so the screens' own camera sees nothing but them.
constexpr float kScreensX = 10000;
constexpr int kSortingOrder = 1000;
// Above every screen of the game: the remote stays on the host's screen while it is open.
constexpr int kFocusPriority = 1000;

const Color kInk{0.95f, 0.96f, 1.0f, 1};
const Color kMuted{0.62f, 0.66f, 0.78f, 1};
const Color kAccent{0.42f, 0.36f, 0.91f, 1};
const Color kGreen{0.18f, 0.72f, 0.44f, 1};
const Color kGrey{0.36f, 0.38f, 0.46f, 1};

using screen_kit::Fill;
using screen_kit::Label;

// The one anchor serves as both minimum and maximum, so the button keeps its given size, while the
// label stretches over all of it. The caller still has to add a click listener.
engine::Button* MakeButton(engine::Transform* parent, const char* name, const std::string& caption, Vector2 anchor,
                           Vector2 position, Vector2 size, Color color) {
    RectTransform* rect = screen_kit::Rect(parent, name, anchor, anchor, position, size);
    Fill(rect, color);
    Label(screen_kit::Rect(rect, "label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), caption, 56, kInk);
    // MakeCancelButton looks this component up and uses it without a null test, so it must be
    // added here.
    rect->sceneObject()->AddComponent<ui::focus::FocusItem>();
    return rect->sceneObject()->AddComponent<engine::Button>();
}

// The back key's button of a screen; it takes the first focus, so OK at once pays or quits nothing.
engine::Button* MakeCancelButton(engine::Transform* parent, const char* name, const std::string& caption,
                                 Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    engine::Button* button = MakeButton(parent, name, caption, anchor, position, size, color);
    button->sceneObject()->AddComponent<ui::focus::FocusCancelItem>();
    button->sceneObject()->GetComponent<ui::focus::FocusItem>()->ForceFirstFocus = true;
    return button;
}

// A kept root with its own overlay camera and a full-screen canvas; returns the canvas transform.
engine::Transform* MakeScreen(const char* name, engine::Ref<engine::SceneObject>& holder) {
    // The holder is set here, before the caller fills the canvas, so from then on the screen
    // counts as open.
    engine::SceneObject* root = engine::SceneObject::Create(name);
    engine::DontDestroyOnLoad(root);
    // The camera, event system and canvas are attached without keeping their world positions, so
    // they move out here with the root.
    root->transform()->SetPosition({kScreensX, 0, 0});
    holder = root;

    engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->transform()->SetParent(root->transform(), false);
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    // Keeps the picture already drawn, which is why the game shows through the half-transparent
    // backdrop of a choice screen.
    camera->SetClearsBackground(false);
    camera->SetDepth(100);

    // Clicks need an event system, but a second one beside the game's would compete with it. One
    // made here is a child of the root and goes away with the screen.
    if (!engine::EventSystem::current()) {
        engine::SceneObject* events = engine::SceneObject::Create("EventSystem");
        events->transform()->SetParent(root->transform(), false);
        events->AddComponent<engine::EventSystem>();
    }

    engine::SceneObject* canvasObject = engine::SceneObject::CreateWith<RectTransform>("Canvas");
    canvasObject->transform()->SetParent(root->transform(), false);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(kSortingOrder);
    canvasObject->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    canvasObject->AddComponent<ui::focus::FocusRoot>()->PriorityLevel = kFocusPriority;
    return canvasObject->transform();
}

// Destroys a screen, then runs its one-shot answer (which may open the next screen).
void Close(engine::Ref<engine::SceneObject>& screen, std::function<void(bool)>& answer, bool value) {
    // The reference is cleared by hand, so the screen counts as closed before the answer runs.
    engine::Destroy(screen.Get());
    screen = nullptr;
    // The function is moved out and the member emptied before the call. The answer may open the
    // same kind of screen again, and clearing the member afterwards would wipe out the new
    // screen's answer.
    auto once = std::move(answer);
    answer = nullptr;
    if (once) once(value);
}

}  // namespace

// Returns false when an advert is already open; onClose is then never called, so the caller has to
// deal with that case itself. Otherwise onClose gets true if the advert counts as watched.
bool DesktopScreens::ShowAdvert(const std::string& placement, bool rewarded, std::function<void(bool)> onClose) {
    if (advert_) return false;
    engine::Transform* canvas = MakeScreen("DesktopAdvert", advert_);
    Fill(screen_kit::Rect(canvas, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0}), {0.07f, 0.08f, 0.13f, 1});
    Label(screen_kit::Rect(canvas, "Kind", {0.5f, 1}, {0.5f, 1}, {0, -360}, {900, 120}), rewarded ? "Rewarded video" : "Advert",
          72, kInk);
    RectTransform* poster = screen_kit::Rect(canvas, "Poster", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {820, 620});
    Fill(poster, kAccent);
    Label(screen_kit::Rect(poster, "Text", {0, 0}, {1, 1}, {0, 0}, {-60, -60}), "Desktop advert", 80, kInk);
    if (!placement.empty())
        Label(screen_kit::Rect(canvas, "Placement", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -320}, {900, 80}), "Placement: " + placement,
              44, kMuted);
    countdown_ = Label(screen_kit::Rect(canvas, "Countdown", {0.5f, 0}, {0.5f, 0}, {0, 420}, {900, 100}), "", 52, kMuted);
    close_ = MakeCancelButton(canvas, "Close", "X", {1, 1}, {-120, -120}, {150, 150}, kGrey);
    close_->AddClickListener([this] { CloseAdvert(); });

    rewarded_ = rewarded;
    // Taken from real time, so pausing or slowing game time does not hold back the reward.
    rewardAt_ = engine::Time::realtimeSinceStartup() + (rewarded ? kRewardSeconds : 0);
    onAdvertClose_ = std::move(onClose);
    // Fills the empty countdown text at once instead of a frame later. It reads rewarded_ and
    // rewardAt_, so both must be set before it.
    Update();
    return true;
}

// The listeners keep a reference to the choice, so it must outlive its screen; store_ and quit_
// do, being members. When the choice is already open, the result is false and the new answer is
// dropped uncalled.
bool DesktopScreens::ShowChoice(Choice& choice, const ChoiceTexts& texts, std::function<void(bool)> answer) {
    if (choice.screen) return false;
    engine::Transform* canvas = MakeScreen(texts.name, choice.screen);
    Fill(screen_kit::Rect(canvas, "Dim", {0, 0}, {1, 1}, {0, 0}, {0, 0}), {0, 0, 0, 0.6f});
    RectTransform* card = screen_kit::Rect(canvas, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {880, 760});
    Fill(card, {0.13f, 0.14f, 0.21f, 1});
    Label(screen_kit::Rect(card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -90}, {800, 100}), texts.title, 64, kInk);
    Label(screen_kit::Rect(card, "Line", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {800, 90}), texts.line, 52, kInk);
    Label(screen_kit::Rect(card, "Subline", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {800, 80}), texts.subline, 48, kMuted);
    // The two buttons sit 400 apart and are 340 wide, which leaves a gap of 60 between them.
    choice.yes = MakeButton(card, "Yes", texts.yes, {0.5f, 0}, {-200, 130}, {340, 130}, kGreen);
    choice.no = MakeCancelButton(card, "No", texts.no, {0.5f, 0}, {200, 130}, {340, 130}, kGrey);
    choice.yes->AddClickListener([&choice] { Answer(choice, true); });
    choice.no->AddClickListener([&choice] { Answer(choice, false); });
    choice.answer = std::move(answer);
    return true;
}

// The test makes a second click or a late dismissal harmless once the screen has closed.
void DesktopScreens::Answer(Choice& choice, bool value) {
    if (choice.screen) Close(choice.screen, choice.answer, value);
}

// The product is the main line of the card and the price the muted line below it. The answer gets
// true for "Pay" and false for "Cancel".
bool DesktopScreens::ShowStore(const std::string& product, const std::string& price,
                               std::function<void(bool)> onAnswer) {
    return ShowChoice(store_, {"DesktopStore", "Local store", product, price, "Pay", "Cancel"}, std::move(onAnswer));
}

bool DesktopScreens::ShowQuit(std::function<void(bool)> onAnswer) {
    return ShowChoice(quit_, {"DesktopQuit", "Quit the game?", "Your progress is saved.", "", "Quit", "Stay"},
                      std::move(onAnswer));
}

// Has the same effect as pressing "Stay": the waiting answer runs with false. The result tells the
// caller whether a quit screen was open.
bool DesktopScreens::DismissQuit() {
    if (!quit_.screen) return false;
    Answer(quit_, false);
    return true;
}

// Turns the centre of the button from local to world and then to screen coordinates.
Vector2 DesktopScreens::ScreenPointOf(const engine::Button& button) {
    // Layout must be current first, or a button created in this frame could still have an outdated
    // rectangle.
    engine::Canvas::ForceUpdateCanvases();
    const RectTransform* rect = RectTransform::Of(&button);
    const engine::Rect area = rect->rect();
    const engine::Vector3 centre = rect->TransformPoint({area.center().x, area.center().y, 0});
    return button.sceneObject()->GetComponentInParent<engine::Canvas>()->rootCanvas()->WorldToScreenPoint(centre);
}

// Testing advert_ first keeps a countdown_ left from a closed advert from being used.
void DesktopScreens::Update() {
    if (!advert_ || !countdown_) return;
    if (!rewarded_) {
        countdown_->SetText("");
        return;
    }
    const double left = rewardAt_ - engine::Time::realtimeSinceStartup();
    // Rounding up means 2.3 s left reads "3 s" and 0.2 s reads "1 s", so "0 s" never appears
    // before the reward is earned.
    countdown_->SetText(left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                 : "Reward earned: close the advert");
}

void DesktopScreens::CloseAdvert() {
    if (!advert_) return;
    // A plain advert always counts as watched. A rewarded one needs its full time: with a reward
    // due at 35.0 s, closing at 33.0 gives false and at 35.0 gives true. That matches the text,
    // which changes once no time is left.
    const bool watched = !rewarded_ || engine::Time::realtimeSinceStartup() >= rewardAt_;
    Close(advert_, onAdvertClose_, watched);
}

// Called when the host makes a new pump. It destroys nothing and calls no answers, it only lets go
// of them, so every kind of screen can be opened again.
void DesktopScreens::Reset() {
    advert_ = nullptr;
    onAdvertClose_ = nullptr;
    store_ = Choice{};
    quit_ = Choice{};
}
