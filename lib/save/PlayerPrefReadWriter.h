#pragma once
#include "lib/save/ReadWriter.h"

#include <string>

namespace Kiv::Save {

// Keeps the text under one key of the preference store, which writes atomically itself, so
// there is no backup copy.
class PlayerPrefReadWriter : public ReadWriter {
public:
  explicit PlayerPrefReadWriter(std::string saveKey) : _saveKey(std::move(saveKey)) {}

protected:
  void OnSave(const std::string& rawSave) override;
  bool OnTryLoad(std::string& rawSave, Copy copy) override;
  void OnClear() override;
  std::string OnSetAside(Copy copy) override;
  std::string OnDescribe(Copy copy) const override;

private:
  std::string _saveKey;
};

} // namespace Kiv::Save
