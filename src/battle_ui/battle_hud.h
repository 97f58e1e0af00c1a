#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/battle_ui/object_slider.h"
#include "src/battle_ui/ticks.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/smooth_slider.h"

namespace drumfield {

class LocationData;
class UnitData;

// The running battle at a glance: the leader's portrait and health, the mana
// as a number and a row of boxes, the battle points won against the points
// the battle's enemies are worth, how many enemies have fallen (a tick per
// enemy on that gauge), and the pause button.
class BattleHUD : public Common, public SingleInstance<BattleHUD> {
 public:
  static constexpr const char* kPausePopup = "PausePopup";
  static constexpr const char* kRetreatScene = "lobby";
  // Once the battle is won the enemies' gauge runs to its end this much faster.
  static constexpr float kWonGaugeSpeed = 14;
  static constexpr float kGaugeSettled = 0.005f;
  static inline const engine::Rgba kBoxColor{0.5f, 0.5f, 1, 1};
  static inline const engine::Rgba kHalfedColor{0.2f, 0.2f, 0.7f, 1};
  static inline const engine::Rgba kBoxDisabledColor{0.2f, 0.2f, 0.2f, 1};

  engine::Weak<SmoothSlider> leaderHealth;
  engine::Weak<engine::Image> leaderIcon;
  engine::Weak<ObjectSlider> objectSlider;
  engine::Weak<engine::Text> manaCounter;
  engine::Weak<ResourceBar> battlePoints;
  engine::Weak<SmoothSlider> geoSlider;
  // Divides the enemy-progress gauge into one step per enemy.
  engine::Weak<Ticks> enemyTicks;

  void Awake() override;
  void OnDestroy() override;

  void Pause();
  void Resume();
  // Back to the lobby: the battle counts neither as won nor as lost.
  void Retreat();
  void ActualizeLeader(const UnitData& ud);
  void Actualize();
  // Whether the enemies' gauge shows what it is heading for, and showing it there at once.
  bool EnemyGaugeSettled() const;
  void SettleEnemyGauge();

  // The mana counter's text: whole points only, so 7.9 still reads 7.
  static std::string ManaText(float mana);
  // The most the battle can pay: the points already won plus what every
  // enemy still standing pays when it falls (its maximum attack times its
  // maximum defence), so the points bar never reads more than its maximum.
  static double PointsAtStake(const LocationData& location, double won);

  // The HUD over `canvas`, beside the hand already there.
  static BattleHUD* Build(engine::Node* canvas);

 private:
  int shownMana_ = -1;
  int shownTicks_ = -1;
  bool leaderShown_ = false;
  ResourceId shownIcon_ = ResourceId::None;
};

}  // namespace drumfield
