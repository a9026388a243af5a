#pragma once
#include "lib/save/ReadWriter.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Kiv::Save {

// One file per key: <data folder>/Save/<filename>.sav, written atomically, with the previous
// file kept as <filename>.sav.bak. Only regular files are read or replaced; reading one that
// is not, or is too large, throws, so the save manager treats it as a broken save.
class FileReadWriter : public ReadWriter {
public:
  static constexpr std::string_view Subfolder = "Save/";
  // A save holds a few numbers of progress; a file far larger is damaged or not ours, and
  // reading it whole would stall start-up. Larger text is neither read nor written.
  static constexpr size_t MaxFileBytes = size_t{4} << 20;

  // Throws std::invalid_argument when filename is not a plain file name.
  explicit FileReadWriter(std::string filename);

  // Computed on first use, so a data folder override made before then is honoured.
  const std::filesystem::path& Path() const;
  std::filesystem::path BackupPath() const;

protected:
  void OnSave(const std::string& rawSave) override;
  bool OnTryLoad(std::string& rawSave, Copy copy) override;
  void OnClear() override;
  std::string OnSetAside(Copy copy) override;
  std::string OnDescribe(Copy copy) const override;

private:
  std::filesystem::path PathOf(Copy copy) const;

  std::string _filename;
  mutable std::filesystem::path _path;
};

} // namespace Kiv::Save
