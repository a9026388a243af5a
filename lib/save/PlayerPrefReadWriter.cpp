/*
 * Keeps a record's text as one string preference, and answers a request to load the backup as if
 * nothing were stored.
 */
#include "lib/save/PlayerPrefReadWriter.h"

#include "engine/platform/Prefs.h"

namespace Kiv::Save {

void PlayerPrefReadWriter::OnSave(const std::string& rawSave) { Engine::Prefs::SetString(_saveKey, rawSave); }

bool PlayerPrefReadWriter::OnTryLoad(std::string& rawSave, Copy copy) {
  // Emptied first, so a false result never leaves the caller's old text in place.
  rawSave.clear();
  if (copy == Copy::Backup || !Engine::Prefs::HasKey(_saveKey)) return false;
  rawSave = Engine::Prefs::GetString(_saveKey);
  return true;
}

void PlayerPrefReadWriter::OnClear() { Engine::Prefs::DeleteKey(_saveKey); }

// Numbered like files set aside, so an earlier incident's text is never overwritten.
std::string PlayerPrefReadWriter::OnSetAside(Copy) {
  std::string aside = _saveKey + ".corrupt";
  for (int n = 1; Engine::Prefs::HasKey(aside); ++n) aside = _saveKey + ".corrupt." + std::to_string(n);
  // Copied before the original is deleted, so the text is not lost between the two steps.
  Engine::Prefs::SetString(aside, Engine::Prefs::GetString(_saveKey));
  Engine::Prefs::DeleteKey(_saveKey);
  return "preference '" + aside + "'";
}

std::string PlayerPrefReadWriter::OnDescribe(Copy) const { return "preference '" + _saveKey + "'"; }

} // namespace Kiv::Save
