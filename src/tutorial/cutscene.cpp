/*
 * Plays a story as a column of frames that slides up one page at a time, then loads the scene to
 * go back to. Start begins the music and waits for the game's initialisation before LayOutFrames
 * builds the column and sets `ready_`; until then paging and the skip key do nothing. Scroll
 * advances `slide`, and Update eases the column towards it. The last page and the skip key both
 * end in Return.
 */
#include "src/tutorial/cutscene.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/scene_loader.h"
#include "src/tutorial/cutscenes.h"

namespace drumfield {

void Cutscene::Start() {
  Music::Play(Cutscenes::CurrentCutscene().music, true);
  frames.clear();
  if (engine::Node* container = frameContainer.Get()) {
    for (const auto& child : container->children()) engine::Node::Destroy(child.get());
  }
  // Initialisation may finish after this behaviour is destroyed, so the callback holds a weak
  // reference and checks it.
  engine::Weak<Cutscene> self = this;
  Game::Init()
      .Then([self] {
        if (Cutscene* cutscene = self.Get()) cutscene->LayOutFrames();
      })
      .Catch([](const engine::Error& error) { Log::Error(engine::ErrorText(error)); });
}

void Cutscene::LayOutFrames() {
  engine::Node* container = frameContainer.Get();
  if (container && frameTemplate) {
    for (const CutsceneFrame& model : Cutscenes::CurrentCutscene().frames) {
      engine::Node* node = engine::Templates::Instantiate(frameTemplate, container);
      Frame* frame = node ? node->GetBehaviour<Frame>() : nullptr;
      if (!frame) continue;
      // Frames stack downwards at 0, -frameStep, -2 * frameStep; counting the frames already built
      // means a skipped one leaves no gap.
      engine::RectTransform::Of(node)->anchoredPosition = {0, -float(frames.size()) * frameStep};
      frame->Populate(model);
      frames.push_back(frame);
    }
  }
  if (size_t(slide) < frames.size()) {
    prevFrame = frames[size_t(slide)];
    prevFrame->SetStatus(FrameStatus::Visible);
  }
  // Set even when no frame was built, so the player can still leave the scene.
  ready_ = true;
}

void Cutscene::Update() {
  // The phone's back button skips the story, like the skip button.
  if (ready_ && engine::Input::GetKeyDown(kSkipKey)) Return();
  // The column slides so the frame shown stands at the container's top.
  if (engine::Node* container = frameContainer.Get()) {
    auto* rect = engine::RectTransform::Of(container);
    // The clamp stops a long frame from overshooting: a step of 1 lands exactly on the target.
    const float step = std::clamp(engine::Time::deltaTime() * kScrollSpeed, 0.0f, 1.0f);
    rect->anchoredPosition.y = engine::Lerp(rect->anchoredPosition.y, float(slide) * frameStep, step);
  }
  if (engine::Node* tapHint = hint.Get()) tapHint->SetActive(ready_ && !finished);
  if (engine::Text* page = pageNumber.Get(); page && page->text() != PageText()) page->SetText(PageText());
}

std::string Cutscene::PageText() const {
  if (!ready_ || frames.empty()) return "";
  return std::to_string(slide + 1) + "/" + std::to_string(frames.size());
}

void Cutscene::Scroll() {
  if (!ready_) return;
  Sound::Play(kPageSound, kFirstPageSound, kLastPageSound, 1);
  if (Frame* shown = prevFrame.Get()) shown->SetStatus(FrameStatus::Dark);
  // The signed cast matters for an empty column: the limit becomes -1 and does not wrap to a huge
  // value, so a tap goes on to finish the scene.
  if (slide < int32_t(frames.size()) - 1) {
    ++slide;
    prevFrame = frames[size_t(slide)];
    if (Frame* next = prevFrame.Get()) next->SetStatus(FrameStatus::Visible);
    return;
  }
  // More taps on the last page must not schedule another return.
  if (finished) return;
  finished = true;
  engine::Weak<Cutscene> self = this;
  Delay(kReturnDelay).Then([self] {
    if (Cutscene* cutscene = self.Get()) cutscene->Return();
  });
}

void Cutscene::Return() {
  // The skip key can be pressed during the delay after the last page; the flag lets just the first
  // of the two load a scene.
  if (returned_) return;
  returned_ = true;
  const std::string& back = Cutscenes::CurrentBackScene();
  SceneLoader::LoadScene(back.empty() ? Cutscenes::kFallbackBackScene : back);
}

}  // namespace drumfield
