#include <gtest/gtest.h>

#include <imgui.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/imgui/IGuiPanel.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A window at (20, 20) with one button and a text field.
class CounterPanel : public Behaviour, public IGuiPanel {
public:
    void OnGUI() override {
        ImGui::SetNextWindowPos(ImVec2(20, 20));
        ImGui::SetNextWindowSize(ImVec2(300, 140));
        ImGui::Begin("Counter", nullptr, ImGuiWindowFlags_NoCollapse);
        if (ImGui::Button("Add", ImVec2(120, 40))) ++presses;
        ImGui::InputText("field", field, sizeof field);
        ImGui::End();
    }
    int presses = 0;
    char field[32] = "";
};

struct ImGuiLayerTest : ::testing::Test {
    testing_support::TestEngine test;
    std::unique_ptr<Display> display = Display::Create({.mode = DisplayMode::Headless, .width = 400, .height = 300});
    RenderSystem render{*display};
    InputSystem input;
    std::unique_ptr<ImGuiLayer> layer = std::make_unique<ImGuiLayer>(render);

    ImGuiLayerTest() {
        test.engine().AddSystem(input);
        test.engine().AddSystem(render);
        SceneObject::Create("Main Camera")->AddComponent<Camera>();
    }
    ~ImGuiLayerTest() override {
        layer.reset();
        test.engine().RemoveSystem(render);
        test.engine().RemoveSystem(input);
    }
    // A pixel of the last frame, top-left origin.
    std::uint32_t PixelAt(int x, int y) {
        testing_support::TempDir dir;
        const std::string path = (dir.Path() / "frame.png").string();
        EXPECT_TRUE(render.SaveScreenshot(path));
        return Texture::LoadPng(path)->PixelAt(x, y);
    }
    // Input counts from the bottom-left corner.
    void Click(float x, float y) {
        input.Inject(InputEvent::MouseMove(x, 300 - y));
        test.StepFrames(2);
        input.Inject(InputEvent::MouseDown(x, 300 - y));
        test.StepFrames(2);
        input.Inject(InputEvent::MouseUp(x, 300 - y));
        test.StepFrames(2);
    }
};

}  // namespace

TEST_F(ImGuiLayerTest, DrawsPanelsOverTheViewsAndTakesClicksAndText) {
    auto* panel = SceneObject::Create("panel")->AddComponent<CounterPanel>();
    test.StepFrames(3);
    EXPECT_NE(PixelAt(100, 100), PixelAt(380, 280));  // the window over the cleared view

    Click(40 + 20, 50 + 20);  // the button sits below the title bar, at the window's padding
    EXPECT_EQ(panel->presses, 1);

    Click(60, 100);  // the text field below the button
    layer->SubmitText("abc");
    test.StepFrames(2);
    EXPECT_STREQ(panel->field, "abc");

    panel->SetEnabled(false);
    test.StepFrames(2);
    EXPECT_EQ(PixelAt(100, 100), PixelAt(380, 280));  // nothing drawn without an enabled panel
}
