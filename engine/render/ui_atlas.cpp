#include "engine/render/ui_atlas.h"

#include <memory>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/render/texture_atlas.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<TextureAtlas> atlas;
  std::unordered_map<uint64_t, PlacedLine> lines;  // by the line texture's id
};

State& S() { return Runtime::Current().Get<State>(); }

bool Fits(int width, int height) { return width <= UiAtlas::kMaxWidth && height <= UiAtlas::kMaxHeight; }

// A copy of `sprite` on the current page, starting a fresh page when it is full.
SpritePtr Copy(const Sprite& sprite) {
  State& s = S();
  if (!s.atlas) s.atlas = std::make_unique<TextureAtlas>(UiAtlas::kPageSize, "interface");
  SpritePtr copy = s.atlas->Add(sprite);
  if (copy && s.atlas->pages().size() > 1) {
    // What is on the full page stays there; new arrivals start a fresh one.
    s.atlas = std::make_unique<TextureAtlas>(UiAtlas::kPageSize, "interface");
    s.lines.clear();
    copy = s.atlas->Add(sprite);
  }
  return copy;
}

}  // namespace

PlacedLine UiAtlas::PlaceLine(const TexturePtr& line) {
  if (!line || line->IsEmpty()) return {};
  PlacedLine own{line, {0, 0, 1, 1}, line->width(), line->height()};
  if (!Fits(line->width(), line->height())) return own;
  State& s = S();
  if (auto it = s.lines.find(line->id()); it != s.lines.end()) return it->second;
  SpritePtr copy = Copy(*Sprite::FromTexture(line));
  if (!copy) return own;
  PlacedLine placed{copy->texture, copy->UvRect(), line->width(), line->height()};
  s.lines[line->id()] = placed;
  return placed;
}

void UiAtlas::Adopt(Sprite& sprite) {
  if (sprite.atlasTried) return;
  sprite.atlasTried = true;
  if (!sprite.texture || sprite.texture->IsEmpty() || !Fits(int(sprite.rect.width), int(sprite.rect.height))) return;
  if (SpritePtr copy = Copy(sprite)) sprite = *copy;
}

}  // namespace engine
