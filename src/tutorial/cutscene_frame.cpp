/*
 * Draws one cutscene picture with its caption and eases their colours toward targets picked by a
 * status. SetStatus only changes the targets; Update moves the drawn colours there tick by tick,
 * and ApplyColors writes them to the widgets. Populate fills in picture and text and jumps
 * straight to the target colour, without a fade.
 */
#include "src/tutorial/cutscene_frame.h"

#include <algorithm>

#include "engine/core/time.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/text/localization.h"

namespace drumfield {

void Frame::Populate() {
  CommonWithModel<CutsceneFrame>::Populate();
  ApplyColors(targetColor, targetColor);
  CutsceneFrame* frame = model();
  if (!frame) return;
  engine::SpritePtr picture = AssetDB::LoadSprite(kSpriteFolder + frame->sprite);
  // A slide that is missing leaves its place empty rather than a blank box.
  if (engine::Image* shown = image.Get()) {
    shown->sprite = picture;
    shown->node()->SetActive(picture != nullptr);
  }
  if (engine::Image* gray = grayEffect.Get()) gray->sprite = picture;
  if (engine::Text* line = text.Get()) line->SetText(Localization::Translate(kTextPrefix + frame->textKey));
}

void Frame::SetStatus(FrameStatus st) {
  switch (st) {
    case FrameStatus::Visible:
      targetColor = kVisibleColor;
      grayscale = 0;
      break;
    case FrameStatus::Dark:
      targetColor = kDarkColor;
      grayscale = 1;
      break;
    // Returns before status_ is stored, so Status() and both targets keep their earlier values.
    case FrameStatus::Hidden:
      return;
  }
  status_ = st;
}

void Frame::Update() {
  // At speed 5 a tick of 0.1 s covers half the remaining way; the clamp keeps a long tick from
  // overshooting.
  const float step = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
  engine::Image* picture = image.Get();
  engine::Text* line = text.Get();
  const engine::Rgba imageColor = engine::Rgba::Lerp(picture ? picture->color : targetColor, targetColor, step);
  const engine::Rgba textColor = engine::Rgba::Lerp(line ? line->color : targetColor, targetColor, step);
  realGrayscale = engine::Lerp(realGrayscale, grayscale, step);
  ApplyColors(imageColor, textColor);
}

void Frame::ApplyColors(engine::Rgba imageColor, engine::Rgba textColor) {
  if (engine::Image* picture = image.Get()) picture->color = imageColor;
  if (engine::Text* line = text.Get()) line->color = textColor;
  if (engine::Image* gray = grayEffect.Get()) {
    gray->grayscale = true;
    gray->color = imageColor;
    // Going from 15 toward 0 in half steps gives 7.5, 3.75, 1.875, 0.94, so this factor stays at 1
    // for three ticks before the grey starts to thin.
    gray->color.a *= std::clamp(realGrayscale, 0.0f, 1.0f);
  }
}

}  // namespace drumfield
