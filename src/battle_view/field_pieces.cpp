#include "src/battle_view/field_pieces.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "src/battle_view/chunk.h"
#include "src/battle_view/decor.h"
#include "src/battle/grid_space.h"

namespace drumfield {

namespace {

std::optional<FieldPiece> ReadFieldPiece(const std::string& name) {
  engine::ObjectTemplate piece = engine::Templates::Find(name);
  if (!piece) return std::nullopt;
  // A scene of its own, so reading pieces never adds to the one on screen.
  engine::Scene probe("FieldPieceProbe");
  engine::Node* holder = engine::Node::Create("Holder", probe.root());
  engine::Node* built = engine::Templates::Instantiate(piece, holder);
  if (!built) return std::nullopt;
  auto* chunk = built->GetBehaviourInChildren<Chunk>(true);
  if (!chunk) return std::nullopt;
  FieldPiece result;
  result.height = chunk->height;
  std::vector<Decor*> decor;
  built->CollectBehavioursInChildren(decor);
  // A decor covers its cell and half its size around it each way (integer
  // halves, so a 2 by 2 decor blocks 3 by 3 cells).
  for (Decor* d : decor) {
    const engine::Int2 cell = GridSpace::WorldToCell(d->node()->WorldPosition());
    const int halfW = d->width / 2;
    const int halfH = d->height / 2;
    for (int dy = -halfH; dy <= halfH; ++dy) {
      for (int dx = -halfW; dx <= halfW; ++dx) result.obstacles.push_back({cell.x + dx, cell.y + dy});
    }
  }
  return result;
}

}  // namespace

const FieldPiece* FieldPieces::Find(const std::string& name) const {
  auto it = pieces_.find(name);
  return it != pieces_.end() && it->second ? &*it->second : nullptr;
}

const FieldPiece* FieldPieces::Load(const std::string& name) {
  auto it = pieces_.find(name);
  if (it == pieces_.end()) it = pieces_.emplace(name, ReadFieldPiece(name)).first;
  return it->second ? &*it->second : nullptr;
}

std::vector<const FieldPiece*> FieldPieces::LoadAll(const std::vector<std::string>& names) {
  std::vector<const FieldPiece*> pieces;
  pieces.reserve(names.size());
  for (const std::string& name : names) pieces.push_back(Load(name));
  return pieces;
}

}  // namespace drumfield
