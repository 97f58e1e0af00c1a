/*
 * Registers a scene builder that assembles the showcase: a camera, a canvas with one stretched
 * column, the sections inside it and the sprites in the world. The motion behaviour is created
 * before the sections, because two of the builders hand it the images and nodes it animates.
 * Registration also chains a sprite resolver for inline icons.
 */
#include "engine/ui/engine_gallery.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gallery/gallery_art.h"
#include "engine/ui/gallery/gallery_blocks.h"
#include "engine/ui/gallery/gallery_motion.h"
#include "engine/ui/gallery/gallery_sections.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using namespace gallery;

void BuildGallery(Scene&) {
  Node* cameraNode = Node::Create("Main Camera");
  cameraNode->AddBehaviour<Camera>()->backgroundColor = {0.12f, 0.14f, 0.22f, 1};

  Node* canvasNode = Node::Create("Gallery Canvas");
  auto* canvas = canvasNode->AddBehaviour<Canvas>();
  auto* motion = canvasNode->AddBehaviour<GalleryMotion>();

  Node* column = UiNode("Column", canvasNode);
  auto* columnRt = RectTransform::Of(column);
  columnRt->Stretch(0, 420, 0, 0);
  auto* v = column->AddBehaviour<VerticalLayoutGroup>();
  v->padding = {40, 40, 40, 20};
  v->spacing = 22;
  v->childControlWidth = true;
  v->childControlHeight = true;
  v->childForceExpandHeight = false;

  BuildTextSection(column);
  BuildButtonSection(column);
  BuildSliderSection(column);
  BuildFillSection(column, *motion);
  BuildGridSection(column);
  // Takes the canvas too, because it runs a layout pass before it sets the scroll position.
  BuildScrollSection(column, *canvas);
  BuildToastSection(canvasNode);
  BuildWalkers(*motion);
}

}  // namespace

void RegisterEngineGallery() {
  SceneManager::Register("Scenes/engine-gallery", BuildGallery);
  // The gallery's own icon answers before whatever resolver is installed.
  Text::SpriteResolver previous = Text::spriteResolver();
  // The lambda keeps its own copy of the earlier resolver, which may be empty; a name nobody knows
  // then gives null.
  Text::SetSpriteResolver([previous](const std::string& name) -> SpritePtr {
    if (name == "coin") return gallery::Coin();
    return previous ? previous(name) : nullptr;
  });
}

}  // namespace engine
