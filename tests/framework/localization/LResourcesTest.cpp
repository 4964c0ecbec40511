/*
 * Checks which file, template or sprite a localized lookup returns, using real files in a
 * temporary assets folder. Test files mostly hold the name of their own folder and templates are
 * named after their path, so the result itself tells which candidate won. Localization::Init has
 * to run before a lookup, because the candidates depend on the current language. Components are
 * added to an inactive object, given their fields and then activated, which is when they act.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/Png.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/ImageSpriteReassign.h"
#include "framework/localization/LResources.h"
#include "framework/localization/ShowByLang.h"
#include "framework/localization/TextFontReassign.h"
#include "tests/framework/localization/LocalizationFixture.h"
#include "tests/support/LogCapture.h"

using framework::localization::LanguageEnum;
using framework::localization::Localization;
using framework::localization::LResources;

namespace {

// TEST_F needs the gtest base; the other base brings Write, assetsPath and the engine. gtest
// builds a new object for each test, so files and language do not carry over.
struct LResourcesTest : ::testing::Test, localization_test::LocalizationFixture {
    // The text of the text resource found for path, "" when none.
    static std::string TextAt(const std::string& path) {
        // An empty file would look the same as a miss, so the files written for these lookups have
        // some text.
        const auto asset = LResources::Load<engine::TextAsset>(path);
        return asset ? asset->text : "";
    }
    // A template whose root is named after its path.
    static void RegisterNamed(const std::string& path) {
        // The path is captured by value because the factory runs after this function has returned,
        // when the caller's string may be gone.
        engine::Resources::RegisterTemplate(path, [path] { return engine::SceneObject::Create(path); });
    }
    static std::string TemplateAt(const std::string& path) {
        const engine::SceneObject* found = LResources::LoadTemplate(path);
        return found ? found->name() : "";
    }
    // A 4 × 2 opaque PNG under Resources/.
    void WritePng(const std::string& path) const {
        // Four columns, two rows and four channels make 32 bytes. The width of 4 is what later
        // tells this picture from the 1 × 1 placeholder.
        const std::vector<std::uint8_t> pixels(4 * 2 * 4, 255);
        // Writing an empty file first creates the missing parent folders; SavePng then replaces
        // its content.
        Write("Resources/" + path, "");
        ASSERT_TRUE(engine::SavePng(*engine::Texture::FromPixels(4, 2, pixels, "p"), (assetsPath() / ("Resources/" + path)).string()));
    }
};

}  // namespace

// Text resources and templates fall back alike: the language's folder, then "en/", then the
// neutral path; a miss anywhere is silent.
TEST_F(LResourcesTest, TheLanguageFolderWinsOverEnglishWhichWinsOverTheNeutralPath) {
    Write("Resources/zh/Table.json", "zh");
    Write("Resources/en/Table.json", "en");
    Write("Resources/Table.json", "neutral");
    Write("Resources/en/OnlyEnglish.json", "en");
    Write("Resources/OnlyNeutral.json", "neutral");
    // UI/Board exists on all three levels, UI/Help only in English and UI/Plain only at the
    // neutral path, so each name stops at a different step of the fallback.
    for (const char* path : {"zh/UI/Board", "en/UI/Board", "UI/Board", "en/UI/Help", "UI/Plain"}) RegisterNamed(path);

    // Opened before the first lookup, so the count at the end covers the misses for all three
    // languages.
    testing_support::LogCapture log;
    Localization::Init(LanguageEnum::zh);
    EXPECT_EQ(TextAt("Table"), "zh");
    EXPECT_EQ(TextAt("OnlyEnglish"), "en");
    EXPECT_EQ(TextAt("OnlyNeutral"), "neutral");
    EXPECT_EQ(TextAt("Nothing"), "");
    EXPECT_EQ(TemplateAt("UI/Board"), "zh/UI/Board");
    EXPECT_EQ(TemplateAt("UI/Help"), "en/UI/Help");
    EXPECT_EQ(TemplateAt("UI/Plain"), "UI/Plain");
    EXPECT_EQ(TemplateAt("UI/Nothing"), "");

    // A language without a folder of its own reads English; unkonwn reads the neutral path
    // through the "en/" step.
    Localization::Init(LanguageEnum::fr);
    // No "fr/" folder was written. The answer must be English and not the "zh" text that the
    // previous language found.
    EXPECT_EQ(TextAt("Table"), "en");
    EXPECT_EQ(TemplateAt("UI/Board"), "en/UI/Board");
    Localization::Init(LanguageEnum::unkonwn);
    // The folder prefix of unkonwn is empty, so its first candidate is already the neutral path.
    EXPECT_EQ(LResources::Candidates("UI/X")[0], "UI/X");
    EXPECT_EQ(TextAt("OnlyNeutral"), "neutral");

    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LResourcesTest, EnglishTriesItsFolderTwiceThenTheNeutralPath) {
    Localization::Init(LanguageEnum::en);
    // The list has a fixed length of three, so English simply repeats its entry.
    EXPECT_EQ(LResources::Candidates("UI/X"), (std::array<std::string, 3>{"en/UI/X", "en/UI/X", "UI/X"}));
}

TEST_F(LResourcesTest, ShowByLangSwitchesItsTargetsOnceByTheLanguage) {
    using framework::localization::ShowByLang;
    Localization::Init(LanguageEnum::zh);
    struct Case {
        std::vector<LanguageEnum> langs;
        bool show;
        bool visible;
    };
    // A target is visible when "the list holds the current language" equals show. With zh current,
    // {en} and true gives false against true, so hidden; an empty list and false gives false
    // against false, so visible.
    for (const Case& c : {Case{{LanguageEnum::zh}, true, true}, Case{{LanguageEnum::en}, true, false},
                          Case{{LanguageEnum::zh, LanguageEnum::zht}, false, false}, Case{{}, false, true},
                          Case{{}, true, false}}) {
        engine::SceneObject* target = engine::SceneObject::Create("target");
        engine::SceneObject* holder = engine::SceneObject::Create("holder");
        // Kept inactive while the fields are filled, so that the component does its switching on
        // activation with langs, show and Targets complete.
        holder->SetActive(false);
        auto* byLang = holder->AddComponent<ShowByLang>();
        byLang->langs = c.langs;
        byLang->show = c.show;
        byLang->Targets = {target};
        holder->SetActive(true);
        EXPECT_EQ(target->activeSelf(), c.visible);
        // With explicit targets the holder is left alone, even in the cases that hide the target.
        EXPECT_TRUE(holder->activeSelf());

        engine::SceneObject* self = engine::SceneObject::Create("self");
        self->SetActive(false);
        // Without Targets the component switches the object it sits on.
        auto* own = self->AddComponent<ShowByLang>();
        own->langs = c.langs;
        own->show = c.show;
        self->SetActive(true);
        EXPECT_EQ(self->activeSelf(), c.visible);
    }
}

TEST_F(LResourcesTest, ImageSpriteReassignLoadsTheLanguagesSpriteOrClearsTheImage) {
    using framework::localization::ImageSpriteReassign;
    WritePng("zh/Flag.png");
    WritePng("en/Flag.png");
    Localization::Init(LanguageEnum::zh);
    // Builds an image with an old sprite, lets the component act on it through activation, and
    // returns the image for inspection.
    const auto assign = [](const std::string& atlasPath, const std::string& spriteName, bool autoResize) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("image");
        object->SetActive(false);
        auto* image = object->AddComponent<engine::Image>();
        const std::vector<std::uint8_t> black{0, 0, 0, 255};
        // The image starts with a sprite on purpose: an empty one afterwards proves that it was
        // cleared, and a width of 4 that it was replaced.
        image->SetSprite(engine::Sprite::Create({.texture = engine::Texture::FromPixels(1, 1, black, "old")}));
        auto* reassign = object->AddComponent<ImageSpriteReassign>();
        reassign->atlasPath = atlasPath;
        reassign->spriteName = spriteName;
        reassign->autoResize = autoResize;
        object->SetActive(true);
        return image;
    };
    // With an empty atlas path the sprite comes from the picture file itself; autoResize then
    // gives the rectangle the picture's width.
    engine::Image* flag = assign("", "Flag", true);
    ASSERT_TRUE(flag->sprite());
    EXPECT_EQ(flag->sprite()->texture()->width(), 4);
    EXPECT_EQ(engine::RectTransform::Of(flag)->sizeDelta().x, 4);
    // A missing atlas and a missing picture end alike: the old sprite is removed and not left
    // showing the wrong language.
    EXPECT_FALSE(assign("NoAtlas", "Flag", false)->sprite());
    EXPECT_FALSE(assign("", "NoSprite", false)->sprite());
}

TEST_F(LResourcesTest, TextFontReassignTakesTheInstalledProvidersFont) {
    using framework::localization::TextFontReassign;
    std::vector<std::string> asked;
    // The provider is a static member shared by all components. This one notes the path and
    // returns no font, which the component has to accept.
    TextFontReassign::onFontReq = [&](const std::string& path) {
        asked.push_back(path);
        return std::shared_ptr<engine::Font>();
    };
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("label");
    object->SetActive(false);
    object->AddComponent<engine::Text>();
    object->AddComponent<TextFontReassign>()->fontPath = "Fonts/Title";
    object->SetActive(true);
    // An object without a Text must not reach the provider, so this path may not appear in asked.
    engine::SceneObject::Create("no widget")->AddComponent<TextFontReassign>()->fontPath = "Fonts/Other";
    // The provider refers to the local list, so it has to be removed before the test returns.
    TextFontReassign::onFontReq = nullptr;
    EXPECT_EQ(asked, std::vector<std::string>{"Fonts/Title"});
}

// The asynchronous and streaming forms skip the "en/" step: the language's folder, then the
// neutral path; the callback runs once, in a later step of the frame.
TEST_F(LResourcesTest, TheAsynchronousAndStreamingFormsTryTheLanguageFolderThenTheNeutralPath) {
    Write("Resources/zh/Table.json", "zh");
    Write("Resources/en/Table.json", "en");
    Write("Resources/Table.json", "neutral");
    // Present only in English: the blocking load would find it, the asynchronous one must deliver
    // nothing.
    Write("Resources/en/OnlyEnglish.json", "en");
    Write("StreamingAssets/zh/notes.txt", "zh notes");
    Write("StreamingAssets/en/intro.txt", "en intro");
    Write("StreamingAssets/intro.txt", "neutral intro");
    Localization::Init(LanguageEnum::zh);

    std::vector<std::string> delivered;
    const auto record = [&](std::shared_ptr<engine::TextAsset> asset) { delivered.push_back(asset ? asset->text : "none"); };
    LResources::LoadAsync<engine::TextAsset>("Table", record);
    LResources::LoadAsync<engine::TextAsset>("OnlyEnglish", record);
    // Still empty right after the calls, which shows that the callback is not run from inside
    // LoadAsync.
    EXPECT_TRUE(delivered.empty());
    test.StepFrames(3);
    EXPECT_EQ(delivered, (std::vector<std::string>{"zh", "none"}));

    EXPECT_EQ(LResources::LoadStreamingAsset("notes.txt").text, "zh notes");
    // "en/intro.txt" exists as well, so the neutral text proves that the English folder was
    // skipped.
    EXPECT_EQ(LResources::LoadStreamingAsset("intro.txt").text, "neutral intro");
    // A failed streaming read is told by its error text, since the result is an object and not a
    // pointer.
    EXPECT_FALSE(LResources::LoadStreamingAsset("none.txt").error.empty());
    std::vector<std::string> reads;
    LResources::LoadStreamingAssetAsync("intro.txt", [&](const auto& read) { reads.push_back(read.text); });
    test.StepFrames(1);
    EXPECT_EQ(reads, std::vector<std::string>{"neutral intro"});
}
