/*
 * Takes the stored choice first, then the system language, then en.
 */
#include "screens/menu/StartLanguage.h"

#include <optional>
#include <string>

#include "foundation/security/EncryptedPrefs.h"
#include "framework/localization/Localization.h"

namespace screens {

using framework::localization::LanguageEnum;

LanguageEnum StartLanguage() {
    const std::string stored = foundation::EncryptedPrefs::GetString("lang", "");
    const std::optional<LanguageEnum> named = framework::localization::ParseLanguage(stored, true);
    // Parsing can succeed and still give unkonwn, so both are tested. The list of three below
    // applies to the system language only, not to a stored one.
    if (named && *named != LanguageEnum::unkonwn) return *named;
    const LanguageEnum system = framework::localization::Localization::SystemLang();
    const bool shipped = system == LanguageEnum::zh || system == LanguageEnum::zht || system == LanguageEnum::en;
    return shipped ? system : LanguageEnum::en;
}

}  // namespace screens
