/*
 * Stacks a board, a dimming backdrop and a dialog on one layer, renders them headless and checks
 * both a localized text and the pixels of the saved picture. The builders make templates from the
 * small helpers at the top, and the test registers them by path before the layer opens them. Texts
 * come either from the loaded tables or as literals. The tables have to be in place before a
 * template is built, and a few frames have to pass before texts and picture are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/localization/TextHelper.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextTables.h"
#include "tests/ui/stack/StackScreens.h"
#include "ui/stack/UIMod.h"

using namespace engine;
using framework::localization::LString;
using ui_test::AddRect;

namespace {

using Layer = stack_test::TestLayer;

Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Takes 0xRRGGBB and scales each byte to 0..1: 0x3B82C4 gives 59, 130 and 196, or about 0.23,
    // 0.51 and 0.77. Alpha is separate, and bits above the lower 24 are ignored.
    return {static_cast<float>((rgb >> 16) & 255) / 255, static_cast<float>((rgb >> 8) & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
}

// A full-screen UI rectangle.
RectTransform* FullScreen(const std::string& name) {
    auto* rect = RectTransform::Of(SceneObject::CreateWith<RectTransform>(name));
    // Anchors on opposite corners with a zero size delta make the rectangle exactly as large as
    // whatever parent it is later given.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

Image* Panel(RectTransform* rect, Color color) {
    auto* image = rect->sceneObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

// A label whose text is the table's text of key (through TextHelper), or `text` without a key.
Text* Label(RectTransform* parent, const char* name, Vector2 position, Vector2 size, int fontSize, Color color,
            std::string_view key, const std::string& text = {}) {
    RectTransform* rect = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = rect->sceneObject()->AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText(text);
    // Key owns its string, as the view passed in may not last. Without a key no helper is added,
    // so nothing replaces the literal text.
    if (!key.empty()) rect->sceneObject()->AddComponent<framework::localization::TextHelper>()->Key = std::string(key);
    return label;
}

// "UI/ShotBoard": the rules of the game over the whole screen.
SceneObject* BuildBoard() {
    RectTransform* board = FullScreen("Board");
    Panel(board, Hex(0x3B82C4));
    Label(board, "title", {0, 760}, {1000, 140}, 84, Color::White(), LString::ExplainDialog_title);
    const std::string_view items[][2] = {
        {LString::ExplainDialog_Layout_Item1_Name, LString::ExplainDialog_Layout_Item1_Explain},
        {LString::ExplainDialog_Layout_Item2_Name, LString::ExplainDialog_Layout_Item2_Explain},
        {LString::ExplainDialog_Layout_Item3_Name, LString::ExplainDialog_Layout_Item3_Explain},
        {LString::ExplainDialog_Layout_Item4_Name, LString::ExplainDialog_Layout_Item4_Explain}};
    // Names are placed at 520, 300, 80 and -140, each explanation 80 lower, which leaves the
    // bottom free for the version line.
    float y = 520;
    for (const auto& [name, explain] : items) {
        Label(board, "name", {0, y}, {1000, 80}, 56, Hex(0xFFE066), name);
        Label(board, "explain", {0, y - 80}, {1000, 70}, 40, Color::White(), explain);
        y -= 220;
    }
    Label(board, "version", {0, -860}, {1000, 80}, 40, Hex(0xDDEEFF), {}, "Brickfield v1.0 · Level 12 · x20");
    return board->sceneObject();
}

// "UI/ShotDim": the dimming backdrop of a dialog.
SceneObject* BuildDim() {
    RectTransform* dim = FullScreen("Dim");
    // Black at 0.55 lets 45% of what is below show through, so the board's blue of 196 drops to
    // about 88.
    Panel(dim, Hex(0x000000, 0.55f));
    return dim->sceneObject();
}

// "UI/ShotDialog": a card with a Chinese title, a two-line text and Latin text.
SceneObject* BuildDialog() {
    RectTransform* dialog = FullScreen("Dialog");
    RectTransform* card = AddRect(dialog, "card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {820, 760});
    Panel(card, Color::White());
    Label(card, "title", {0, 280}, {760, 120}, 72, Hex(0x2B2D42), LString::PauseDialog_dialogBG_title);
    Label(card, "signed", {0, 90}, {760, 200}, 48, Hex(0x2B2D42), LString::DailySignDialog_AlreadySign);
    Label(card, "score", {0, -90}, {760, 80}, 44, Hex(0x6C5CE7), {}, "Score 120 / Best 300");
    RectTransform* button = AddRect(card, "continue", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {460, 130});
    Panel(button, Hex(0x2ECC71));
    // This text is looked up once, while the template is being built, and carries no key, so a
    // later change of language does not reach it.
    Label(button, "text", {0, 0}, {440, 120}, 52, Color::White(), {},
          framework::localization::LocalizedUtil::T(LString::UNLOCK, {15}));
    return dialog->sceneObject();
}

// The cast keeps the lowest byte after the shift. With red in the top byte, 24 selects red and 8
// blue: 0x3B82C4FF shifted by 8 ends in 0xC4.
std::uint8_t Channel(std::uint32_t rgba, int shift) { return static_cast<std::uint8_t>(rgba >> shift); }

}  // namespace

// Two screens stacked on the layer in Chinese, with Latin text, drawn headless. With
// BRICKFIELD_UI_GALLERY_DIR set the picture is kept there to be looked at.
TEST(StackScreenshotTest, TwoStackedScreensWithChineseAndLatinText) {
    auto display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
    ASSERT_TRUE(display);
    // Declared before the scene, so the tables are there when the builders run and until the scene
    // is gone.
    testing_support::TextTables texts(framework::localization::LanguageEnum::zh);
    ui_test::UiScene scene;
    Resources::RegisterTemplate("UI/ShotBoard", BuildBoard);
    Resources::RegisterTemplate("UI/ShotDim", BuildDim);
    Resources::RegisterTemplate("UI/ShotDialog", BuildDialog);
    RenderSystem render(*display);
    scene.test.engine().AddSystem(render);
    Layer* layer = scene.root()->sceneObject()->AddComponent<Layer>();
    layer->Cover({"UI/ShotBoard"}, false, {});
    // Both paths open as one group in the order given, so Items[0] is the backdrop and Items[1]
    // the dialog above it.
    const auto dialog = layer->Overlay({"UI/ShotDim", "UI/ShotDialog"}, {});
    scene.test.StepFrames(3);
    // The first Text found in the dialog is the card's title, which starts out empty and gets its
    // text through the helper.
    EXPECT_EQ(dialog->Items[1].Instance->GetComponentInChildren<Text>()->text(), "暂停");

    testing_support::TempDir dir;
    const char* keep = std::getenv("BRICKFIELD_UI_GALLERY_DIR");
    // An unset variable and an empty one both lead to the temporary folder, which lasts until the
    // end of the test.
    const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : dir.Path();
    const std::string path = (folder / "ui-stack.png").string();
    ASSERT_TRUE(render.SaveScreenshot(path));
    // The scene's engine outlives render, so the system is detached before render is destroyed.
    scene.test.engine().RemoveSystem(render);

    // Read back from the file, so saving is checked along with drawing.
    const auto frame = Texture::LoadPng(path);
    ASSERT_TRUE(frame);
    // A point near the corner lies outside the card. Undimmed, the board's blue of 196 would fail
    // the limit of 128.
    const std::uint32_t dimmedBoard = frame->PixelAt(20, 20);
    EXPECT_LT(Channel(dimmedBoard, 8), 0x80);  // the blue board under the backdrop
    EXPECT_GT(Channel(dimmedBoard, 8), Channel(dimmedBoard, 24));
    const std::uint32_t card = frame->PixelAt(100, 480);
    EXPECT_GT(Channel(card, 24), 230);  // the white card above the backdrop
    // The title's red is 43 and the card's 255, so 128 separates them. The loop covers 200 * 40 =
    // 8000 pixels, and a title without glyphs would count none.
    int titleInk = 0;  // dark pixels of the title over the card
    for (int x = 170; x < 370; ++x)
        for (int y = 310; y < 350; ++y) titleInk += Channel(frame->PixelAt(x, y), 24) < 128;
    EXPECT_GT(titleInk, 100);
}
