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
// when space runs short, as it does for installed apps.
EM_JS(void, engine_storage_mount, (const char* folder), {
  var path = UTF8ToString(folder);
  var state = Module['engineStorage'] = {folder: path, busy: true, again: false, commits: 0};
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function(granted) { state.persistent = granted; }, function() {});
  }
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) {
    if (error) err('E Cannot read the saved game from the browser storage: ' + error);
    state.busy = false;
    _engine_storage_restored();
  });
});

// One copy into IndexedDB at a time; what changes meanwhile goes in the next.
EM_JS(void, engine_storage_commit, (), {
  var state = Module['engineStorage'];
  if (!state) return;
  if (state.busy) {
    state.again = true;
    return;
  }
  state.busy = true;
  var copy = function() {
    FS.syncfs(false, function(error) {
      if (error) err('E Cannot keep the saved game in the browser storage: ' + error);
      state.commits++;
      if (state.again) {
        state.again = false;
        copy();
      } else {
        state.busy = false;
      }
    });
  };
  copy();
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
