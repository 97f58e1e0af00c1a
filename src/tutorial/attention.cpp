/*
 * Counts attentions by dotted path in a table kept by the current game context. MakeAttention adds
 * to every prefix as it records, so CheckAttention needs a single lookup and no walk over
 * children. Neither recording nor clearing publishes anything, so UpdateAllMarks has to follow
 * before subscribed marks redraw.
 */
#include "src/tutorial/attention.h"

#include "src/framework/modules/game_context.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

struct AttentionTree {
  HashTable<std::string, AttentionData> attentions;
};

}  // namespace

HashTable<std::string, AttentionData>& Attention::Attentions() {
  return GameContext::Current().Get<AttentionTree>().attentions;
}

void Attention::MakeAttention(const std::string& path, AttentionType type) {
  size_t end = 0;
  while (true) {
    end = path.find(kPathSeparator, end);
    // "cards", then "cards.hero", then the whole path.
    AttentionData& data = Attentions()[path.substr(0, end)];
    data.attented[type] += 1;
    data.totalCount += 1;
    if (type > data.mainAttentionType) data.mainAttentionType = type;
    if (end == std::string::npos) break;
    // Steps past the separator just found; searching from it again would find it forever.
    ++end;
  }
}

AttentionData Attention::CheckAttention(const std::string& path) {
  const AttentionData* data = Attentions().Find(path);
  return data ? *data : AttentionData{};
}

void Attention::ClearAttentions() { Attentions().Clear(); }

void Attention::UpdateAllMarks() { Rx::Publish(MSG_UPDATE_ALL); }

}  // namespace drumfield
