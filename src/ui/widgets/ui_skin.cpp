/*
 * Supplies the interface sprites, rasterised at kPictureScale times their nominal size. Frames,
 * bars and buttons go through Sliced, which copies the loaded sprite, gives the copy borders and
 * keeps it in a cache belonging to the current game. Icons go through Picture, straight to the
 * asset store with no border and no cache here. Sliced needs a current GameContext.
 */
#include "src/ui/widgets/ui_skin.h"

#include <map>

#include "engine/assets/asset_store.h"
#include "src/framework/modules/game_context.h"

namespace drumfield::UiSkin {
namespace {

struct Cut {
  const char* path;
  engine::Int2 size;  // the picture's own size in its SVG
  engine::SpriteBorder border;  // at the picture's own size
};

// The current game's nine-slice copies, made once from its asset store.
struct SlicedPictures {
  std::map<std::string, engine::SpritePtr> cache;
};

// A nine-slice copy of a picture; the store's cached sprite stays as it is.
engine::SpritePtr Sliced(const Cut& cut) {
  // Keyed by path alone: two cuts of one path would share whichever border was made first.
  std::map<std::string, engine::SpritePtr>& cache = GameContext::Current().Get<SlicedPictures>().cache;
  if (auto it = cache.find(cut.path); it != cache.end()) return it->second;
  auto loaded = engine::AssetStore::LoadSprite(cut.path, {cut.size.x * kPictureScale, cut.size.y * kPictureScale});
  engine::SpritePtr sprite;
  if (loaded) {
    sprite = std::make_shared<engine::Sprite>(*loaded);
    // Raised along with the raster size so the frame is not shown twice as large. The popup's 256
    // by 256 picture loads at 512 by 512, and its top border of 72 becomes 144.
    sprite->pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit * kPictureScale;
    const float k = kPictureScale;
    sprite->border = {cut.border.left * k, cut.border.bottom * k, cut.border.right * k, cut.border.top * k};
  }
  // A failed load is stored as null too, so later calls return null without asking the store
  // again.
  cache[cut.path] = sprite;
  return sprite;
}

}  // namespace

engine::SpritePtr PanelFrame() { return Sliced({"UI/panel", {256, 256}, {40, 40, 40, 48}}); }
engine::SpritePtr PopupFrame() { return Sliced({"UI/popup", {256, 256}, {44, 44, 44, 72}}); }
engine::SpritePtr ToastFrame() { return Sliced({"UI/toast", {256, 72}, {36, 34, 36, 34}}); }
engine::SpritePtr BarBackground() { return Sliced({"UI/bar_bg", {256, 40}, {19, 18, 19, 18}}); }
engine::SpritePtr BarFill() { return Sliced({"UI/bar_fill", {256, 40}, {19, 18, 19, 18}}); }
engine::SpritePtr BarFill(const std::string& colour) {
  const std::string path = "UI/bar_fill_" + colour;
  // The pointer into the local string is enough, because the cache copies it into its own
  // std::string key.
  return Sliced({path.c_str(), {256, 40}, {19, 18, 19, 18}});
}

engine::SpritePtr Button(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green: return Sliced({"UI/button_normal", {256, 96}, {36, 36, 36, 30}});
    case ButtonColor::Blue: return Sliced({"UI/button_blue", {256, 96}, {36, 36, 36, 30}});
    case ButtonColor::Red: return Sliced({"UI/button_red", {256, 96}, {36, 36, 36, 30}});
    case ButtonColor::Yellow: return Sliced({"UI/button_yellow", {256, 96}, {36, 36, 36, 30}});
    case ButtonColor::Disabled: return Sliced({"UI/button_disabled", {256, 96}, {36, 36, 36, 30}});
  }
  // Reached only with a value outside the enum.
  return nullptr;
}

engine::SpritePtr ButtonPressed() { return Sliced({"UI/button_pressed", {256, 96}, {36, 36, 36, 30}}); }

engine::SpritePtr Picture(const std::string& path, int pixels) {
  return engine::AssetStore::LoadSprite(path, {pixels, 0});
}

engine::SpritePtr CloseIcon() { return Picture("UI/close", 128 * kPictureScale); }
engine::SpritePtr SettingsIcon() { return Picture("UI/settings", 128 * kPictureScale); }
engine::SpritePtr CheckIcon() { return Picture("UI/check", 128 * kPictureScale); }
engine::SpritePtr Knob() { return Picture("UI/mana_box_full", 64 * kPictureScale); }

}  // namespace drumfield::UiSkin
