/*
 * Deletes the save tree under the data folder from the leaves up. Failures are logged and the walk
 * goes on with the next entry.
 */
#include "lib/save/SaveUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "lib/save/FileReadWriter.h"

#include <filesystem>

namespace Kiv::Save {
namespace {
namespace fs = std::filesystem;

void DeleteFolder(const fs::path& folder) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    // A link to a folder is removed as an entry of its own, so the walk never descends into its
    // target.
    if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
      DeleteFolder(entry.path());
    } else if (fs::remove(entry.path(), ec)) {
      Engine::Log::Info("{} deleted...", entry.path().string());
    } else {
      Engine::Log::Error("Cannot delete {}: {}", entry.path().string(), ec.message());
    }
  }
  // Removing a folder works only once it is empty, so this follows the loop; an entry left behind
  // above makes it fail and be logged.
  if (fs::remove(folder, ec))
    Engine::Log::Info("{} deleted", folder.string());
  else if (ec)
    Engine::Log::Error("Cannot delete {}: {}", folder.string(), ec.message());
}
} // namespace

void SaveUtils::ClearSaveOnDisk() {
  const fs::path folder = Engine::DataFolder::Path() / FileReadWriter::Subfolder;
  const fs::path plain = folder.parent_path();
  std::error_code ec;
  if (fs::exists(plain, ec)) DeleteFolder(plain);
  // Checked afresh after the deletion, so a partly failed one stays silent here, while a folder
  // that never existed is reported as deleted.
  if (!fs::exists(plain, ec)) Engine::Log::Info("Save on disk deleted");
}

} // namespace Kiv::Save
