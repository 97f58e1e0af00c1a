#include "src/tutorial/attention.h"

#include "src/framework/modules/rx.h"

namespace drumfield {

void Attention::MakeAttention(const std::string& path, AttentionType type) {
  size_t end = 0;
  while (true) {
    end = path.find(kPathSeparator, end);
    // "cards", then "cards.hero", then the whole path.
    AttentionData& data = attentions[path.substr(0, end)];
    data.attented[type] += 1;
    data.totalCount += 1;
    if (type > data.mainAttentionType) data.mainAttentionType = type;
    if (end == std::string::npos) break;
    ++end;
  }
}

AttentionData Attention::CheckAttention(const std::string& path) {
  const AttentionData* data = attentions.Find(path);
  return data ? *data : AttentionData{};
}

void Attention::ClearAttentions() { attentions.Clear(); }

void Attention::UpdateAllMarks() { Rx::Publish(MSG_UPDATE_ALL); }

}  // namespace drumfield
