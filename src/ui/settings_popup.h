#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The settings popup: sound and music volumes, the language, the version
// line and, in development builds, starting over.
class SettingsPopup : public Common {
 public:
  static constexpr const char* kName = "SettingsPopup";
  static constexpr const char* kVersionKey = "ui.version";
  static constexpr const char* kClickSound = "click";
  // Where starting over leads: the splash, and from there a new lobby.
  static constexpr const char* kFreshStartScene = "splash";

  engine::ObjectTemplate languageButtonTemplate;
  engine::Weak<engine::Node> languages;
  engine::Weak<engine::Text> version;
  engine::Weak<engine::Node> resetButton;
  engine::Weak<engine::Slider> sound;
  engine::Weak<engine::Slider> music;
  std::string freshStartScene = kFreshStartScene;
  // Runs once the profile has been started over, before the splash loads
  // (the game's assembly fills in what a new profile needs at once).
  std::function<void()> onStartedOver;
  // Sets the tutorial aside for good; the button shows only when it is given.
  std::function<void()> onSkipTutorial;
  engine::Weak<engine::Node> skipTutorialButton;
  // The framed window, which shrinks when there is no reset button.
  engine::Weak<engine::Node> window;

  void Populate() override;
  using Common::Populate;
  void UpdateSound(float volume);
  void UpdateMusic(float volume);
  void Close();
  // Wipes the profile and starts the game afresh from the splash.
  void Restart();
  // Sizes the window to its rows, with or without the reset button
  // (settings_popup_layout.cpp).
  void FitWindow(bool withReset);
  // Puts the reset and skip-tutorial buttons side by side, or the one shown
  // in the middle (settings_popup_layout.cpp).
  void ArrangeBottomButtons(bool withReset, bool withSkip);
  void SkipTutorial();
  void ShowVersion();

  void Awake() override;
  void Start() override;

  // The popup under `canvas`, hidden (settings_popup_layout.cpp).
  static engine::Node* Build(engine::Node* canvas);
  // The button template of one language.
  static engine::ObjectTemplate LanguageButtonTemplate();
};

}  // namespace drumfield
