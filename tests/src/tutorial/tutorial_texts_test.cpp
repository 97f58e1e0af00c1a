/*
 * Checks the localization files behind the tutorial: the hint keys must have a text in both
 * languages, and no Russian text may address the player formally. The first test gathers its keys
 * from the steps themselves, so a new step is covered without a change here. The second reads the
 * whole Russian file and splits each text into words to compare them and their endings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "src/framework/documents/json_serializer.h"
#include "src/tutorial/battle_nudge_view.h"
#include "src/tutorial/focus_shadow.h"
#include "src/tutorial/tutorial_step.h"

namespace drumfield {
namespace {

Json LanguageFile(const char* code) {
  std::ifstream in(std::string(DRUMFIELD_ASSETS_DIR) + "/Localization/" + code + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

TEST(TutorialTexts, EveryHintIsWrittenInBothLanguages) {
  std::set<std::string> keys{FocusShadow::kClickAnywhereKey, BattleNudgeView::kTextKey, "battle.points", "battle.story"};
  for (int set : {TutorialConfig::kLobbySet, TutorialConfig::kBattleSet}) {
    // The model is built only for its text key, whether or not the step's condition holds.
    for (const TutorialStep& step : TutorialConfig::StepsOf(set)) keys.insert(step.focusModel().text);
  }
  for (const char* code : {"en-US", "ru-RU"}) {
    const Json file = LanguageFile(code);
    for (const std::string& key : keys) {
      // Stops at a missing key, so the next line does not look up one the file lacks.
      ASSERT_TRUE(file.contains(key)) << code << " " << key;
      EXPECT_NE(file[key].get<std::string>(), "") << code << " " << key;
    }
  }
}

// The words of a UTF-8 text: runs of Latin and Cyrillic letters.
std::vector<std::u32string> Words(const std::string& text) {
  // The last element is the word being built. A separator opens a new one only if that has
  // letters, so a run of spaces adds no empty words.
  std::vector<std::u32string> words(1);
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead byte. For "в", bytes D0 B2, the length is 2 and 0xD0 &
    // 0x1F is 0x10; the next byte makes it (0x10 << 6) | 0x32 = 0x432.
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + size_t(k) < text.size(); ++k) code = (code << 6) | (text[i + size_t(k)] & 0x3F);
    i += size_t(length);
    const bool letter = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || (code >= 0x400 && code <= 0x4FF);
    if (letter) {
      // Lower case for the Cyrillic capitals А..Я and Ё.
      if (code >= 0x410 && code <= 0x42F) code += 0x20;
      if (code == 0x401) code = 0x451;
      words.back() += code;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

TEST(TutorialTexts, RussianSpeaksToThePlayerAsTy) {
  // The formal pronouns and the plural imperative ("нажмите", "выберите") have no place in any text.
  const std::set<std::u32string> formal = {U"вы", U"вас", U"вам", U"вами", U"ваш", U"ваша", U"ваше", U"ваши",
                                           U"вашу", U"вашего", U"вашей", U"вашему", U"вашим", U"ваших", U"вашими"};
  // Only the ending is compared, so a word of any other kind that ends this way fails too.
  const std::u32string plural[] = {U"ите", U"йте", U"ьте"};
  const Json russian = LanguageFile("ru-RU");
  for (const auto& [key, value] : russian.items()) {
    const std::string text = value.get<std::string>();
    for (const std::u32string& word : Words(text)) {
      EXPECT_FALSE(formal.contains(word)) << key << ": " << text;
      for (const std::u32string& ending : plural) EXPECT_FALSE(word.ends_with(ending)) << key << ": " << text;
    }
  }
}

}  // namespace
}  // namespace drumfield
