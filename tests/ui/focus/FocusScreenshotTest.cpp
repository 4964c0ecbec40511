/*
 * Builds a four-button menu on a headless display, walks it with key presses and checks the
 * outcome in the pixels of a captured frame. The scene owns the engine and the input, and the
 * render system is attached to that engine for as long as the fixture lives. The test settles the
 * scene first so that a button holds the focus, then moves, confirms and gives the pointer time to
 * arrive before it takes the picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "tests/ui/focus/FocusScene.h"
#include "tests/ui/support/Screenshot.h"
#include "ui/focus/FocusFinger.h"

using engine::Color;
using engine::KeyCode;
using engine::Vector2;

namespace {

// A menu of four mode buttons in two rows with a pointer that follows the focus, headless on
// 540 × 960, driven by the remote's keys.
struct MenuShot {
    // Declared before render, which is constructed from *display and, as members go in reverse
    // order, is destroyed before it.
    std::unique_ptr<engine::Display> display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    focus_test::FocusScene scene;
    engine::RenderSystem render{*display};
    engine::Text* status = nullptr;

    MenuShot() {
        scene.test.engine().AddSystem(render);
        ui::focus::FocusRoot* menu = scene.AddRoot("MainMenu");
        menu->sceneObject()->AddComponent<engine::Image>()->SetColor({0.09f, 0.11f, 0.2f, 1});
        Label(menu->transform(), "title", {0, 650}, {900, 160}, 110, "Brickfield");
        status = Label(menu->transform(), "status", {0, -650}, {900, 100}, 56, "");
        const std::pair<const char*, Vector2> modes[] = {
            {"Classic", {-230, 150}}, {"Gravity", {230, 150}}, {"Levels", {-230, -150}}, {"Hundred", {230, -150}}};
        for (auto [name, at] : modes) {
            ui::focus::FocusItem* item = scene.AddButton(menu, name, at, nullptr, {400, 220});
            item->GetComponent<engine::Image>()->SetColor({0.23f, 0.51f, 0.77f, 1});
            Label(item->transform(), "label", {0, 0}, {400, 220}, 64, name);
            // The listener reaches status through this at click time, so the fixture must stay at
            // its address. The name is copied into a string that the listener owns.
            item->GetComponent<engine::Button>()->AddClickListener(
                [this, name = std::string(name)] { status->SetText(name + " pressed"); });
        }
        engine::RectTransform* pointer =
            ui_test::AddRect(scene.root(), "Finger", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {90, 90});
        auto* image = pointer->sceneObject()->AddComponent<engine::Image>();
        image->SetColor({1, 0.8f, 0.26f, 1});
        image->SetRaycastTarget(false);
        pointer->sceneObject()->AddComponent<FocusFinger>()->traContent = pointer;
    }
    // The scene's engine outlives render, so the system has to be detached here, before the
    // members are destroyed.
    ~MenuShot() { scene.test.engine().RemoveSystem(render); }

    engine::Text* Label(engine::Transform* parent, const char* name, Vector2 at, Vector2 size, int fontSize,
                        const std::string& text) {
        engine::RectTransform* rect = ui_test::AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        auto* label = rect->sceneObject()->AddComponent<engine::Text>();
        label->SetFontSize(fontSize);
        label->SetColor(Color::White());
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
        label->SetText(text);
        return label;
    }
    // The frame's pixel at a canvas point.
    std::uint32_t PixelAt(const engine::Texture& frame, Vector2 canvasPoint) const {
        const Vector2 screen = scene.ScreenOf(canvasPoint);
        // Screen y and the frame's rows run in opposite directions: on a 960-high frame, screen y
        // 0 reads row 959.
        return frame.PixelAt(static_cast<int>(screen.x), frame.height() - 1 - static_cast<int>(screen.y));
    }
};

TEST(FocusScreenshot, TheRemoteWalksTheMenuAndThePointerFollows) {
    MenuShot shot;
    shot.scene.Settle();
    ASSERT_EQ(shot.scene.Focused(), "Classic");
    // The path is Classic, Gravity, Hundred, Levels, so each key has to change the focus for the
    // walk to end on Levels.
    for (KeyCode key : {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow}) shot.scene.Key(key);
    ASSERT_EQ(shot.scene.Focused(), "Levels");
    shot.scene.test.StepSeconds(0.7);  // the pointer's glide
    shot.scene.Key(KeyCode::Return);
    EXPECT_EQ(shot.status->text(), "Levels pressed");

    const auto frame = ui_test::Screenshot(shot.render, "focus-menu.png");
    ASSERT_TRUE(frame);
    // The pointer's colour is about 255 red and 66 blue, the button's about 59 and 196. The blue
    // limit also rules out the white label, whose blue is 255.
    const std::uint32_t atLevels = shot.PixelAt(*frame, {-230, -150});
    EXPECT_GT(ui_test::Red(atLevels), 200) << "the pointer sits on Levels";
    EXPECT_LT(ui_test::Blue(atLevels), 120);
    // x = -80 is 50 inside the button's right edge at -30 and well to the side of the centred
    // label.
    const std::uint32_t atClassic = shot.PixelAt(*frame, {-230 + 150, 150});
    EXPECT_GT(ui_test::Blue(atClassic), 150) << "the Classic button without the pointer";
}

}  // namespace
