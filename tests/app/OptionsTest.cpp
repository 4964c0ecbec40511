#include "app/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

std::optional<app::Options> Parse(std::vector<const char*> args, std::string* error = nullptr) {
    args.insert(args.begin(), "brickfield");
    std::string ignored;
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), error ? *error : ignored);
}

}  // namespace

TEST(OptionsTest, ReadsEveryOption) {
    auto options = Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7", "--scene", "Game"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->scene, "Game");
}

TEST(OptionsTest, RejectsBadArgumentsWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    for (const Case& c : std::vector<Case>{{{"--frames"}, "needs a value"},
                                           {{"--frames", "ten"}, "whole number of frames"},
                                           {{"--frames", "-3"}, "whole number of frames"},
                                           {{"--seed", "1.5"}, "whole number"},
                                           {{"--wat"}, "unknown option"}}) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(OptionsTest, DataFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(app::DefaultDataDir(), "/data/xdg/brickfield");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(app::DefaultDataDir(), "/home/player/.local/share/brickfield");
    if (savedXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
