/*
 * Runs the level-up light as a small particle pool. Emit restarts the flash and sets sparks going,
 * and Update then moves and fades them each frame until their age reaches their life, when their
 * images are switched off but kept. sparks_ never shrinks: it grows to the largest number alive at
 * once, and later bursts draw on it.
 */
#include "src/cards/card_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kSparkPixels = 64;
constexpr float kSparkSide = 34;
constexpr engine::Rgba kSparkColor{1, 0.95f, 0.6f, 1};

}  // namespace

void CardBurst::Emit(int count) {
  flashAge_ = 0;
  if (auto* image = flash.Get()) image->node()->SetActive(true);
  // The cursor only moves forward: a spark just taken has age 0 and a life above 0, so the next
  // pass steps over it, and over one newly added at the end likewise.
  size_t reused = 0;
  for (int i = 0; i < count; ++i) {
    // Spent sparks are taken again before new ones are made.
    while (reused < sparks_.size() && sparks_[reused].age < sparks_[reused].life) ++reused;
    Spark* spark;
    if (reused < sparks_.size()) {
      spark = &sparks_[reused];
    } else {
      auto* image = Widgets::MakeQuad(node(), "Spark", kSparkColor);
      image->sprite = UiSkin::Picture("UI/glow", kSparkPixels);
      image->raycastTarget = false;
      engine::RectTransform::Of(image->node())->Place({0.5f, 0.5f}, {0, 0}, {kSparkSide, kSparkSide});
      sparks_.push_back({image, {}, {}, 0, kLifeSeconds});
      spark = &sparks_.back();
    }
    const float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float speed = engine::Random::Range(kMinSpeed, kMaxSpeed);
    spark->position = {};
    spark->velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    spark->age = 0;
    // Between 0.8 * 0.6 = 0.48 and 0.8 seconds, so the sparks don't all go out together.
    spark->life = kLifeSeconds * engine::Random::Range(0.6f, 1.0f);
    if (auto* image = spark->image.Get()) image->node()->SetActive(true);
  }
}

size_t CardBurst::aliveCount() const {
  return size_t(std::count_if(sparks_.begin(), sparks_.end(), [](const Spark& s) { return s.age < s.life; }));
}

void CardBurst::Update() {
  const float dt = engine::Time::deltaTime();
  // flashAge_ starts at kLifeSeconds, so this branch is idle until the first Emit.
  if (auto* image = flash.Get(); image && flashAge_ < kLifeSeconds) {
    flashAge_ += dt;
    const float t = std::min(1.0f, flashAge_ / kLifeSeconds);
    // Halfway, at t = 0.5, the scale is 0.6 + 1.2 * 0.5 = 1.2 and the alpha 0.5.
    const float scale = 0.6f + kFlashGrowth * t;
    image->node()->transform.localScale = {scale, scale, 1};
    image->color.a = 1 - t;
    if (t >= 1) image->node()->SetActive(false);
  }
  for (Spark& spark : sparks_) {
    if (spark.age >= spark.life) continue;
    spark.age += dt;
    spark.position = spark.position + spark.velocity * dt;
    // At 60 frames a second the factor is 1 - 2.4 / 60 = 0.96. The floor of 0 keeps a frame longer
    // than about 0.42 seconds from turning the spark back.
    spark.velocity = spark.velocity * std::max(0.0f, 1 - kDrag * dt);
    auto* image = spark.image.Get();
    if (!image) continue;
    if (spark.age >= spark.life) {
      image->node()->SetActive(false);
      continue;
    }
    engine::RectTransform::Of(image->node())->anchoredPosition = spark.position;
    image->color.a = 1 - spark.age / spark.life;
  }
}

CardBurst* CardBurst::Make(engine::Node* parent) {
  engine::Node* root = Widgets::MakeNode("Burst", parent);
  engine::RectTransform::Of(root)->Stretch();
  auto* burst = root->AddBehaviour<CardBurst>();
  auto* light = Widgets::MakeQuad(root, "Flash", engine::Rgba::White());
  light->sprite = UiSkin::Picture("UI/glow", kSparkPixels * 4);
  light->raycastTarget = false;
  engine::RectTransform::Of(light->node())->Stretch();
  light->node()->SetActive(false);
  burst->flash = light;
  return burst;
}

}  // namespace drumfield
