#pragma once

namespace Kiv::Save {

class SaveUtils {
public:
  // Deletes the whole save folder of the data folder, logging every file and folder removed.
  static void ClearSaveOnDisk();
};

} // namespace Kiv::Save
