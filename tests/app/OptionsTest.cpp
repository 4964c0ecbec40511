/*
 * Checks how a command line becomes app::Options and how the default data folder follows the
 * environment. The parsing tests go through Parse, which adds the program name and hands
 * ParseOptions an argc and argv pair; a refused line comes back as an empty optional with its
 * reason in the error string. Accepted lines are checked field by field, refused ones by a
 * fragment of the reason, so the text around the fragment may change. The last test calls
 * DefaultDataDir directly and changes the environment of the test process.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// A caller that passes no error pointer has the reason written to a local string and dropped. The
// list is taken by value because the program name goes in front: {"--seed", "7"} reaches the
// parser as three arguments.
std::optional<app::Options> Parse(std::vector<const char*> args, std::string* error = nullptr) {
    args.insert(args.begin(), "brickfield");
    std::string ignored;
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), error ? *error : ignored);
}

}  // namespace

TEST(OptionsTest, ReadsEveryOption) {
    auto options = Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7", "--scene", "Game",
                          "--mode", "Gravity", "--level", "12", "--screenshot", "shot.png", "--input-script", "aim.txt"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->scene, "Game");
    EXPECT_EQ(options->mode, GameType::Gravity);
    EXPECT_EQ(options->level, 12);
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_EQ(options->inputScript, "aim.txt");
}

TEST(OptionsTest, RunModeAndLevelAreDevelopmentChoices) {
    auto plain = Parse({});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->mode) << "the menus choose the mode";
    EXPECT_FALSE(plain->level);
    // The first entry names std::pair and so fixes the element type; the bare braces after it take
    // that type.
    for (auto [name, mode] : {std::pair{"Classic", GameType::Classic}, {"Gravity", GameType::Gravity},
                              {"Level", GameType::Level}, {"Hundred", GameType::Hundred}}) {
        auto options = Parse({"--mode", name});
        ASSERT_TRUE(options) << name;
        EXPECT_EQ(options->mode, mode) << name;
    }
    // 1 and 439 are the two ends of the accepted range; the rejection test below takes 0 and 440,
    // one step outside each.
    EXPECT_EQ(Parse({"--level", "1"})->level, 1);
    EXPECT_EQ(Parse({"--level", "439"})->level, 439);
}

TEST(OptionsTest, AutoplayStartsInThePlaySceneUnlessAnotherIsNamed) {
    EXPECT_FALSE(Parse({})->autoplay);
    auto options = Parse({"--headless", "--autoplay", "--mode", "Classic", "--seed", "1", "--profile"});
    EXPECT_TRUE(options->profile);
    EXPECT_FALSE(Parse({})->profile);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->autoplay);
    EXPECT_EQ(options->scene, "Game");
    // The named scene wins even though it stands before --autoplay, so the autoplay default may
    // not overwrite a scene that is already set.
    EXPECT_EQ(Parse({"--scene", "Menu", "--autoplay"})->scene, "Menu");
    EXPECT_EQ(Parse({"--autoplay", "--mode", "Level", "--level", "3"})->level, 3);
    std::string error;
    // Level mode under autoplay is refused without a level number, while the Classic line above
    // parses without one.
    EXPECT_FALSE(Parse({"--autoplay", "--mode", "Level"}, &error));
    EXPECT_NE(error.find("needs --level"), std::string::npos) << error;
}

TEST(OptionsTest, DeveloperPanelsOpenOnlyWhenAsked) {
    EXPECT_FALSE(Parse({})->devPanels);
    EXPECT_TRUE(Parse({"--dev-panels"})->devPanels);
}

TEST(OptionsTest, FocusNavigationIsOnOnlyWhenAsked) {
    EXPECT_FALSE(Parse({})->focus);
    EXPECT_TRUE(Parse({"--headless", "--focus"})->focus);
}

TEST(OptionsTest, RejectsBadArgumentsWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // "7x" shows that a number must use up its whole argument, and "classic" that mode names are
    // matched with their capital letter.
    for (const Case& c : std::vector<Case>{{{"--frames"}, "needs a value"},
                                           {{"--frames", "ten"}, "whole number of frames"},
                                           {{"--frames", "-3"}, "whole number of frames"},
                                           {{"--seed", "1.5"}, "whole number"},
                                           {{"--mode"}, "needs a value"},
                                           {{"--mode", "classic"}, "Classic, Gravity, Level or Hundred"},
                                           {{"--level", "0"}, "from 1 to 439"},
                                           {{"--level", "440"}, "from 1 to 439"},
                                           {{"--level", "7x"}, "from 1 to 439"},
                                           {{"--data-dir", ""}, "needs a folder, not an empty path"},
                                           {{"--wat"}, "unknown option"}}) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(OptionsTest, DataFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied before setenv, which may invalidate the pointer getenv returned. After
    // that the pointer only tells whether the variable was set.
    std::string saved = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(app::DefaultDataDir(), "/data/xdg/brickfield");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(app::DefaultDataDir(), "/home/player/.local/share/brickfield");
    // If the variable was unset at the start, the unsetenv above has already put that state back.
    if (savedXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
