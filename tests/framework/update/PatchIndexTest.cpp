/*
 * Checks how a patch index is read from the service's JSON, how two indexes are compared to pick
 * the files to update, and which file names a patch may have. Patch lists keep their order, so the
 * tests reduce them to names and compare the sequence.
 */
#include "framework/update/PatchIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/JObject.h"
#include "framework/update/Patch.h"

namespace {

using foundation::json::JObject;
using framework::Patch;
using framework::PatchDict;
using framework::PatchIndex;

std::vector<std::string> Names(const PatchDict& patches) {
    std::vector<std::string> names;
    for (const auto& [name, patch] : patches) names.push_back(name);
    return names;
}

TEST(PatchIndexTest, TheServiceFormKeepsTheOrderAndSumsOnlyFilesToDownload) {
    const auto json = JObject::Parse(
        R"({"PatchVersion":3,"Info":"notice","URL":"https://cdn/{0}-{1}","Patches":{)"
        R"("z.bundle":{"Version":2,"Size":1.5,"MD5":"AB"},"a.bundle":{"Version":1,"Size":7},"m.bundle":{"Size":2,"MD5":"cd"}}})");
    const PatchIndex index(*json, 110);
    // The build version comes from the constructor's argument, not from the JSON.
    EXPECT_EQ(index.Version, 110);
    EXPECT_EQ(index.PatchVersion, 3);
    EXPECT_EQ(index.PatchInfo, "notice");
    EXPECT_EQ(index.PatchBaseURL, "https://cdn/{0}-{1}");
    EXPECT_EQ(Names(index.Patches), (std::vector<std::string>{"z.bundle", "a.bundle", "m.bundle"}));
    EXPECT_TRUE(index.Patches[1].second.NeedDelete());
    // 1.5 + 2 = 3.5: a.bundle has no MD5, which marks it for deletion, so its 7 is left out.
    EXPECT_FLOAT_EQ(index.TotalPatchSize, 3.5f);
}

TEST(PatchIndexTest, FilterTakesNewNamesEveryDeletionAndHigherVersionsOnly) {
    PatchIndex local, server;
    local.Patches = {{"same", {.Version = 2, .MD5 = "x"}}, {"older", {.Version = 1, .MD5 = "x"}},
                     {"newer", {.Version = 5, .MD5 = "x"}}, {"deleted", {.Version = 1, .MD5 = ""}}};
    server.Patches = {{"same", {.Version = 2, .MD5 = "x"}}, {"older", {.Version = 2, .MD5 = "y"}},
                      {"newer", {.Version = 4, .MD5 = "z"}}, {"deleted", {.Version = 1, .MD5 = ""}},
                      {"fresh", {.Version = 1, .MD5 = "w"}}};
    // "same" (2 against 2) and "newer" (4 against 5) are not higher and drop out. "deleted" stays
    // although its versions are equal, because its MD5 is empty. The result follows the server's
    // order.
    EXPECT_EQ(Names(PatchIndex::FilterUpdatePatch(local, server)),
              (std::vector<std::string>{"older", "deleted", "fresh"}));
}

TEST(PatchNameTest, OnlyPlainFileNamesAreAccepted) {
    for (const char* name : {"UI_!_MainBoard", "a.bundle", "level 1.txt"})
        EXPECT_TRUE(framework::IsPlainPatchName(name)) << name;
    // Separators, a leading dot and two dots in a row are refused, even inside a name such as
    // a..b.
    for (const char* name : {"", ".", "..", "../a", "a/b", "a\\b", "/etc/passwd", ".patchIndex", ".hidden", "a..b"})
        EXPECT_FALSE(framework::IsPlainPatchName(name)) << name;
}

}  // namespace
