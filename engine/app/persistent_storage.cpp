#include "engine/app/persistent_storage.h"

#include <string>
#include <utility>

#include "engine/app/application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

std::function<void()>& RestoreContinuation() {
  static std::function<void()> ready;
  return ready;
}

// The folder becomes an IndexedDB-backed one (named after its path), filled
// from the browser's copy. The browser is also asked to keep that storage
// when space runs short, as it does for installed apps. One copy into
// IndexedDB runs at a time; what changes meanwhile goes into the next.
EM_JS(void, engine_storage_mount, (const char* folder), {
  var state = Module['engineStorage'] = {folder: UTF8ToString(folder), busy: true, again: false, commits: 0};
  state.settled = function() {
    if (state.again) {
      state.again = false;
      FS.syncfs(false, function(error) {
        if (error) err('E Cannot keep the saved game in the browser storage: ' + error);
        state.commits++;
        state.settled();
      });
    } else {
      state.busy = false;
    }
  };
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function(granted) { state.persistent = granted; }, function() {});
  }
  try {
    FS.mount(IDBFS, {}, state.folder);
  } catch (error) {
    // No IndexedDB (some private windows): the game plays, and keeps nothing.
    err('E The browser has no storage for saved games: ' + error);
    Module['engineStorage'] = null;
    _engine_storage_restored();
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) err('E Cannot read the saved game from the browser storage: ' + error);
    _engine_storage_restored();
    state.settled();
  });
});

EM_JS(void, engine_storage_commit, (), {
  var state = Module['engineStorage'];
  if (!state) return;
  state.again = true;
  if (state.busy) return;
  state.busy = true;
  state.settled();
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void engine_storage_restored() {
  auto ready = std::move(RestoreContinuation());
  RestoreContinuation() = nullptr;
  if (ready) ready();
}

void PersistentStorage::Restore(std::function<void()> ready) {
  RestoreContinuation() = std::move(ready);
  engine_storage_mount(Application::persistentDataPath().string().c_str());
}

void PersistentStorage::Commit() { engine_storage_commit(); }

#else

void PersistentStorage::Restore(std::function<void()> ready) {
  if (ready) ready();
}

void PersistentStorage::Commit() {}

#endif

}  // namespace engine
