/*
 * Turns a locale string into a SystemLanguage. The string is first normalised to a lower-case tag
 * with dashes; Chinese is then decided by script or region, and other languages are looked up by
 * the part before the first dash.
 */
#include "src/framework/text/system_language.h"

#include <cctype>
#include <string_view>
#include <unordered_map>

namespace drumfield {

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
  std::string tag;
  for (char c : locale) {
    // The encoding and modifier are cut off: "ru_RU.UTF-8" becomes "ru-ru".
    if (c == '.' || c == '@') break;
    tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Without a dash, find gives npos and substr takes the whole tag, so "pt" stands for itself. An
  // empty locale gives an empty code, which ends as Unknown.
  const std::string primary = tag.substr(0, tag.find('-'));
  if (primary == "zh") {
    // "zh-Hant" matches by script and "zh_HK" by region; a bare "zh" or "zh-CN" falls through to
    // simplified. The plain Chinese value is never returned.
    if (tag.find("hant") != std::string::npos || tag.ends_with("-tw") || tag.ends_with("-hk") ||
        tag.ends_with("-mo"))
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  // Built on the first call that gets here. The views point at string literals, so they stay
  // valid.
  static const std::unordered_map<std::string_view, SystemLanguage> byCode = {
      {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
      {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
      {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
      {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
      {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
      {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
      {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
      {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
      {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},  {"sl", SystemLanguage::Slovenian},
      {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
      {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
      {"hi", SystemLanguage::Hindi},      {"kk", SystemLanguage::Kazakh},
  };
  auto it = byCode.find(primary);
  return it == byCode.end() ? SystemLanguage::Unknown : it->second;
}

}  // namespace drumfield
