/*
 * Connects the settings popup to the audio, language and game modules. Populate copies the stored
 * volumes into the sliders, rebuilds the language buttons and fits the window to the bottom
 * buttons on show; the listeners added in Start carry later slider moves back to UiAudio. The
 * version line is redrawn by Populate and on a language switch. Restart resets the modules and
 * loads the starting scene.
 */
#include "src/ui/settings_popup.h"

#include <vector>

#include "src/framework/modules/game.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/text/language_button.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/text/localization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/ui_audio.h"

namespace drumfield {

void SettingsPopup::Start() {
  if (auto* slider = sound.Get()) slider->onValueChanged.AddListener([this](float v) { UpdateSound(v); });
  if (auto* slider = music.Get()) slider->onValueChanged.AddListener([this](float v) { UpdateMusic(v); });
}

void SettingsPopup::Populate() {
  auto* soundSlider = sound.Get();
  auto* musicSlider = music.Get();
  if (soundSlider) soundSlider->SetValue(UiAudio::SoundVolume());
  if (musicSlider) musicSlider->SetValue(UiAudio::MusicVolume());
  // Reads the value back from the slider, so the audio matches what the slider shows.
  if (soundSlider) UpdateSound(soundSlider->value());
  if (musicSlider) UiAudio::SetMusicVolume(musicSlider->value());

  if (auto* container = languages.Get()) {
    // The children are copied out first, because destroying them could change the list being
    // walked.
    std::vector<engine::Node*> old;
    for (auto& child : container->children()) old.push_back(child.get());
    for (auto* child : old) {
      // Out of the layout and out of scripts' reach this frame already.
      child->SetActive(false);
      engine::Node::Destroy(child);
    }
    if (languageButtonTemplate) {
      for (const std::string& code : Localization::OfferedLanguages()) {
        engine::Node* made = engine::Templates::Instantiate(languageButtonTemplate, container);
        if (!made) continue;
        made->SetName(code);
        if (auto* button = made->GetBehaviourInChildren<LanguageButton>(true)) button->Populate(code);
      }
    }
  }
  if (auto* reset = resetButton.Get()) reset->SetActive(Game::IsDebug());
  // The button follows the callback: without onSkipTutorial there would be nothing for it to run.
  const bool withSkip = static_cast<bool>(onSkipTutorial);
  if (auto* skip = skipTutorialButton.Get()) skip->SetActive(withSkip);
  ArrangeBottomButtons(Game::IsDebug(), withSkip);
  // Either button needs the bottom band, so the window shrinks only when both are hidden.
  FitWindow(Game::IsDebug() || withSkip);
  ShowVersion();
}

void SettingsPopup::SkipTutorial() {
  if (onSkipTutorial) onSkipTutorial();
  Close();
}

void SettingsPopup::ShowVersion() {
  if (auto* line = version.Get()) {
    const ConfigData* config = LocalConfig::Data();
    // Before a config is loaded the line falls back to the default version.
    std::string configVersion = config ? config->version : std::string(BaseConfigData::kDefaultVersion);
    line->SetText(Localization::Translate(kVersionKey) + ": " + configVersion + " " + Game::Meta());
  }
}

void SettingsPopup::Awake() {
  // A language picked in the popup shows at once in its version line too.
  Subscribe(Localization::MSG_SWITCH_LANGUAGE, [this](const std::any&) { ShowVersion(); });
}

void SettingsPopup::UpdateSound(float volume) {
  // The volume is set before the click plays, so the player hears the level just chosen.
  UiAudio::SetSoundVolume(volume);
  UiAudio::Play(kClickSound);
}

void SettingsPopup::UpdateMusic(float volume) { UiAudio::SetMusicVolume(volume); }

void SettingsPopup::Close() { PanelKitExtensions::CloseKitPopup(this); }

void SettingsPopup::Restart() {
  // The order matters: the modules are reset first, then onStartedOver can prepare the new
  // profile, and only then does the scene load that draws from it.
  Game::ResetModules();
  if (onStartedOver) onStartedOver();
  // The screens on show were drawn from the old profile; the game starts
  // over the way a first run does.
  SceneLoader::LoadScene(freshStartScene);
}

}  // namespace drumfield
