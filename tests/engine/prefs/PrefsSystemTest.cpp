/*
 * Checks when a registered PrefsSystem gets changed preferences onto the disk: at the end of a
 * frame, on pause and on shutdown. Values are set through Prefs, the engine is driven through one
 * of these events, and the file is then read and parsed on its own. That separate reading matters,
 * since asking Prefs would also show values that are still only in memory.
 */
#include "engine/prefs/PrefsSystem.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsFile.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

// Counts its updates into a stored integer.
class UpdateCounter : public Behaviour {
public:
    void Update() override { Prefs::SetInt("updates", Prefs::GetInt("updates") + 1); }
};

class PrefsSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_.engine().AddSystem(system_);
        Prefs::Open(path_);
    }
    void TearDown() override { Prefs::Close(); }

    // The integer as the file on disk holds it (-1 when absent or unreadable).
    [[nodiscard]] int StoredInt(const char* key) const {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        std::string error;
        const std::optional<PrefsEntries> entries = PrefsFile::Parse(text.str(), error);
        if (!entries || !entries->contains(key)) return -1;
        // An entry of another type makes std::get throw, which fails the test.
        return std::get<int>(entries->find(key)->second);
    }

    PrefsSystem system_;  // outlives the engine below, which holds it registered
    testing_support::TestEngine test_;
    // Must be declared after test_, whose data path it is built from.
    std::filesystem::path path_ = test_.dataPath() / "prefs.txt";
};

TEST_F(PrefsSystemTest, ChangesOfAFrameAreOnDiskWhenTheFrameEnds) {
    SceneObject::Create("counter")->AddComponent<UpdateCounter>();
    test_.StepFrames(1);
    EXPECT_EQ(StoredInt("updates"), 1);
    EXPECT_FALSE(Prefs::IsDirty());
    test_.StepFrames(2);
    EXPECT_EQ(StoredInt("updates"), 3);
}

TEST_F(PrefsSystemTest, PauseAndQuitFlush) {
    Prefs::SetInt("coins", 1);
    // No frame runs between the change and the check, so the pause itself has to write the file.
    test_.engine().SetApplicationPaused(true);
    EXPECT_EQ(StoredInt("coins"), 1);
    test_.engine().SetApplicationPaused(false);
    Prefs::SetInt("coins", 2);
    // Checked before TearDown closes the store, so the 2 on disk comes from the shutdown and not
    // from Close.
    test_.engine().Shutdown();
    EXPECT_EQ(StoredInt("coins"), 2);
}

}  // namespace
}  // namespace engine
