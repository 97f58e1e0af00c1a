#pragma once
#include <string>

#include "src/framework/core/enum_names.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

// What a badge asks the player to do; a higher value outranks a lower one.
DRUMFIELD_ENUM_CLASS(AttentionType, int, None, Upgrade, Unlock, Warning)

// The attentions counted at one path and everywhere below it.
struct AttentionData {
  HashTable<AttentionType, int> attented;
  // The highest type counted; None while nothing is.
  AttentionType mainAttentionType = AttentionType::None;
  int totalCount = 0;
};

// The tree of things that deserve the player's attention, under dotted paths
// ("cards.hero.Peasant"), so a badge on the cards button sees every card below.
class Attention {
 public:
  static constexpr char kPathSeparator = '.';
  // Marks refresh on this key. It is the text key "AttentionUpdate", so a
  // screen can also ask for a refresh by that name without this header.
  static inline const MessageKey MSG_UPDATE_ALL{"AttentionUpdate"};

  // `attentions`: the current game's counts by path.
  static HashTable<std::string, AttentionData>& Attentions();

  // Counts one attention at `path` and at every prefix of it.
  static void MakeAttention(const std::string& path, AttentionType type);
  // The path's counts; a path never recorded reads as empty and is not added.
  static AttentionData CheckAttention(const std::string& path);
  static void ClearAttentions();
  // Tells every mark to redraw; no payload.
  static void UpdateAllMarks();
};

}  // namespace drumfield
