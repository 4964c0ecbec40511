/*
 * Checks that a background picture and a tinted panel follow the dark or light theme. The theme is
 * global state set through Utils: a component takes it over when it wakes and again whenever it
 * changes. Each test picks a theme before calling Build, so the starting look is known.
 */
#include <gtest/gtest.h>

#include "client/Client.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/GameBGColorResign.h"
#include "game/effects/GameBGResign.h"
#include "game/run/Utils.h"
#include "tests/support/TestEngine.h"

namespace {

struct ThemeTest : ::testing::Test {
    // The body runs after the members are initialised, so the test engine already exists when the
    // client starts, although it is declared further down.
    ThemeTest() { Client::Create()->Init({}); }

    // A background picture and a tint, set up as the scene sets them before they wake.
    void Build() {
        // Both objects stay inactive until their fields are filled, since the theme components
        // need bg and the picture name or colours when they wake. The red channels 0.1 and 0.9
        // tell the dark tint from the light one.
        engine::SceneObject* picture = engine::SceneObject::CreateWith<engine::RectTransform>("Picture");
        picture->SetActive(false);
        image = picture->AddComponent<engine::Image>();
        auto* theme = picture->AddComponent<GameBGResign>();
        theme->bg = image;
        theme->imgNameStr = "bg";
        picture->SetActive(true);

        engine::SceneObject* panel = engine::SceneObject::Create("Panel");
        panel->SetActive(false);
        tint = panel->AddComponent<engine::SpriteRenderer>();
        auto* colour = panel->AddComponent<GameBGColorResign>();
        colour->bg = tint;
        colour->darkColor = {0.1f, 0.1f, 0.2f, 1};
        colour->lightColor = {0.9f, 0.9f, 1, 1};
        panel->SetActive(true);
    }

    testing_support::TestEngine test;
    engine::Image* image = nullptr;
    engine::SpriteRenderer* tint = nullptr;
};

}  // namespace

TEST_F(ThemeTest, BackgroundsFollowEveryThemeChangeAndSwitchingTwiceRestoresThem) {
    Game::Utils::SetGameTheme(true);
    Build();
    ASSERT_NE(image->sprite(), nullptr) << "the theme picture is a resource";
    const auto dark = image->sprite();
    EXPECT_FLOAT_EQ(tint->color().r, 0.1f);
    Game::Utils::SetGameTheme(false);
    EXPECT_NE(image->sprite(), dark);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_FLOAT_EQ(tint->color().r, 0.9f);
    Game::Utils::SetGameTheme(true);
    // Textures are compared instead of sprites, so a new sprite object over the same picture would
    // also count as restored.
    EXPECT_EQ(image->sprite()->texture(), dark->texture());
    EXPECT_FLOAT_EQ(tint->color().r, 0.1f);
}

TEST_F(ThemeTest, ABackgroundMadeAfterAChangeShowsTheNewTheme) {
    Game::Utils::SetGameTheme(false);
    Build();
    EXPECT_FLOAT_EQ(tint->color().r, 0.9f);
    ASSERT_NE(image->sprite(), nullptr);
    // A non-zero pixel shows that the light picture has real content and is not just an empty
    // texture.
    EXPECT_NE(image->sprite()->texture()->PixelAt(10, 10), 0u);
}
