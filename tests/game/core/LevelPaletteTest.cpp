/*
 * Checks the table that turns a cell code into an item kind: the shipped resource, the errors for
 * malformed JSON, and the component that holds a filled palette. A code is the index into the
 * items list, with a null entry at index 0 for the empty cell. Parsing reports through a reason
 * string, whereas CheckCodes returns its complaint directly, with an empty text meaning that the
 * level fits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/LevelEditorBase.h"
#include "game/core/LevelFileParser.h"
#include "game/core/LevelPalette.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using Game::CellType;

TEST(LevelPaletteTest, TheResourceHoldsEveryCellKindOfTheLevelFiles) {
    const auto palette = LevelPalette::Load();
    ASSERT_TRUE(palette.has_value());
    // Twelve entries mean the codes 0 to 11. Code 0 is the null entry and code 12 lies past the
    // end, and Entry answers nullptr for both.
    ASSERT_EQ(palette->items.size(), 12u);
    EXPECT_EQ(palette->Entry(0), nullptr);
    EXPECT_EQ(palette->Entry(12), nullptr);
    EXPECT_EQ(palette->Entry(1)->itemType, CellType::Square);
    EXPECT_EQ(palette->Entry(1)->templatePath, "Prefabs/Square");
    EXPECT_EQ(palette->Entry(6)->itemType, CellType::Bomb);
    EXPECT_EQ(palette->Entry(7)->itemType, CellType::AddBall);
    EXPECT_EQ(palette->Entry(11)->itemType, CellType::XBreaker);
    // The isCell flag in the resource must agree with IsHitableKind in the code, so changing an
    // item's type in one place without the other fails here.
    for (int code = 1; code <= 11; ++code)
        EXPECT_EQ(palette->Entry(code)->isCell, Game::IsHitableKind(palette->Entry(code)->itemType)) << code;
}

TEST(LevelPaletteTest, MalformedPalettesAndUnknownCodesAreReported) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The null at index 0 is accepted, so the faulty item is reported as entry 1.
    for (const Case& c : {Case{"not json", "not JSON"}, Case{"{}", "no \"items\""},
                          Case{R"({"items": [null, {"itemType": 12}]})", "entry 1 has no valid itemType"},
                          Case{R"({"items": [null, 3]})", "entry 1 is not an object"}}) {
        std::string reason;
        EXPECT_FALSE(LevelPalette::Parse(c.json, reason).has_value()) << c.json;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }

    std::string reason;
    const auto palette =
        LevelPalette::Parse(R"({"items": [null, {"itemType": 1, "template": "Prefabs/Square"}]})", reason);
    ASSERT_TRUE(palette.has_value()) << reason;
    // Codes 0 and -1 pass although this palette defines just code 1; code 2 below is beyond its
    // two entries and is reported.
    const LevelResult known = ParseLevelText("STARS 1/2/3\n1,1 0,0 -1,0");
    EXPECT_EQ(palette->CheckCodes(known.level()), "");
    const LevelResult unknown = ParseLevelText("STARS 1/2/3\n1,1 2,1");
    EXPECT_EQ(palette->CheckCodes(unknown.level()), "cell code 2 is not in the palette");
}

TEST(LevelPaletteTest, ThePaletteComponentIsKeptAndNamesItsSprites) {
    testing_support::TestEngine test;
    auto* editor = engine::SceneObject::Create("LevelEditorBase")->AddComponent<LevelEditorBase>();
    EXPECT_EQ(LevelEditorBase::THIS(), editor);
    editor->Fill(*LevelPalette::Load());
    const auto names = editor->GetItemsName();
    ASSERT_EQ(names.size(), 12u);
    EXPECT_FALSE(names[0].has_value());
    EXPECT_EQ(names[1], "Square");

    // The new scene builds nothing, so an editor still found after the frame must have survived
    // the scene change itself.
    engine::SceneManager::Register("Other", [] {});
    engine::SceneManager::LoadSceneAsync("Other");
    test.StepFrames(1);
    EXPECT_EQ(LevelEditorBase::THIS(), editor);
}
