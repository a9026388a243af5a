/*
 * Binds a UIFrame, then a TalentModel that is not loaded from a save here.
 */
#include "frame/flow/WorldContext.h"

#include "home/TalentModel.h"
#include "lib/ui/UIFrame.h"

namespace World {

void WorldContext::OnInjectStart() {
  InstantiateAndBind<Kiv::UiFramework::UIFrame>();
  InstantiateAndBind<Home::TalentModel>();
}

} // namespace World
