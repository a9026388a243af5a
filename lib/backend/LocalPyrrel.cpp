/*
 * Loads the customer id from the preferences, creating and saving one when none is stored, then
 * calls onComplete before Initialize returns, with CustomerId already set.
 */
#include "lib/backend/LocalPyrrel.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "lib/toolbox/UidGenerator.h"

namespace Kiv::Pyrrel {

void LocalPyrrel::Initialize(std::function<void()> onComplete) {
  _customerId = Engine::Prefs::GetString(CustomerIdKey);
  if (_customerId.empty()) {
    _customerId = Toolbox::UidGenerator::GetUid(16);
    Engine::Prefs::SetString(CustomerIdKey, _customerId);
  }
  Engine::Log::Info("Backend session started (local)");
  if (onComplete) onComplete();
}

} // namespace Kiv::Pyrrel
