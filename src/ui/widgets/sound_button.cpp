/*
 * Answers a button's click with an optional press-and-release scaling and a sound. A button with
 * `buttonEnabled` off still hears the click, but plays the error sound and publishes a toast that
 * says why. Awake has to run first, as it records the resting scale and adds the click listener.
 */
#include "src/ui/widgets/sound_button.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "src/framework/text/localization.h"
#include "src/framework/audio/sound.h"
#include "src/ui/toast_event.h"

namespace drumfield {

engine::Node* SoundButton::Animated() const {
  if (shakeNode.IsAlive()) return shakeNode.Get();
  return node();
}

void SoundButton::Awake() {
  if (engine::Node* animated = Animated()) initialScale = animated->transform.localScale;
  if (auto* button = node()->GetBehaviour<engine::Button>()) button->onClick.AddListener([this] { Click(); });
}

void SoundButton::Click() {
  if (shake) {
    engine::Weak<engine::Node> target = Animated();
    // Starts from the scale recorded in Awake, not the current one, so quick repeated clicks do
    // not build on a half-finished press.
    const engine::Vec3 from = initialScale;
    const engine::Vec3 pressed = initialScale * shakeMultiplier;
    // Makes a tween step between two scales; it holds the node weakly, so a step after the node is
    // gone does nothing.
    auto scaleTo = [target](engine::Vec3 a, engine::Vec3 b) {
      return [target, a, b](float t) {
        if (engine::Node* n = target.Get()) n->transform.localScale = engine::Vec3::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
      };
    };
    engine::Weak<SoundButton> self = this;
    // The release starts only when the press has ended, and only if the button still exists by
    // then.
    Tween(scaleTo(from, pressed), kPressSeconds).Then([self, scaleTo, from, pressed] {
      if (SoundButton* button = self.Get()) button->Tween(scaleTo(pressed, from), kPressSeconds);
    });
  }
  if (buttonEnabled) {
    Sound::Play(sound, 1);
  } else {
    Sound::Play(errorSound, 1);
    Publish(ToastEvent::kMessageKey, ToastEvent{Localization::Translate(disabledTextKey), false, nullptr});
  }
}

}  // namespace drumfield
