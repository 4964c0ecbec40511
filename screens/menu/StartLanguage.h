#pragma once

#include "framework/localization/LanguageEnum.h"

namespace screens {

// The language the game starts in: the stored setting "lang" (a name in any letter case, or a
// decimal id) used as it is; without a usable one the system language when it is zh, zht or
// en, else en.
[[nodiscard]] framework::localization::LanguageEnum StartLanguage();

}  // namespace screens
