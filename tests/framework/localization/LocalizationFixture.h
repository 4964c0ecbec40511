#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace localization_test {

// An engine over an assets folder of the test's own (Resources/ and StreamingAssets/), with the
// language unkonwn and the tables empty before and after.
class LocalizationFixture {
public:
    LocalizationFixture() : savedRoot_(engine::Resources::AssetsRoot()) {
        engine::Resources::SetAssetsRoot(assets_.Path());
        Reset();
    }
    ~LocalizationFixture() {
        Reset();
        engine::Resources::SetAssetsRoot(savedRoot_);
    }

    // Writes a file under the assets folder ("Resources/zh/TrevokText.json").
    void Write(const std::filesystem::path& relative, const std::string& content) const {
        const std::filesystem::path file = assets_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    [[nodiscard]] const std::filesystem::path& assetsPath() const { return assets_.Path(); }

    testing_support::TestEngine test;

private:
    static void Reset() {
        framework::localization::LocalizedDict::UnLoad();
        framework::localization::Localization::Init(framework::localization::LanguageEnum::unkonwn);
    }

    testing_support::TempDir assets_;
    std::filesystem::path savedRoot_;
};

}  // namespace localization_test
