/*
 * Drives the cipher panels through their public fields: a test fills toEncry, calls Encry and then
 * Decry, and reads the outcome from decrypted and from the captured log. The log may hold cipher
 * text and fixed messages, but not the plain text, the key or the IV. The last test runs the same
 * panels inside a headless engine and judges them by the pixels of a screenshot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "foundation/base/ShowFPS.h"
#include "foundation/panels/AESTest.h"
#include "foundation/panels/DESTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/ui/support/Screenshot.h"

using namespace engine;
using namespace foundation;

namespace {

// A JSON object, so deciphering it must not raise the "not a JSON object" warning; its word coins
// is what the log is searched for.
constexpr const char* kSecret = R"({"coins":1234})";

// No line of the log holds the text.
bool Unlogged(const testing_support::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines()) {
        if (line.message.find(text) != std::string::npos) return false;
    }
    return true;
}

}  // namespace

TEST(CipherPanelTest, AesRoundTripShowsTheDecipheredTextOnlyInItsField) {
    testing_support::TestEngine test;
    testing_support::LogCapture log;
    auto* panel = SceneObject::Create("aes")->AddComponent<AESTest>();
    panel->toEncry = kSecret;
    panel->Encry();
    EXPECT_FALSE(panel->toDecry.empty());
    EXPECT_TRUE(log.Contains("AESTest Encry: "));
    EXPECT_TRUE(log.Contains(panel->toDecry));  // the cipher text may be logged
    // With the input gone, the text that Decry shows can only have come from the cipher text.
    panel->toEncry.clear();
    panel->Decry();
    EXPECT_EQ(panel->decrypted, kSecret);
    EXPECT_TRUE(log.Contains("AESTest Decry: "));
    EXPECT_TRUE(Unlogged(log, "coins"));
    EXPECT_FALSE(log.Contains("not a JSON object", LogLevel::Warning));
}

TEST(CipherPanelTest, DesUsesItsOwnKeyAndReportsABadOneWithoutTheValues) {
    testing_support::TestEngine test;
    testing_support::LogCapture log;
    auto* panel = SceneObject::Create("des")->AddComponent<DESTest>();
    // DES takes a key and an IV of eight bytes each.
    panel->key = "k3y0f8ch";
    panel->iv = "1v0f8chr";
    panel->toEncry = kSecret;
    panel->Encry();
    panel->Decry();
    EXPECT_EQ(panel->decrypted, kSecret);
    EXPECT_TRUE(Unlogged(log, "coins"));

    // Five bytes are refused. The earlier pass left decrypted filled, so the empty check below
    // proves that a failure also clears the old result.
    panel->key = "short";
    panel->Decry();
    EXPECT_TRUE(panel->decrypted.empty());
    EXPECT_TRUE(log.Contains("DESTest Decry failed", LogLevel::Error));
    EXPECT_TRUE(Unlogged(log, "k3y0f8ch"));
    EXPECT_TRUE(Unlogged(log, "1v0f8chr"));
}

// The developer panels as the panel layer draws them: the cipher panels and the frame counter.
TEST(CipherPanelTest, TheDeveloperPanelsDrawOverTheGame) {
    auto display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
    testing_support::TestEngine test;
    RenderSystem render(*display);
    InputSystem input;
    test.engine().AddSystem(input);
    test.engine().AddSystem(render);
    {
        // The inner scope destroys the layer while render, which it was built on, is still alive
        // and registered.
        ImGuiLayer layer(render);
        SceneObject::Create("Main Camera")->AddComponent<Camera>();
        SceneObject* panels = SceneObject::Create("DeveloperPanels");
        panels->AddComponent<ShowFPS>();
        auto* aes = panels->AddComponent<AESTest>();
        aes->toEncry = kSecret;
        aes->Encry();
        aes->Decry();
        panels->AddComponent<DESTest>()->key = "k3y0f8ch";
        test.StepFrames(20);
        auto frame = ui_test::Screenshot(render, "developer-panels.png");
        ASSERT_TRUE(frame);
        // Comparing two pixels avoids fixing theme colours: one point lies near the top left
        // corner, the other far down the right side of the 540 by 960 view.
        EXPECT_NE(frame->PixelAt(100, 60), frame->PixelAt(500, 500));  // a window over the empty view
    }
    // Both systems are locals declared after test and die before it, so they leave the engine
    // while they still exist.
    test.engine().RemoveSystem(render);
    test.engine().RemoveSystem(input);
}
