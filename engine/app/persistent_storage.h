#pragma once
#include <functional>

namespace engine {

// Where the data folder's files last. On desktop a file is on the disk once
// it is written and synced, and both calls are trivial. The web build keeps
// the folder in the page's memory and copies it into the browser's storage
// (IndexedDB), all of it at once, so a closed tab finds either the previous
// copy or the new one, never a mix.
namespace PersistentStorage {

// Brings the saved files back into the data folder, then calls `ready` (at
// once on desktop; on the web after the browser's storage answered).
void Restore(std::function<void()> ready);
// The data folder's latest writes are to outlive the application: a save
// calls it once its file is in place. On the web the copy runs in the
// background; calls made meanwhile are folded into one more copy after it.
void Commit();

}  // namespace PersistentStorage
}  // namespace engine
