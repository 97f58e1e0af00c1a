/*
 * Moves the game from start-up to the lobby while a bar shows how far it has come. Start
 * subscribes to progress before it calls Game::Init, each report can raise the target, and
 * LateUpdate eases the bar towards it. Once initialisation resolves, OnGameReady sets the target
 * to full and either leaves Play to the button or calls it after a pause.
 */
#include "src/scenes/splash.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "src/campaign/dev_battle.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/log.h"
#include "src/framework/audio/music.h"
#include "src/framework/modules/scene_loader.h"

namespace drumfield {

void Splash::Start() {
  if (engine::Node* block = readyBlock.Get()) block->SetActive(false);
  if (engine::Node* block = loadingBlock.Get()) block->SetActive(true);
  Subscribe(Game::MSG_ONPROGRESS, [this](const std::any& data) {
    // A module that reports after start-up must not pull a full bar back.
    if (const float* progress = std::any_cast<float>(&data)) targetValue = std::max(targetValue, *progress);
  });
  engine::Weak<Splash> self = this;
  Game::Init()
      .Then([self] {
        if (Splash* splash = self.Get()) splash->OnGameReady();
      })
      .Catch([](const engine::Error& error) { Log::Error(engine::ErrorText(error)); });
}

void Splash::OnGameReady() {
  Music::Play(kMusic, true);
  targetValue = 1;
  ready = true;
  if (engine::Node* block = readyBlock.Get()) block->SetActive(!autoPlayOnLoad);
  if (engine::Node* block = loadingBlock.Get()) block->SetActive(false);
  if (!autoPlayOnLoad) return;
  engine::Weak<Splash> self = this;
  Delay(kLobbyDelaySeconds).Then([self] {
    if (Splash* splash = self.Get()) splash->Play();
  });
}

void Splash::LateUpdate() {
  engine::Slider* bar = slider.Get();
  if (!bar) return;
  // The step is a share of the remaining gap: a 0.02 s frame gives 0.02 * 5 = 0.1, so a bar going
  // from 0 to 1 shows 0.1, then 0.19. The clamp keeps a long frame from overshooting.
  float step = std::clamp(engine::Time::deltaTime() * kSliderSpeed, 0.0f, 1.0f);
  bar->SetValueWithoutNotify(bar->value() + (targetValue - bar->value()) * step);
  if (engine::Text* percent = percentText.Get()) {
    percent->SetText(std::to_string(int(std::lround(bar->normalizedValue() * 100))) + "%");
  }
}

void Splash::Play() {
  // A second tap on the button must not load the scene again.
  if (played) return;
  played = true;
  SceneLoader::LoadScene(DevBattle::SceneAfterStartUp(kLobbyScene));
}

}  // namespace drumfield
