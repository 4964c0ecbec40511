// The real program against a hostile environment: damaged stored data, a data folder that cannot
// serve, bad input files and runs that cannot start. Each case must end, in one clear line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/DataFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::ProgramRun;
using testing_support::TempDir;

// A file that yields no bytes reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadFile(const std::filesystem::path& path) { return testing_support::ReadBytes(path).value_or(""); }

// Missing parent folders are made first. Binary mode keeps bytes such as \r as they are, and the
// temporary stream closes at the end of its statement, so the contents are written out before a
// program is started on them.
void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

ProgramRun RunBrickfield(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
    return testing_support::RunProgramCapturing(BRICKFIELD_PROGRAM, std::move(arguments), std::move(environment));
}

// The lines the program itself wrote on the standard error (not the log's, not a library's).
std::vector<std::string> OwnLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    // getline strips the newline and also yields a last line that has none, which is why tests
    // comparing with the whole error text add "\n" themselves.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("brickfield: ")) lines.push_back(line);
    return lines;
}

// A copy of the game's assets that a test may damage.
class AssetCopy {
public:
    // The folder member is built before this body runs, so the copy has a place to go. Tests
    // damage the copy, and the source assets stay as they were.
    AssetCopy() { std::filesystem::copy(BRICKFIELD_ASSETS, dir_.Path(), std::filesystem::copy_options::recursive); }
    [[nodiscard]] std::filesystem::path Resource(const std::string& name) const { return dir_ / "Resources" / name; }
    // The string holds only the path, so the AssetCopy has to outlive each run that is given it.
    [[nodiscard]] std::string Environment() const { return "BRICKFIELD_ASSETS_DIR=" + dir_.Path().string(); }

private:
    TempDir dir_;
};

TEST(ProgramTest, UnreadablePrefsAreKeptAsideAndTheLogSaysWhere) {
    TempDir data;
    // The damaged text mixes a readable entry with a carriage return, a control byte and 0xFF. It
    // may not contain a zero byte, because a std::string built from a plain literal ends there.
    const std::string damaged = "prefs 1\ni\tDIAMOND\t9999\r\x01\xFF";
    WriteFile(data / "prefs.txt", damaged);
    const ProgramRun run = RunBrickfield({"--headless", "--frames", "3", "--data-dir", data.Path().string()});
    // Damaged preferences do not stop the program: it still runs its three frames and exits
    // normally.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The kept file must match byte for byte, so setting it aside may not re-encode or trim it.
    EXPECT_EQ(ReadFile(data / "prefs.txt.damaged"), damaged);
    EXPECT_NE(ReadFile(data / "brickfield.log").find("kept it as " + (data / "prefs.txt.damaged").string()),
              std::string::npos);
}

TEST(ProgramTest, ADataFolderThatCannotServeIsRefusedInOneLine) {
    TempDir dir;
    // One plain file serves both cases: as the data folder itself, and as the parent of a folder
    // that can't be created below it.
    WriteFile(dir / "file", "x");
    const struct {
        std::filesystem::path folder;
        const char* reason;
    } cases[] = {
        {dir / "file", "is not a folder"},
        {dir / "file" / "below", "is not a folder"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunBrickfield({"--headless", "--frames", "1", "--data-dir", c.folder.string()});
        EXPECT_NE(run.exitCode, 0) << c.folder;
        const auto lines = OwnLines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_NE(lines[0].find("the data folder \"" + c.folder.string() + "\" " + c.reason), std::string::npos)
            << lines[0];
        // The error text as a whole is this one line, so neither the log nor a library may have
        // written there before the refusal.
        EXPECT_EQ(run.err, lines[0] + "\n") << "nothing else runs";
    }
    // An empty path is refused as a bad argument with exit code 2, whereas the folder cases above
    // only ask for a code other than 0.
    const ProgramRun empty = RunBrickfield({"--headless", "--frames", "1", "--data-dir", ""});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_EQ(empty.err, "brickfield: --data-dir needs a folder, not an empty path\n");
}

TEST(ProgramTest, AnUnwritableDataFolderIsRefusedAtStart) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes in any folder";
    TempDir dir;
    std::filesystem::create_directory(dir / "locked");
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const ProgramRun run = RunBrickfield({"--headless", "--frames", "1", "--data-dir", (dir / "locked").string()});
    // Write access comes back before the checks, so the folder does not stay locked whatever they
    // find.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
}

TEST(ProgramTest, ASecondProgramOnALockedDataFolderSaysItIsInUse) {
    TempDir data;
    std::string error;
    {
        // The lock lasts as long as this object. It ends with the inner block, and the run after
        // the block depends on that to find the folder free.
        const auto held = app::DataFolder::Open(data.Path(), error);  // as a running program holds it
        ASSERT_TRUE(held) << error;
        // A second Open is refused inside the same process too, so a kind of lock that a process
        // owns as a whole, and could take twice, would fail here.
        EXPECT_FALSE(app::DataFolder::Open(data.Path(), error));
        EXPECT_NE(error.find("is in use by another running brickfield"), std::string::npos) << error;

        const ProgramRun run = RunBrickfield({"--headless", "--frames", "1", "--data-dir", data.Path().string()});
        EXPECT_EQ(run.exitCode, 1);
        // The whole error output is compared, so a further line from the log or a library would
        // fail the test as well.
        EXPECT_EQ(run.err, "brickfield: the data folder \"" + data.Path().string() +
                               "\" is in use by another running brickfield\n");
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.txt")) << "nothing was written";
    }
    const ProgramRun after = RunBrickfield({"--headless", "--frames", "1", "--data-dir", data.Path().string()});
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

TEST(ProgramTest, InputScriptsThatAreNoRegularFilesAreRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Neither path can be read to an end: /dev/zero never runs out, and opening a fifo for reading
    // normally blocks until a writer comes. The program therefore has to look at the file type
    // before it reads, or this test would hang.
    for (const std::string& script : {std::string("/dev/zero"), (dir / "fifo").string()}) {
        const ProgramRun run =
            RunBrickfield({"--headless", "--frames", "1", "--input-script", script, "--data-dir", (dir / "data").string()});
        EXPECT_EQ(run.exitCode, 2) << script;
        const auto lines = OwnLines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0], "brickfield: input script \"" + script + "\" is not a regular file");
    }
}

// Each of these spun at full speed for ever before.
TEST(ProgramTest, AutoplayEndsWithAReasonWhenTheRunCannotStartOrEnd) {
    AssetCopy assets;
    WriteFile(assets.Resource("Levels/2.txt"), "STARS 1/2/3\nSTARTBALLS 2147483647\n1,1\n");
    // This level loads, unlike the one above. Its only filled cell gives autoplay no target, so
    // the run ends by the count of 20 turns and not by a load error.
    WriteFile(assets.Resource("Levels/3.txt"), "STARS 1/2/3\nSTARTBALLS 1\n7,1 0,0 0,0 0,0 0,0 0,0 0,0\n");  // one pickup
    TempDir dir;
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {"bad level", {"--mode", "Level", "--level", "2"},
         "autoplay: the run left the play scene (Level 2: line 2: STARTBALLS 2147483647 is outside 1 to 1000)"},
        {"no run in the menu", {"--scene", "Menu"}, "autoplay: no run started within 300 frames"},
        {"nothing to aim at", {"--mode", "Level", "--level", "3"}, "autoplay: nothing to aim at for 20 turns"},
    };
    for (const auto& c : cases) {
        // Each case gets a data folder named after itself, so nothing one run stores can reach the
        // next.
        std::vector<std::string> arguments = {"--headless", "--autoplay", "--seed", "1", "--data-dir",
                                              (dir / c.name).string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRun run = RunBrickfield(arguments, {assets.Environment()});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        // The full list is compared, so a second line from the program fails the case as surely as
        // a wrong reason does.
        EXPECT_EQ(OwnLines(run.err), std::vector<std::string>{"brickfield: " + c.reason}) << run.err;
    }

    // A palette that does not parse stops the run in the same way, naming it.
    WriteFile(assets.Resource("LevelEditorBase.json"), "{\"items\": [");
    // Level 1 is still as copied, since only 2 and 3 were overwritten, so the reason must come
    // from the palette and not from the level.
    const ProgramRun palette = RunBrickfield({"--headless", "--autoplay", "--mode", "Level", "--level", "1", "--data-dir",
                                    (dir / "palette").string()},
                                   {assets.Environment()});
    EXPECT_EQ(palette.exitCode, 1);
    const auto lines = OwnLines(palette.err);
    ASSERT_EQ(lines.size(), 1u) << palette.err;
    // Only the start of the line is fixed; the parser's own description after the palette's name
    // may change.
    EXPECT_TRUE(lines[0].starts_with("brickfield: autoplay: the run left the play scene (LevelEditorBase: "))
        << lines[0];
}

TEST(ProgramTest, ADisplayThatIsSetButCannotBeOpenedIsAnError) {
    TempDir dir;
    // Without --headless the program has to open a display. The test needs :97 to have no server,
    // and the runtime folder points at a fresh temporary one, away from the session's own sockets.
    const ProgramRun run = RunBrickfield({"--frames", "1", "--data-dir", (dir / "data").string()},
                               {"DISPLAY=:97", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR=" + dir.Path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(OwnLines(run.err), std::vector<std::string>{"brickfield: cannot open the display \":97\" (DISPLAY)"})
        << run.err;
}

}  // namespace
