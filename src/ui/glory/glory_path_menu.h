#pragma once
#include "engine/core/object.h"
#include "src/framework/behaviours/common.h"
#include "src/ui/glory/glory_path_brief_block.h"
#include "src/ui/glory/glory_path_list.h"

namespace drumfield {

// The rewards section of the lobby: the summary bar over the glory track,
// with the free and premium columns headed. It redraws on the global update
// and on a language switch while it is shown.
class GloryPathMenu : public Common {
 public:
  engine::Weak<GloryPathBriefBlock> brief;
  engine::Weak<GloryPathList> pathList;

  void Awake() override;
  void Populate() override;
  using Common::Populate;

  // The section screen's content under `parent`.
  static GloryPathMenu* Build(engine::Node* parent, const std::string& titleKey);

 private:
  // Every row redraws in place; the list keeps its rows and its position.
  void RedrawRows();
};

}  // namespace drumfield
