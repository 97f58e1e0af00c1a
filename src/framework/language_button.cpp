/*
 * Shows one language's icon and name, makes that language current on a click, and compares it with
 * the current language on each Update to keep the selection mark in step.
 */
#include "src/framework/language_button.h"

#include "engine/assets/asset_store.h"
#include "src/framework/localization.h"

namespace drumfield {

void LanguageButton::Populate() {
  const std::string* code = model();
  if (!code) return;
  if (auto* image = icon.Get()) image->sprite = engine::AssetStore::LoadSprite(kIconFolder + *code);
  // Each language's name in its own language.
  if (auto* label = text.Get()) label->SetText(Localization::TranslateFromLanguage(Localization::kLanguageNameKey, *code));
}

void LanguageButton::Click() {
  if (const std::string* code = model()) Localization::SetCurrentLanguage(*code);
}

void LanguageButton::Update() {
  auto* mark = selected.Get();
  const std::string* code = model();
  if (!mark) return;
  // A button without a model counts as not current, so its mark gets hidden.
  bool current = code && Localization::CurrentLanguage() == *code;
  if (mark->activeSelf() != current) mark->SetActive(current);
}

}  // namespace drumfield
