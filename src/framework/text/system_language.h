#pragma once
#include <string>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// The languages a device can be set to, by name (configuration tables are
// keyed by these names).
DRUMFIELD_ENUM_CLASS(SystemLanguage, int,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Kazakh, Unknown)

// The language of a locale tag such as "ru-RU", "ru_RU.UTF-8", "zh-Hant-TW"
// or "pt"; Unknown for anything else.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

}  // namespace drumfield
