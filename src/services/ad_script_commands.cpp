/*
 * Lets a script ask Monetization for advertisements and close the one on screen. Registration
 * hands the script engine two functions: Validate checks a line's arguments, and Run carries the
 * line out. Both return an empty string on success and the error text otherwise.
 */
#include "src/services/ad_script_commands.h"

#include <string>

#include "engine/app/script.h"
#include "engine/core/log.h"
#include "engine/sdk/ad_overlay.h"
#include "src/services/monetization.h"

namespace drumfield {

namespace {

// Reads args[0] without a check, so the command must be registered with at least one argument.
std::string Validate(const std::vector<std::string>& args) {
  const std::string& what = args[0];
  if (what == "check" || what == "interstitial" || what == "close") {
    return args.size() == 1 ? "" : "ad " + what + " takes no more arguments";
  }
  if (what == "rewarded") return args.size() == 2 ? "" : "ad rewarded needs a placement";
  return "ad needs check, rewarded PLACEMENT, interstitial or close, got '" + what + "'";
}

std::string Run(const engine::ScriptEvent& event) {
  const std::string& what = event.args[0];
  if (what == "check") {
    engine::PlatformLog::Info(std::string("ad check: HaveRewarded ") + (Monetization::HaveRewarded() ? "true" : "false"));
  } else if (what == "rewarded") {
    const std::string placement = event.args[1];
    // The outcome comes after Run has returned, so it can only be logged. The callbacks copy the
    // placement because they may outlive the event.
    Monetization::ShowRewarded(placement)
        .Then([placement] { engine::PlatformLog::Info("ad rewarded " + placement + ": earned"); })
        .Catch([placement](const engine::Error& error) {
          engine::PlatformLog::Info("ad rewarded " + placement + ": not earned (" + engine::ErrorText(error) + ")");
        });
  } else if (what == "interstitial") {
    Monetization::ShowInterstital();
  } else if (what == "close") {
    engine::AdOverlay* overlay = engine::AdOverlay::Current();
    if (!overlay) return "no advertisement is on screen";
    overlay->Close();
  }
  return "";
}

}  // namespace

void RegisterAdScriptCommands() {
  // Repeated calls keep the first registration.
  if (engine::Script::FindCommand("ad")) return;
  engine::Script::RegisterCommand("ad", {1, 2, Validate, Run});
}

}  // namespace drumfield
