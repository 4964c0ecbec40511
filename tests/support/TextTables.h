#pragma once

#include "framework/localization/LString.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"

namespace testing_support {

// The text tables of one language loaded as the start-up loads them, for the test's lifetime;
// afterwards the tables are empty and the language is unkonwn again.
class TextTables {
public:
    explicit TextTables(framework::localization::LanguageEnum language) { Load(language); }
    ~TextTables() {
        framework::localization::LocalizedDict::UnLoad();
        framework::localization::Localization::Init(framework::localization::LanguageEnum::unkonwn);
    }
    TextTables(const TextTables&) = delete;
    TextTables& operator=(const TextTables&) = delete;

    // Replaces the loaded tables by those of another language.
    static void Load(framework::localization::LanguageEnum language) {
        using framework::localization::LString;
        framework::localization::LocalizedDict::UnLoad();
        framework::localization::Localization::Init(language);
        LString::Load_TrevokText();
        LString::Load_ScriptText();
        LString::Load_UIPrefabText();
    }
};

}  // namespace testing_support
