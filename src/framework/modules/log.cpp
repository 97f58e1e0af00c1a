/*
 * Sends text to the platform log; two of the three methods ask Game::IsDebug() on each call, the
 * third writes regardless.
 */
#include "src/framework/modules/log.h"

#include "engine/core/log.h"
#include "src/framework/modules/game.h"

namespace drumfield {

void Log::Message(const std::string& text) {
  if (Game::IsDebug()) engine::PlatformLog::Info(text);
}

void Log::Error(const std::string& text) {
  if (Game::IsDebug()) engine::PlatformLog::Error(text);
}

void Log::Problem(const std::string& text) { engine::PlatformLog::Error(text); }

}  // namespace drumfield
