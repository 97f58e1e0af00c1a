#include "src/battle_view/battle_atlas.h"

#include <memory>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/node.h"
#include "src/art/art_asset_provider.h"
#include "src/art/unit_sprite_provider.h"
#include "src/battle/unit_enums.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/modules/asset_db.h"

namespace drumfield {
namespace {

// The pictures besides unit frames that a battle draws by the dozen.
const char* const kSmallPictures[] = {"Field/team1marker", "Projectiles/Arrow", "Projectiles/Fireball",
                                      "Projectiles/Blueball"};

// Larger field pictures keep their own textures.
constexpr float kMaxFieldPicture = 512;

struct State {
  std::unique_ptr<engine::TextureAtlas> atlas;
  // Keyed by the asset store's frame; the frame is kept so its address is never reused.
  std::unordered_map<const engine::Sprite*, std::pair<engine::SpritePtr, engine::SpritePtr>> frames;
};

State& S() { return engine::Runtime::Current().Get<State>(); }

// Hit flashes draw from the pages' silhouettes; they are made with the
// pages, behind the curtain, not at the battle's first hit.
void MakeSilhouettesAhead(engine::TextureAtlas& atlas) {
  for (const engine::TexturePtr& page : atlas.pages()) page->SetSilhouetteAhead(true);
}

}  // namespace

void BattleAtlas::Prepare(const std::vector<std::string>& playerUnits, const std::vector<std::string>& enemyUnits) {
  State& s = S();
  s.frames.clear();
  s.atlas = std::make_unique<engine::TextureAtlas>(engine::TextureAtlas::kDefaultPageSize, "battle atlas");
  auto pack = [&](const std::vector<std::string>& units, int team) {
    PrepareUnitSprites(units, team);
    for (const std::string& unit : units) {
      for (const std::string& name : UnitSpriteProvider::FrameNames(unit, team)) {
        engine::SpritePtr frame = AssetDB::LoadSprite(name);
        if (!frame) continue;
        if (engine::SpritePtr packed = s.atlas->Add(*frame, true)) s.frames[frame.get()] = {frame, packed};
      }
    }
  };
  pack(playerUnits, UnitFrameName::kPlayerTeam);
  pack(enemyUnits, UnitFrameName::kEnemyTeam);
  for (const char* path : kSmallPictures) {
    engine::SpritePtr picture = AssetDB::LoadSprite(path);
    if (!picture) continue;
    if (engine::SpritePtr packed = s.atlas->Add(*picture)) *picture = *packed;
  }
  MakeSilhouettesAhead(*s.atlas);
}

void BattleAtlas::AdoptFieldPictures(const engine::Node& root) {
  State& s = S();
  if (!s.atlas) return;
  std::vector<engine::SpriteRenderer*> renderers;
  root.CollectBehavioursInChildren(renderers, true);
  for (engine::SpriteRenderer* renderer : renderers) {
    engine::Sprite* picture = renderer->sprite.get();
    if (!picture || picture->atlasTried || !picture->texture) continue;
    // Ground tiles are drawn unblended and unsmoothed from their own textures.
    if (!picture->texture->smoothScaling() || picture->rect.width > kMaxFieldPicture ||
        picture->rect.height > kMaxFieldPicture)
      continue;
    if (engine::SpritePtr packed = s.atlas->Add(*picture)) *picture = *packed;
  }
  MakeSilhouettesAhead(*s.atlas);
}

engine::SpritePtr BattleAtlas::Frame(const engine::SpritePtr& frame) {
  if (!frame) return frame;
  const auto& frames = S().frames;
  auto it = frames.find(frame.get());
  return it == frames.end() ? frame : it->second.second;
}

const std::vector<engine::TexturePtr>& BattleAtlas::Pages() {
  static const std::vector<engine::TexturePtr> none;
  return S().atlas ? S().atlas->pages() : none;
}

}  // namespace drumfield
