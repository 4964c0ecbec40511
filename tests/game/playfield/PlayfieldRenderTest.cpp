/*
 * Draws the playfield without a window and checks single pixels of the saved picture. Draw makes
 * the display, adds the render system, builds the scene, runs the test's own decoration, steps
 * some frames and reads the screenshot back. The tests then turn world positions into pixels and
 * compare colours, mostly one place against another, so small changes in shade don't matter.
 * Cells, effects and the light theme are checked this way, along with the empty grid.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectManager.h"
#include "game/run/Utils.h"
#include "tests/game/playfield/PlayfieldTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/TestEngine.h"

using engine::Vector3;

namespace {

struct Rgb {
    int r, g, b;
};

// The camera gives y upwards from the bottom while the picture's rows run down from the top, so y
// is turned over: in a frame 960 high, y 480 reads row 479. The point has to be in view, as
// nothing is clamped here.
Rgb PixelAtWorld(const engine::Texture& frame, Vector3 world) {
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    const std::uint32_t pixel =
        frame.PixelAt(static_cast<int>(screen.x), frame.height() - 1 - static_cast<int>(screen.y));
    // Red is in the highest byte; the lowest one is left out.
    return {static_cast<int>((pixel >> 24) & 255), static_cast<int>((pixel >> 16) & 255),
            static_cast<int>((pixel >> 8) & 255)};
}

// Draws the playfield of `mode` headless (540 × 960, 9:16, unless told) and reads the frame back.
// With BRICKFIELD_PLAYFIELD_SHOTS set to a folder, the frame is also kept there to be looked at.
class PlayfieldRender : public ::testing::Test {
protected:
    // Gives null when no display can be made, which the tests check before they read a pixel.
    std::shared_ptr<engine::Texture> Draw(GameType mode, const std::string& shotName, int width = 540,
                                          int height = 960, int frames = 2) {
        display_ = engine::Display::Create(
            {.mode = engine::DisplayMode::Headless, .width = width, .height = height});
        if (!display_) return nullptr;
        render_ = std::make_unique<engine::RenderSystem>(*display_);
        test_.engine().AddSystem(*render_);
        manager_ =
            playfield_test::BuildPlayfield(mode, static_cast<float>(width) / static_cast<float>(height));
        // Runs after the build, so manager_ and the grid are there to use, and before the frames,
        // so what it adds gets drawn.
        decorate_();
        test_.StepFrames(frames);
        const std::string path = (dir_ / (shotName + ".png")).string();
        EXPECT_TRUE(render_->SaveScreenshot(path));
        // The folder must exist, since copy_file throws if it can't write there.
        if (const char* keep = std::getenv("BRICKFIELD_PLAYFIELD_SHOTS"); keep && *keep)
            std::filesystem::copy_file(path, std::filesystem::path(keep) / (shotName + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return engine::Texture::LoadPng(path);
    }
    // Runs before the members are destroyed, so the engine lets go of the render system while it
    // still exists.
    void TearDown() override {
        if (render_) test_.engine().RemoveSystem(*render_);
    }

    testing_support::TestEngine test_;
    engine::TweenSystem tweens_{test_.engine()};  // the run starts on the first frame
    testing_support::LogCapture log_;
    testing_support::TempDir dir_;
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<engine::RenderSystem> render_;
    Game::GameManager* manager_ = nullptr;
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void()> decorate_ = [] {};
};

TEST_F(PlayfieldRender, EmptyClassicPlayfield) {
    const auto frame = Draw(GameType::Classic, "playfield-classic");
    ASSERT_TRUE(frame);
    const Vector3 launcher = manager_->player->transform()->position();
    const float floor = manager_->bottomWall->transform()->position().y;

    const Rgb ball = PixelAtWorld(*frame, launcher);
    EXPECT_GT(ball.r, 230) << "the launcher's ball is white";
    EXPECT_GT(ball.b, 230);
    // A view 10 units high on 960 rows has 96 pixels to a unit, so this is about 3 pixels below
    // the floor's line. The x of 1 keeps clear of the launcher at the centre.
    const Rgb floorLine = PixelAtWorld(*frame, {1.0f, floor - 0.03f, 0});
    const Rgb empty = PixelAtWorld(*frame, {0, 0, 0});
    EXPECT_GT(floorLine.r, empty.r + 40) << "the floor is drawn as a light line";
    EXPECT_LT(empty.r, 40) << "the empty grid shows the dark background";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayfieldRender, EmptyGravityPlayfield) {
    const auto frame = Draw(GameType::Gravity, "playfield-gravity");
    ASSERT_TRUE(frame);
    const Vector3 launcher = manager_->player->transform()->position();
    const float top = manager_->topWall->transform()->position().y;

    EXPECT_GT(PixelAtWorld(*frame, launcher).g, 230) << "the launcher sits near the top";
    const Rgb limit = PixelAtWorld(*frame, {1.0f, top, 0});
    // Red is measured against green, as brightness alone would also let a white line pass.
    EXPECT_GT(limit.r, limit.g + 40) << "the top limit is a red line";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

// A window wider than the play area shows the side walls at the play area's edges.
TEST_F(PlayfieldRender, WideWindowShowsTheSideWalls) {
    // 720 x 960 shows 7.5 units across, and with a play area of 5.62 that leaves 0.94 at either
    // side.
    const auto frame = Draw(GameType::Classic, "playfield-wide", 720, 960);
    ASSERT_TRUE(frame);
    const engine::Rect area = manager_->ScreenRect();
    const Rgb left = PixelAtWorld(*frame, {area.xMin() - 0.03f, 0, 0});
    const Rgb right = PixelAtWorld(*frame, {area.xMax() + 0.03f, 0, 0});
    // Far enough out to be past the wall, so the wall is compared with the background beside it.
    const Rgb outside = PixelAtWorld(*frame, {area.xMin() - 0.3f, 0, 0});
    EXPECT_GT(left.r, outside.r + 20);
    EXPECT_GT(right.r, outside.r + 20);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

// Bricks of every kind on the grid, numbered and coloured from the ramp, as the rows will show them.
TEST_F(PlayfieldRender, CellsOnTheGrid) {
    const char* paths[] = {"Prefabs/Square",      "Prefabs/Triangle0",   "Prefabs/Triangle90",
                           "Prefabs/Triangle180", "Prefabs/Triangle270", "Prefabs/Bomb",
                           "Prefabs/AddBall",     "Prefabs/AddDiamond",  "Prefabs/ClearRow",
                           "Prefabs/ClearColumn", "Prefabs/XBreaker",    "Prefabs/Square",
                           "Prefabs/Square",      "Prefabs/Square"};
    engine::SceneObject* firstSquare = nullptr;
    // Draw calls this while the test's locals are alive, so they can be captured by reference.
    // firstSquare is set once Draw has returned.
    decorate_ = [&] {
        for (int i = 0; i < static_cast<int>(std::size(paths)); ++i) {
            engine::SceneObject* cell = engine::Instantiate(engine::Resources::LoadTemplate(paths[i]),
                                                            manager_->gridContainer->transform());
            // Seven to a row, starting in row 1: i = 8 goes to column 1 of row 2.
            cell->transform()->SetLocalPosition(manager_->GetPositionFromModel(i % 7, 1 + i / 7));
            const float scale = 1.05f * manager_->StepX();
            cell->transform()->SetLocalScale({scale, scale, scale});
            // Gives 1, 10, 19 and so on up to 118, which spreads the bricks over the colour ramp.
            const int count = 1 + i * 9;
            // The squares and triangles take a colour; entries 5 to 10, from the bomb to the
            // breaker, keep their own.
            const bool numberedBrick = i < 5 || i > 10;
            if (numberedBrick) {
                auto* renderer =
                    cell->transform()->Find("Sprite")->sceneObject()->GetComponent<engine::SpriteRenderer>();
                // One colour for ten counts: 1 takes entry 0, 10 takes entry 1. The last brick
                // would ask for entry 11, and min stops it at the end of the list.
                renderer->SetColor(
                    manager_->cellColors[std::min<size_t>(count / 10, manager_->cellColors.size() - 1)]);
            }
            // A template without a Number child is left as it is.
            if (engine::Transform* number = cell->transform()->Find("Number"))
                number->sceneObject()->GetComponent<engine::TextMesh>()->SetText(
                    i == 6 ? "+1" : std::to_string(count));
            if (i == 0) firstSquare = cell;
        }
    };
    const auto frame = Draw(GameType::Classic, "playfield-cells");
    ASSERT_TRUE(frame);
    const Vector3 square = firstSquare->transform()->position();
    const Rgb edge =
        PixelAtWorld(*frame, square + Vector3{0.3f * manager_->StepX(), 0.3f * manager_->StepX(), 0});
    // The brick's own art at that point (0.3 / 1.05 of a unit from its centre), tinted by the ramp.
    const auto& art = *firstSquare->transform()->Find("Sprite")->sceneObject()->GetComponent<engine::SpriteRenderer>()->sprite();
    // The pixel is 0.3 of a step from the centre and the cell is drawn at 1.05 steps, so in the
    // picture it is 0.2857 of its width: about 29 pixels in one 100 wide.
    const float artOffset = 0.3f / 1.05f * art.rect().width;
    const std::uint32_t texel =
        art.texture()->PixelAt(static_cast<int>(art.rect().x + art.rect().width / 2 + artOffset),
                               art.texture()->height() - 1 -
                                   static_cast<int>(art.rect().y + art.rect().height / 2 + artOffset));
    const engine::Color32 first(manager_->cellColors[0]);
    // The tint multiplies channel by channel: a colour of 200 over a texel of 128 gives 200 x 128
    // / 255, about 100. The 8 levels allow for rounding and filtering.
    EXPECT_NEAR(edge.r, first.r * ((texel >> 24) & 255) / 255, 8);
    EXPECT_NEAR(edge.g, first.g * ((texel >> 16) & 255) / 255, 8);
    EXPECT_NEAR(edge.b, first.b * ((texel >> 8) & 255) / 255, 8);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

}  // namespace

// The effects a player sees over the grid: a row flash, a bomb blast and a breaking brick.
TEST_F(PlayfieldRender, EffectsOverTheGrid) {
    // ASSERT_NE returns from this function alone; it stops the effects from being called on null,
    // and the test then goes on to draw.
    decorate_ = [] {
        EffectManager* effects = EffectManager::Ins();
        ASSERT_NE(effects, nullptr);
        effects->ShowRowEffect({0, -1});
        effects->ShowBombEffect({-1.5f, 1.5f});
        effects->ShowCellExplosionEffect({1.5f, 1.5f});
    };
    // Ten frames instead of two, so the effects are under way when the picture is taken.
    const auto frame = Draw(GameType::Classic, "playfield-effects", 540, 960, 10);
    ASSERT_TRUE(frame);
    const Rgb beam = PixelAtWorld(*frame, {0.8f, -1, 0});
    // 1.5 units below the flashing row at the same x, so the two pixels differ by the beam.
    const Rgb dark = PixelAtWorld(*frame, {0.8f, -2.5f, 0});
    EXPECT_GT(beam.b, dark.b + 60) << "the cleared row flashes blue";
    const Rgb blast = PixelAtWorld(*frame, {-1.5f, 1.5f, 0});
    EXPECT_GT(blast.r, blast.b + 60) << "the bomb blast is orange";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

// The light theme: its background picture and the HUD over it.
TEST_F(PlayfieldRender, LightThemeWithTheHud) {
    // Set before Draw, so the scene is already built in the light theme.
    Game::Utils::SetGameTheme(false);
    const auto frame = Draw(GameType::Classic, "playfield-light", 540, 960, 150);
    ASSERT_TRUE(frame);
    const Rgb empty = PixelAtWorld(*frame, {0.3f, -2.0f, 0});
    EXPECT_GT(empty.r, 170) << "the light background";
    // Between the top line near 3 and the view's upper edge at 5, so above the grid.
    const Rgb panel = PixelAtWorld(*frame, {0, 4.2f, 0});
    EXPECT_LT(panel.r, 90) << "the HUD's panels stay dark and readable";
    // The theme is kept outside the fixture, and the empty playfield's test expects the dark
    // background.
    Game::Utils::SetGameTheme(true);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}
