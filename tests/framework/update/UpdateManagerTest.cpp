/*
 * Runs the update manager against a loopback service: check, patch download, verification, repair
 * and the errors of each. A check reply of Type 0 leads to verifying the local files, Type 1 to a
 * main update and Type 2 to a patch offer. The flow waits at an offer until GotoPatchUpdate is
 * called, which most tests here do from the onFindPatch hook. Finished downloads lead to another
 * check, so the reply set at that moment decides how the flow ends. The recorded lines show the
 * order of events; the folder and its index show what was kept.
 */
#include "framework/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/json/JObject.h"
#include "tests/framework/update/UpdateFixture.h"
#include "tests/support/TempDir.h"

namespace update_test {
namespace {

using foundation::json::JObject;
using framework::PatchIndex;
using framework::UpdateManager;
using Lines = std::vector<std::string>;

class UpdateManagerTest : public UpdateFixture {
protected:
    // A patch answer of level 2 with these "Patches" members.
    std::string PatchAnswer(const std::string& patches) const {
        // {0} takes the patch's name and {1} its version: version 3 of b.bundle is asked for as
        // /patch/b.bundle?v=3, the path ServePatch answers.
        return "{\"Type\":2,\"Version\":110,\"PatchVersion\":2,\"Info\":\"fixes\",\"URL\":\"" +
               server.Url("/patch/{0}?v={1}") + "\",\"Patches\":{" + patches + "}}";
    }
    // An empty md5 makes the entry a deletion. The name goes in unescaped, so a backslash has to
    // be passed already doubled for JSON.
    static std::string Entry(const std::string& name, int version, float size, const std::string& md5) {
        return "\"" + name + "\":{\"Version\":" + std::to_string(version) + ",\"Size\":" + std::to_string(size) +
               ",\"MD5\":\"" + md5 + "\"}";
    }
    // A local index of this build recording these patches.
    void WriteLocalIndex(const framework::PatchDict& patches) const {
        // Patch level 1 is below the 2 that PatchAnswer offers, so a raised level can be told from
        // the old one. Write the index before calling Manager, which loads it.
        PatchIndex index;
        index.Version = kVersion;
        index.PatchVersion = 1;
        index.SetNewPatches(patches);
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(index.WriteToFile(UpdateManager::Full_Index_File_Path()));
    }
};

TEST_F(UpdateManagerTest, SwitchedOffItSendsNothingAndHasNoPatchLevel) {
    UpdateManager& manager = Manager(false);
    Check(manager);
    // Gives a request time to leave, had one been made; without these frames the empty lists would
    // prove little.
    test.StepFrames(5);
    // -1 is for a manager that is switched off; one that is on but has no index reports 0.
    EXPECT_EQ(manager.PatchVersionCode(), -1);
    EXPECT_TRUE(listener.lines.empty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UpdateManagerTest, NoUpdateWithMatchingFilesPassesAndTheCheckCarriesVersionsAndCustomData) {
    // The folder holds no index here, so there is nothing to compare and the verification
    // succeeds.
    AnswerCheck("{\"Type\":0}");
    UpdateManager& manager = Manager();
    auto data = JObject::Make();
    data->Add("appId", "quorva-app");
    data->Add("version", "ignored? no: replaced");
    manager.CheckUpdate(server.Url("/check"), data, &listener);
    StepUntilLine("pass");
    EXPECT_EQ(listener.lines, (Lines{"verify start", "verify success", "pass"}));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    const auto form = JObject::Parse(requests[0].FormValue("P").value_or(""));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->OptMemberString("appId", ""), "quorva-app");
    // The default of -5 is no level the manager reports, so a missing member cannot pass for the
    // expected 0.
    EXPECT_EQ(form->OptMemberInt("patchVersion", -5), 0);
    EXPECT_EQ(form->OptMemberString("version", ""), "ignored? no: replaced");  // custom data replaces members
}

TEST_F(UpdateManagerTest, AMainUpdateOpensItsPageOnlyWhenItIsHttps) {
    struct Case {
        std::string url;
        bool opened;
    };
    // The scheme is compared without regard to case. Plain http, a file address and an empty one
    // must not be opened.
    for (const Case& c : {Case{"https://example.org/full.apk", true}, Case{"HTTPS://example.org/a", true},
                          Case{"http://example.org/full.apk", false}, Case{"file:///etc/passwd", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.url);
        // Each round waits for the same line; one left from the round before would end the wait at
        // once.
        listener.lines.clear();
        AnswerCheck("{\"Type\":1,\"Info\":\"new build\",\"URL\":\"" + c.url + "\"}");
        UpdateManager& manager = Manager();
        std::vector<std::string> opened;
        // Records the address in place of opening it. The hook refers to this round's list, so
        // each round sets it anew.
        manager.OpenUrl = [&](std::string_view url) {
            opened.emplace_back(url);
            return true;
        };
        Check(manager);
        StepUntilLine("find main: new build");
        EXPECT_EQ(listener.lines, (Lines{"find main: new build"}));
        manager.GoToMainUpdate();
        EXPECT_EQ(opened, c.opened ? Lines{c.url} : Lines{});
    }
}

TEST_F(UpdateManagerTest, APatchOfThreeFilesDownloadsInOrderRecordsEachAndEndsWithAPassingCheck) {
    ServePatch("a.bundle", "alpha");
    ServePatch("b.bundle", "bravo");
    // An index of this build, without patches, keeps the download folder from being emptied when
    // the manager starts.
    WriteLocalIndex({});
    WriteFile("old.bundle", "stale");
    // old.bundle has no MD5 and is to be deleted. Its 9 is not downloaded, so the offer reads 1.5
    // + 2 = 3.5.
    AnswerCheck(PatchAnswer(Entry("a.bundle", 1, 1.5f, Md5("alpha")) + "," + Entry("old.bundle", 1, 9, "") + "," +
                            Entry("b.bundle", 3, 2, Md5("bravo"))));
    UpdateManager& manager = Manager();
    listener.onFindPatch = [&] {
        // Changed before the download starts: the check that follows it must hear "no update", or
        // the same patch would be offered again.
        AnswerCheck("{\"Type\":0}");
        manager.GotoPatchUpdate();
    };
    Check(manager);
    StepUntilLine("pass");

    // The deletion counts as a step of its own, 2 of 3, in the order of the reply.
    EXPECT_EQ(listener.lines, (Lines{"find patch: fixes 3.5", "progress: a.bundle 1/3", "progress: old.bundle 2/3",
                                     "progress: b.bundle 3/3", "download finish", "verify start", "verify success",
                                     "pass"}));
    EXPECT_EQ(ReadFile("a.bundle"), "alpha");
    EXPECT_EQ(ReadFile("b.bundle"), "bravo");
    EXPECT_FALSE(Exists("old.bundle"));
    EXPECT_EQ(manager.PatchVersionCode(), 2);
    // One check from the test and one by the manager after the last file.
    EXPECT_EQ(ChecksSent(), 2u);
    for (const auto& request : server.Requests())
        if (request.path == "/patch/b.bundle") {
            // The path leaves out the query; the target includes it and shows the version filled
            // in.
            EXPECT_EQ(request.target, "/patch/b.bundle?v=3");
        }
    // The index on disk holds the new level and every file.
    const auto onDisk = PatchIndex::ReadFromFile(UpdateManager::Full_Index_File_Path(), kVersion);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->PatchVersion, 2);
    // The deleted file is recorded as well, so three entries for two files on disk.
    EXPECT_EQ(onDisk->Patches.size(), 3u);
    EXPECT_TRUE(framework::ResManager::Ins().ReqFile("a.bundle"));
}

TEST_F(UpdateManagerTest, AFileThatFailsItsCheckIsNotUsedAndTheChainStops) {
    ServePatch("a.bundle", "alpha");
    // The content does not match the MD5 announced for it below, which is that of "bravo".
    ServePatch("b.bundle", "tampered");
    ServePatch("c.bundle", "charlie");
    WriteLocalIndex({});
    // An earlier whole copy, to show that a failed download leaves it in place.
    WriteFile("b.bundle", "old but whole");
    AnswerCheck(PatchAnswer(Entry("a.bundle", 1, 1, Md5("alpha")) + "," + Entry("b.bundle", 2, 1, Md5("bravo")) +
                            "," + Entry("c.bundle", 1, 1, Md5("charlie"))));
    UpdateManager& manager = Manager();
    listener.onFindPatch = [&] { manager.GotoPatchUpdate(); };
    Check(manager);
    StepUntilLine("download fail: the patch b.bundle failed its MD5 check");

    // More frames, in which a chain that went on would reach c.bundle and add lines.
    test.StepFrames(5);
    EXPECT_EQ(listener.lines.back(), "download fail: the patch b.bundle failed its MD5 check");
    EXPECT_EQ(ReadFile("b.bundle"), "old but whole");  // the damaged download never replaced it
    EXPECT_FALSE(Exists("c.bundle"));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) files.push_back(entry.path().filename());
    // A directory is listed in no particular order.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (Lines{".patchIndex", "a.bundle", "b.bundle"}));  // no partial download is left
    const auto onDisk = PatchIndex::ReadFromFile(UpdateManager::Full_Index_File_Path(), kVersion);
    ASSERT_TRUE(onDisk);
    // Each file is recorded as it completes, so a.bundle is in the index although the chain
    // stopped after it.
    EXPECT_TRUE(framework::FindPatch(onDisk->Patches, "a.bundle"));
    EXPECT_FALSE(framework::FindPatch(onDisk->Patches, "b.bundle"));
    EXPECT_EQ(onDisk->PatchVersion, 1);  // the level is raised only after the last file
}

TEST_F(UpdateManagerTest, EachRefusedNameIsAnErrorAndNothingIsWrittenOrDeleted) {
    const testing_support::TempDir outside;
    // A file outside the download folder, named below by its absolute path. Joining a folder with
    // an absolute path gives that path alone, so such a name would lead straight to it.
    std::ofstream(outside.Path() / "victim") << "keep";
    WriteLocalIndex({});
    WriteFile("keep.bundle", "keep");
    const std::string escaping = (outside.Path() / "victim").string();
    // The doubled backslashes are C++ escapes for a JSON escape; the parsed name is
    // sub\keep.bundle.
    for (const std::string& name : {std::string("../keep.bundle"), std::string("sub/keep.bundle"),
                                    std::string("sub\\\\keep.bundle"), std::string(".."), std::string(".patchIndex"),
                                    std::string(""), escaping}) {
        // With an MD5 the entry is a download, without one a deletion; each name is tried as both.
        for (const std::string& md5 : {Md5("x"), std::string()}) {
            SCOPED_TRACE(name + " md5=" + md5);
            listener.lines.clear();
            AnswerCheck(PatchAnswer(Entry(name, 1, 1, md5)));
            UpdateManager& manager = Manager();
            listener.onFindPatch = [&] { manager.GotoPatchUpdate(); };
            Check(manager);
            StepUntil([&] { return !listener.lines.empty(); });
            // A single line means the patch was refused before it was offered, so the hook did not
            // run.
            ASSERT_EQ(listener.lines.size(), 1u);
            EXPECT_EQ(listener.lines[0].rfind("error: refused patch name: ", 0), 0u) << listener.lines[0];
        }
    }
    test.StepFrames(3);
    // No patch file was asked for, not even under a changed name.
    for (const auto& request : server.Requests()) EXPECT_EQ(request.path, "/check");
    EXPECT_EQ(ReadFile("keep.bundle"), "keep");
    EXPECT_TRUE(std::filesystem::exists(outside.Path() / "victim"));
    // Manager() initialises again and so reads the level from the disk.
    EXPECT_EQ(Manager().PatchVersionCode(), 1);  // the index file is still the one written above
}

TEST_F(UpdateManagerTest, ADamagedFileIsListedForRepairBeforeTheVerificationFails) {
    // b.bundle will differ from its MD5, and gone.bundle will exist although its entry has none.
    // Both need repair, but only b.bundle has a size: the offer says 2.
    WriteLocalIndex({{"a.bundle", {.Version = 1, .Size = 4, .MD5 = Md5("alpha")}},
                     {"b.bundle", {.Version = 1, .Size = 2, .MD5 = Md5("bravo")}},
                     {"gone.bundle", {.Version = 1, .Size = 0, .MD5 = ""}}});
    WriteFile("a.bundle", "alpha");
    WriteFile("b.bundle", "brav0");
    WriteFile("gone.bundle", "left over");
    // No new patch from the service: the repair offer comes from the local verification, with the
    // Info of this reply.
    AnswerCheck("{\"Type\":0,\"Info\":\"repair\"}");
    UpdateManager& manager = Manager();
    Check(manager);
    StepUntilLine("verify fail");
    // No hook is set, so the offer is not taken up and the verification's failure ends the list.
    EXPECT_EQ(listener.lines, (Lines{"verify start", "find patch: repair 2", "verify fail"}));
}

TEST_F(UpdateManagerTest, RepairingAFileThatKeepsFailingStopsAfterThreeTriesWithAnError) {
    // A folder where a deleted file should be: the deletion never takes, so every check fails.
    WriteLocalIndex({{"gone.bundle", {.Version = 1, .Size = 0, .MD5 = ""}}});
    // The folder is not empty, so removing it as if it were a file fails.
    std::filesystem::create_directories(Folder() / "gone.bundle" / "inside");
    AnswerCheck("{\"Type\":0}");
    UpdateManager& manager = Manager();
    listener.onFindPatch = [&] { manager.GotoPatchUpdate(); };
    Check(manager);
    // Repairs add many lines; wait for the last one to be an error, whatever its text.
    StepUntil([&] { return !listener.lines.empty() && listener.lines.back().rfind("error:", 0) == 0; });

    EXPECT_EQ(listener.lines.back(), "error: the downloaded files still fail their check after 3 repairs");
    // The first check and one after each of the three repairs.
    EXPECT_EQ(ChecksSent(), 4u);
    // Shows that the error ends the cycle and no fifth check follows.
    test.StepFrames(10);
    EXPECT_EQ(ChecksSent(), 4u);
}

TEST_F(UpdateManagerTest, UnreadableRepliesServiceErrorsAndTransportFailuresReachOnError) {
    struct Case {
        testing_support::HttpTestReply reply;
        // The start of the expected line. For the last two cases only "error: " is compared, as
        // the rest is the transport's own wording.
        std::string line;
    };
    const Case cases[] = {
        {{.body = "<html>busy</html>"}, "error: the update reply is not JSON: "},
        {{.body = "[1,2]"}, "error: the update reply is not a JSON object"},
        {{.body = "{\"E\":\"app unknown\"}"}, "error: app unknown"},
        {{.status = 500, .body = "{}"}, "error: "},
        {{.raw = "garbage"}, "error: "},
    };
    UpdateManager& manager = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        listener.lines.clear();
        server.SetReply("/check", c.reply);
        Check(manager);
        StepUntil([&] { return !listener.lines.empty(); });
        ASSERT_EQ(listener.lines.size(), 1u);
        EXPECT_EQ(listener.lines[0].rfind(c.line, 0), 0u) << listener.lines[0];
    }
}

TEST_F(UpdateManagerTest, NoAddressIsAnErrorAtOnce) {
    UpdateManager& manager = Manager();
    manager.CheckUpdate("", nullptr, &listener);
    // Compared without stepping a frame: the error must come from within CheckUpdate.
    EXPECT_EQ(listener.lines, (Lines{"error: no update address is configured"}));
}

TEST_F(UpdateManagerTest, AServiceThatNeverAnswersLeavesTheManagerWaitingQuietly) {
    // The server takes the request but holds back its reply.
    server.SetReply("/check", {.hold = true});
    UpdateManager& manager = Manager();
    Check(manager);
    // Without this wait the silence below might only mean that the request had not arrived yet.
    StepUntil([&] { return !server.Requests().empty(); });
    ASSERT_EQ(server.Requests().size(), 1u);
    test.StepFrames(30);
    EXPECT_TRUE(listener.lines.empty());
}

TEST_F(UpdateManagerTest, AnIndexOfAnotherBuildOrOneThatCannotBeReadEmptiesTheDownloadFolder) {
    for (const bool undecipherable : {false, true}) {
        SCOPED_TRACE(undecipherable);
        PatchIndex other;
        // Build 109 against the fixture's 110: a readable index, but for other files.
        other.Version = kVersion - 1;
        other.PatchVersion = 4;
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(other.WriteToFile(UpdateManager::Full_Index_File_Path()));
        // Overwrites the index just written, so the second round has a file that cannot be read as
        // one.
        if (undecipherable) WriteFile(".patchIndex", "not a cipher text");
        WriteFile("a.bundle", "alpha");
        UpdateManager& manager = Manager();
        // The old level 4 must not survive; the manager starts again from 0.
        EXPECT_EQ(manager.PatchVersionCode(), 0);
        EXPECT_FALSE(Exists("a.bundle"));
        EXPECT_FALSE(Exists(".patchIndex"));
    }
}

// The counterpart of the test above: here the build matches, so neither the level nor the file is
// lost.
TEST_F(UpdateManagerTest, AnIndexOfThisBuildIsKeptWithItsFiles) {
    WriteLocalIndex({{"a.bundle", {.Version = 1, .Size = 4, .MD5 = Md5("alpha")}}});
    WriteFile("a.bundle", "alpha");
    UpdateManager& manager = Manager();
    EXPECT_EQ(manager.PatchVersionCode(), 1);
    EXPECT_TRUE(Exists("a.bundle"));
}

}  // namespace
}  // namespace update_test
