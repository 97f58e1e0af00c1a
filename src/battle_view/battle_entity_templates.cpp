/*
 * Builds the nodes for projectiles and floating numbers in code and gives them to the pools that
 * spawn them. Each Add function hangs a system on a node of its own and sets its template, which
 * is made on first use from the matching Build function. A projectile carries all its looks as
 * hidden children, and Bullet::Initialize later enables the one whose name fits the shot.
 */
#include "src/battle_view/battle_entity_templates.h"

#include <algorithm>
#include <cstdint>

#include "src/framework/modules/asset_db.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "src/battle_view/bullet.h"
#include "src/battle_view/bullet_system.h"
#include "src/battle_view/statfly.h"
#include "src/battle_view/statfly_system.h"
#include "src/battle/unit_enums.h"
#include "src/framework/core/enum_names.h"

namespace drumfield {
namespace {

constexpr BulletType kLooks[] = {BulletType::Arrow, BulletType::Fireball, BulletType::Blueball};
constexpr int kPlaceholderPixels = 16;

engine::Texture::Pixel PlaceholderTone(BulletType look) {
  switch (look) {
    case BulletType::Arrow:
      return {154, 106, 58, 255};
    case BulletType::Fireball:
      return {255, 120, 30, 255};
    case BulletType::Blueball:
      return {70, 140, 255, 255};
    default:
      return {255, 255, 255, 255};
  }
}

// The projectile's picture, or a small square of its colour while the art is missing.
engine::SpritePtr LookSprite(BulletType look) {
  const std::string name = EnumName(look);
  // Art is looked up first on each call, so a placeholder is made only for a look whose picture
  // fails to load.
  if (engine::SpritePtr art = AssetDB::LoadSprite("Projectiles/" + name)) return art;
  // Drawn in code once; they hold no state of a game.
  static engine::SpritePtr placeholders[std::size(kLooks) + 1];
  // The slot is the enum's own value, not its place in kLooks. There are four slots, 0 to 3, and a
  // larger value such as 7 is held to 3 to stay inside the array.
  engine::SpritePtr& cached = placeholders[std::min<size_t>(size_t(look), std::size(kLooks))];
  if (!cached) {
    auto texture = std::make_shared<engine::Texture>(kPlaceholderPixels, kPlaceholderPixels, "Projectiles/" + name);
    texture->Fill(PlaceholderTone(look));
    cached = engine::Sprite::FromTexture(texture, name);
  }
  return cached;
}

engine::Node* BuildBullet(engine::Node* parent) {
  engine::Node* root = engine::Node::Create("Bullet", parent);
  root->AddBehaviour<Bullet>();
  for (BulletType look : kLooks) {
    // The name must stay EnumName(look), because Bullet::Initialize picks the child to show by
    // that same text.
    engine::Node* child = engine::Node::Create(EnumName(look), root);
    auto* renderer = child->AddBehaviour<engine::SpriteRenderer>();
    renderer->sprite = LookSprite(look);
    renderer->sortingOrder = BattleEntityTemplates::kBulletSortingOrder;
    if (renderer->sprite) {
      const engine::Vec2 size = renderer->sprite->WorldSize();
      // Scaling by the longer side keeps the proportions: a 2 by 0.5 picture gets 0.6 / 2 = 0.3
      // and is drawn 0.6 by 0.15. A picture of no size keeps its scale, which avoids a division by
      // zero.
      const float longest = std::max(size.x, size.y);
      if (longest > 0) {
        const float scale = BattleEntityTemplates::kBulletSize / longest;
        child->transform.localScale = {scale, scale, 1};
      }
    }
    child->SetActive(false);
  }
  return root;
}

engine::Node* BuildStatfly(engine::Node* parent) {
  engine::Node* root = engine::Node::Create("Statfly", parent);
  auto* text = root->AddBehaviour<engine::TextRenderer>();
  text->lineHeight = BattleEntityTemplates::kStatflyLineHeight;
  text->pixelSize = BattleEntityTemplates::kStatflyPixelSize;
  text->style = engine::Font::Style::Bold;
  text->shadowColor = BattleEntityTemplates::kStatflyShadow;
  text->sortingOrder = BattleEntityTemplates::kStatflySortingOrder;
  // The digits start clear and stay unseen until a colour is set.
  text->color = engine::Rgba::Clear();
  root->AddBehaviour<Statfly>()->text = text;
  return root;
}

}  // namespace

engine::ObjectTemplate BattleEntityTemplates::Bullet() {
  // Made once, on the first call; later calls return the same template. The type needs its
  // namespace here because plain Bullet would name this member function.
  static const engine::ObjectTemplate made = engine::Templates::Make("Bullet", BuildBullet, &typeid(drumfield::Bullet));
  return made;
}

engine::ObjectTemplate BattleEntityTemplates::Statfly() {
  static const engine::ObjectTemplate made =
      engine::Templates::Make("Statfly", BuildStatfly, &typeid(drumfield::Statfly));
  return made;
}

BulletSystem* AddBulletSystem(engine::Node* node) {
  engine::Node* holder = engine::Node::Create("BulletSystem", node);
  auto* system = holder->AddBehaviour<BulletSystem>();
  // Set before the system is returned, so callers get a pool that already has its template.
  system->entityTemplate = BattleEntityTemplates::Bullet();
  return system;
}

StatflySystem* AddStatflySystem(engine::Node* node) {
  engine::Node* holder = engine::Node::Create("StatflySystem", node);
  auto* system = holder->AddBehaviour<StatflySystem>();
  system->entityTemplate = BattleEntityTemplates::Statfly();
  return system;
}

}  // namespace drumfield
