#pragma once
#include <string>

namespace Kiv::Save {

// Where one record's text is kept. Besides the current text a store may keep the text of
// the write before (Backup), so a damaged current copy still leaves good progress behind.
class ReadWriter {
public:
  enum class Copy { Current, Backup };

  virtual ~ReadWriter() = default;

  void Save(const std::string& rawSave) { OnSave(rawSave); }
  bool TryLoad(std::string& rawSave, Copy copy = Copy::Current) { return OnTryLoad(rawSave, copy); }
  void Clear() { OnClear(); }
  // Moves text that does not load out of the way with its bytes intact; returns where it went.
  std::string SetAside(Copy copy) { return OnSetAside(copy); }
  // Where a copy lives, for messages.
  std::string Describe(Copy copy) const { return OnDescribe(copy); }

protected:
  virtual void OnSave(const std::string& rawSave) = 0;
  virtual bool OnTryLoad(std::string& rawSave, Copy copy) = 0;
  virtual void OnClear() = 0;
  virtual std::string OnSetAside(Copy copy) = 0;
  virtual std::string OnDescribe(Copy copy) const = 0;
};

} // namespace Kiv::Save
