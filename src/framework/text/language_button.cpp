/*
 * Fills and drives one language entry of the settings popup. The selection mark is compared with
 * the current language on every Update, so it needs no subscription to the switch message; without
 * a model it is hidden.
 */
#include "src/framework/text/language_button.h"

#include "engine/assets/asset_store.h"
#include "src/framework/text/localization.h"

namespace drumfield {

void LanguageButton::Populate() {
  const std::string* code = model();
  if (!code) return;
  if (auto* image = icon.Get()) image->sprite = engine::AssetStore::LoadSprite(kIconFolder + *code);
  if (auto* label = text.Get())
    label->SetText(Localization::TranslateFromLanguage(Localization::kLanguageNameKey, *code));
}

void LanguageButton::Click() {
  if (const std::string* code = model()) Localization::SetCurrentLanguage(*code);
}

void LanguageButton::Update() {
  const std::string* code = model();
  if (auto* mark = selected.Get()) mark->SetActive(code && *code == Localization::CurrentLanguage());
}

}  // namespace drumfield
