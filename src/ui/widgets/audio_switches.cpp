/*
 * Builds the sound and music switches and ties them to the saved volumes. A change of a switch
 * runs the listener added in Build, which remembers the audible volume before muting and restores
 * it later. In the other direction SwitchesView copies the saved volumes into the switches without
 * notifying, so showing the row does not change any volume.
 */
#include "src/ui/widgets/audio_switches.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/modules/game_context.h"
#include "src/ui/widgets/toggle_switch.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield::AudioSwitches {
namespace {

constexpr float kSwitchSide = 84;
constexpr float kLabelGap = 18;
constexpr float kLabelWidth = 230;

// The volume of each channel before its switch silenced it, in this game.
struct VolumesBeforeSilence {
  // Full volume until a switch has silenced the channel, so a channel that was already at zero
  // comes back at 1.
  float sound = 1;
  float music = 1;
};

// Held by the game context and not by the row, so the remembered volume does not depend on the
// row's nodes staying alive.
float& LastSound() { return GameContext::Current().Get<VolumesBeforeSilence>().sound; }
float& LastMusic() { return GameContext::Current().Get<VolumesBeforeSilence>().music; }

// Shows the saved volumes whenever the row becomes visible: the settings
// popup may have changed them meanwhile.
class SwitchesView : public Common {
 public:
  engine::Weak<ToggleSwitch> sound;
  engine::Weak<ToggleSwitch> music;
  void OnEnable() override { Populate(); }
  void Populate() override {
    // Notifying here would run the listener from Build: with a saved volume of 0.3 and a
    // remembered one of 1, merely showing the row as on would raise the volume to 1.
    if (auto* s = sound.Get()) s->SetIsOnWithoutNotify(Sound::Data().volume > 0);
    if (auto* m = music.Get()) m->SetIsOnWithoutNotify(Music::Data().volume > 0);
  }
  using Common::Populate;
};

ToggleSwitch* Switch(engine::Node* row, const char* name, const char* key, float centreX) {
  engine::Node* cell = Widgets::MakeNode(name, row);
  engine::RectTransform::Of(cell)->Place({0.5f, 0.5f}, {centreX, 0}, {kSwitchSide + kLabelGap + kLabelWidth, kSwitchSide});
  ToggleSwitch* toggle = Widgets::MakeToggle(cell, "Switch");
  engine::RectTransform::Of(toggle->node())->Place({0, 0.5f}, {0, 0}, {kSwitchSide, kSwitchSide});
  auto* label = Widgets::MakeLabel(cell, "Label", key, UiSkin::kLabelSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  label->bestFit = true;
  label->wrap = false;
  engine::RectTransform::Of(label->node())->Place({0, 0.5f}, {kSwitchSide + kLabelGap, 0}, {kLabelWidth, kSwitchSide});
  // The word flips the switch as well: a finger aims at the whole line.
  auto* hit = cell->AddBehaviour<engine::Image>();
  // Invisible, but it gives the button an area to be hit across the whole cell.
  hit->color = engine::Rgba::Clear();
  engine::Weak<ToggleSwitch> weak = toggle;
  cell->AddBehaviour<engine::Button>()->onClick.AddListener([weak] {
    // SetIsOn, unlike the quiet variant above, reaches the listeners, so a tap on the word changes
    // the volume too.
    if (ToggleSwitch* t = weak.Get()) t->SetIsOn(!t->isOn());
  });
  return toggle;
}

// A switch turned on gives back the volume from before it was turned off.
float VolumeWhenOn(float lastAudible) { return lastAudible > 0 ? lastAudible : 1; }

}  // namespace

Built Build(engine::Node* row) {
  // A cell is 84 + 18 + 230 = 332 wide, so the centres lie 166 + 18 = 184 to either side of the
  // middle, which leaves 36 between the cells.
  const float half = (kSwitchSide + kLabelGap + kLabelWidth) * 0.5f + kLabelGap;
  Built built;
  built.sound = Switch(row, "SoundSwitch", "settings.sound", -half);
  built.music = Switch(row, "MusicSwitch", "settings.music", half);
  built.sound->onValueChanged.AddListener([](bool on) {
    // Must run before the volume is set to 0. Turning off at 0.4 stores 0.4, and turning on
    // restores it; a channel already at 0 leaves the remembered volume alone.
    if (!on && Sound::Data().volume > 0) LastSound() = Sound::Data().volume;
    Sound::SetVolume(on ? VolumeWhenOn(LastSound()) : 0);
  });
  built.music->onValueChanged.AddListener([](bool on) {
    if (!on && Music::Data().volume > 0) LastMusic() = Music::Data().volume;
    Music::SetVolume(on ? VolumeWhenOn(LastMusic()) : 0);
  });
  auto* view = row->AddBehaviour<SwitchesView>();
  view->sound = built.sound;
  view->music = built.music;
  // Needed once by hand, because the references were not yet set when the view was added.
  view->Populate();
  return built;
}

}  // namespace drumfield::AudioSwitches
