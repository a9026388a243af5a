#pragma once
#include <string_view>

namespace Gameplay::Upgrades {

// Names an upgrade provider (the hero's, the camp's); upgrade areas and screens choose the
// provider they sell by it. Compared by identity.
struct UpgradeTypeData {
  static constexpr std::string_view AssetKind = "upgrade type";
};

} // namespace Gameplay::Upgrades
