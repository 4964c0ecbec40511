/*
 * Tests greying out a button by rendering frames headlessly and reading single pixels, together
 * with the state of the button and its images. The fixture builds a red button with an orange icon
 * and counts clicks, and each test then calls UIGrey on them. Pixels are read after stepping
 * frames, so that the picture shows the change.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/ui/support/Screenshot.h"
#include "ui/effects/UIGrey.h"

using namespace engine;
using namespace ui;
using ui_test::Blue;
using ui_test::Green;
using ui_test::Red;

namespace {

// A red button with an orange icon in the middle of a headless 540 × 960 frame.
struct UIGreyTest : ::testing::Test {
    // Declared before the render system that refers to it, so it is destroyed after it.
    std::unique_ptr<Display> display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
    ui_test::UiScene scene;
    RenderSystem render{*display};
    Button* button = nullptr;
    Image* icon = nullptr;
    int clicks = 0;

    UIGreyTest() {
        scene.test.engine().AddSystem(render);
        RectTransform* rect = ui_test::AddRect(scene.root(), "button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0, 0}, {600, 240});
        rect->sceneObject()->AddComponent<Image>()->SetColor(Color::Red());
        button = rect->sceneObject()->AddComponent<Button>();
        // Without a transition the button does not tint itself when disabled, so a colour change
        // in the picture comes from the greying.
        button->SetTransition(Selectable::Transition::None);
        button->AddClickListener([this] { ++clicks; });
        RectTransform* iconRect =
            ui_test::AddRect(rect, "icon", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {120, 0}, {120, 120});
        icon = iconRect->sceneObject()->AddComponent<Image>();
        icon->SetColor(Color(1, 0.6f, 0, 1));
    }
    // The scene's engine outlives the render system, so it has to let go of it here.
    ~UIGreyTest() override { scene.test.engine().RemoveSystem(render); }

    std::uint32_t Pixel(const std::string& shot, int x, int y) {
        auto frame = ui_test::Screenshot(render, shot);
        // A failed screenshot reads as 0, black and transparent, which the brightness checks on
        // red reject.
        return frame ? frame->PixelAt(x, y) : 0;
    }
};

bool IsGreyPixel(std::uint32_t p) {
    // Small differences from rounding are tolerated. The lower limit on red keeps black, whose
    // channels are equal too, from passing as grey.
    return std::abs(Red(p) - Green(p)) <= 2 && std::abs(Green(p) - Blue(p)) <= 2 && Red(p) > 20;
}

}  // namespace

TEST_F(UIGreyTest, DisablingAButtonGreysItsImagesAndStopsItsClicks) {
    scene.test.StepFrames(2);
    // 60 pixels right of the frame's centre at 270 lies on the button, away from the icon on its
    // left.
    const std::uint32_t before = Pixel("button.png", 270 + 60, 480);
    EXPECT_GT(Red(before), 200);
    EXPECT_LT(Green(before), 40);

    UIGrey::SetBtnDisableGrey(*button, false);
    scene.test.StepFrames(2);
    EXPECT_TRUE(IsGreyPixel(Pixel("button-grey.png", 270 + 60, 480)));
    // If two canvas units make a pixel, the icon's centre is at 270 - 300 / 2 + 120 / 2 = 180.
    EXPECT_TRUE(IsGreyPixel(Pixel("button-grey.png", 180, 480)));  // the icon too
    EXPECT_TRUE(UIGrey::IsGrey(*icon));
    EXPECT_FALSE(button->interactable());
    scene.Click(scene.ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 0);

    UIGrey::SetBtnDisableGrey(*button, true);
    scene.test.StepFrames(2);
    // The colour must return exactly, so no trace of the grey state may remain.
    EXPECT_EQ(Pixel("button-again.png", 270 + 60, 480), before);
    scene.Click(scene.ScreenOf({0, 0}));
    // The total is one, so the click on the disabled button was dropped and not delivered later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIGreyTest, AnInactiveImageStaysAsItIsAndALabelColourIsApplied) {
    // Hidden before the greying, because the button call passes over inactive images.
    icon->sceneObject()->SetActive(false);
    auto* label = ui_test::AddRect(RectTransform::Of(button), "label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                      ->sceneObject()
                      ->AddComponent<Text>();
    // No frame is stepped in this test: the grey state and the label's colour have to be set by
    // the time the call returns.
    UIGrey::SetBtnDisableGrey(*button, false, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(UIGrey::IsGrey(*icon));
    EXPECT_TRUE(UIGrey::IsGrey(*button->GetComponent<Image>()));
    EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1));
    // Called directly, the greying works on an inactive image too; the button call is what leaves
    // such images out.
    UIGrey::SetGreyMaterail(*icon, true);
    EXPECT_TRUE(UIGrey::IsGrey(*icon));
}
