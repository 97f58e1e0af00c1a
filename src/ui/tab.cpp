/*
 * Switches one tab's nodes and hands clicks to its group. Click does not change the tab itself:
 * the group calls Select back on each of its live tabs, which keeps them exclusive.
 */
#include "src/ui/tab.h"

#include <stdexcept>

#include "src/ui/tab_group.h"
#include "src/ui/ui_audio.h"

namespace drumfield {

// Changes the visuals only; the group's `selected` is set by TabGroup::Select.
void Tab::Select(bool act) {
  if (auto* shown = active.Get()) shown->SetActive(act);
  if (auto* other = passive.Get()) other->SetActive(!act);
  if (auto* page = body.Get()) page->SetActive(act);
}

void Tab::Click() {
  UiAudio::Play(sound);
  TabGroup* owner = group.Get();
  if (!owner) throw std::runtime_error(kNoGroupError);
  owner->Select(this);
}

}  // namespace drumfield
