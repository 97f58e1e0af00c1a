/*
 * Shows a large card picture in one of two blocks: a figure made from a template for a unit, a
 * flat icon for anything else. RegisterFigures stores a builder under a prefixed name for each
 * default player unit, and Populate looks the template up by that same name, so registration has
 * to come first. Make builds the two blocks and keeps weak references to them, but leaves them
 * without a picture until a model arrives.
 */
#include "src/cards/unit_details_avatar.h"

#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/battle/units_config.h"
#include "src/cards/units.h"
#include "src/framework/modules/asset_db.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kAvatarPixels = 384;
// The idle frame that faces the camera.
constexpr const char* kFigureFrame = "_1_Idle_0_0";
constexpr float kFigureInset = 8;

engine::Node* BuildFigure(const std::string& unit, engine::Node* parent) {
  engine::Node* root = Widgets::MakeNode(unit, parent);
  engine::RectTransform::Of(root)->Stretch(kFigureInset, kFigureInset, kFigureInset, kFigureInset);
  auto* image = root->AddBehaviour<engine::Image>();
  // The sprite name joins the unit name and the frame suffix: Peasant gives
  // Sprites\Peasant_1_Idle_0_0.
  image->sprite = AssetDB::LoadSprite(std::string("Sprites\\") + unit + kFigureFrame);
  // A unit without drawn frames still shows its portrait.
  if (!image->sprite) image->sprite = UiSkin::Picture("Avatars/" + unit, kAvatarPixels);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return root;
}

}  // namespace

void UnitDetailsAvatar::Populate() {
  const ResourceId* shown = model();
  if (!shown) return;
  const std::string name = ResourceIdName(*shown);
  const bool unit = Units::IsUnit(*shown);
  if (unit) {
    if (engine::Node* container = skinContainer.Get()) {
      // Earlier figures are removed, so a new model does not stack a second one in the container.
      for (const auto& child : container->children()) {
        child->SetActive(false);
        engine::Node::Destroy(child.get());
      }
      if (engine::Node* figure = engine::Templates::Instantiate(engine::Templates::Find(kFigurePrefix + name), container)) {
        figure->transform.localPosition = {0, 0, 0};
      }
    }
  } else if (auto* image = icon.Get()) {
    image->sprite = UiSkin::Picture("Avatars/" + name, kAvatarPixels);
  }
  // Just one block is active at a time; a card that is not in the player units list gets the spell
  // block.
  if (auto* block = unitBlock.Get()) block->SetActive(unit);
  if (auto* block = spellBlock.Get()) block->SetActive(!unit);
}

UnitDetailsAvatar* UnitDetailsAvatar::Make(engine::Node* parent, float side) {
  engine::Node* root = Widgets::MakeNode("Avatar", parent);
  engine::RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {side, side});
  auto* avatar = root->AddBehaviour<UnitDetailsAvatar>();
  engine::Node* unitBlock = Widgets::MakeNode("UnitBlock", root);
  engine::RectTransform::Of(unitBlock)->Stretch();
  engine::Node* skin = Widgets::MakeNode("SkinContainer", unitBlock);
  engine::RectTransform::Of(skin)->Stretch();
  engine::Node* spellBlock = Widgets::MakeNode("SpellBlock", root);
  engine::RectTransform::Of(spellBlock)->Stretch();
  auto* picture = Widgets::MakeQuad(spellBlock, "Icon", engine::Rgba::White());
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  engine::RectTransform::Of(picture->node())->Stretch(kFigureInset, kFigureInset, kFigureInset, kFigureInset);
  avatar->unitBlock = unitBlock;
  avatar->spellBlock = spellBlock;
  avatar->skinContainer = skin;
  avatar->icon = picture;
  return avatar;
}

void UnitDetailsAvatar::RegisterFigures() {
  // The list belongs to a temporary default-built config, which C++ keeps alive for the whole loop
  // because the range refers straight to its member.
  for (ResourceId id : UnitsConfig().playerUnits) {
    const std::string name = ResourceIdName(id);
    // The name is captured by value, since the builder runs after this loop variable is gone.
    engine::Templates::Register(kFigurePrefix + name, [name](engine::Node* parent) { return BuildFigure(name, parent); });
  }
}

}  // namespace drumfield
