#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// One full-screen advertisement of the test network for one unit id, as the
// SDK hands it out: load it, ask whether it is loaded, show it once. Handlers
// run on the main thread on a later frame; an advertisement destroyed before
// its answer arrives hears nothing.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  enum class State { Idle, Loading, Loaded, Showing, Done };

  virtual ~FullScreenAd() = default;

  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const std::string& message)> onFailedToShow;
  std::function<void()> onClosed;
  std::function<void()> onImpression;

  const std::string& unitId() const { return unitId_; }
  State state() const { return state_; }
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Asks the network for an advertisement; ignored while one is loading,
  // loaded or showing.
  void Load();
  // Shows the loaded advertisement; without one, fails to show.
  void Show();

 protected:
  explicit FullScreenAd(std::string unitId) : unitId_(std::move(unitId)) {}
  virtual bool rewarded() const = 0;
  virtual void EarnReward() {}

 private:
  // Runs `fn` on a later frame, `delay` real seconds from now, if this
  // advertisement still exists then.
  void Later(float delay, std::function<void(FullScreenAd&)> fn);
  void Finish(bool earned);
  void FailLoad(const std::string& message);
  void FailShow(const std::string& message);

  std::string unitId_;
  State state_ = State::Idle;
  // Bumped by every load and show, so a time-out of an earlier one is ignored.
  int attempt_ = 0;
};

// An advertisement that pays the viewer who watches it to the end.
class RewardedAd : public FullScreenAd {
 public:
  static std::shared_ptr<RewardedAd> Create(std::string unitId);
  std::function<void()> onUserEarnedReward;

 protected:
  using FullScreenAd::FullScreenAd;
  bool rewarded() const override { return true; }
  void EarnReward() override;
};

// An advertisement between two screens; it can be closed at once.
class InterstitialAd : public FullScreenAd {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string unitId);

 protected:
  using FullScreenAd::FullScreenAd;
  bool rewarded() const override { return false; }
};

}  // namespace engine
