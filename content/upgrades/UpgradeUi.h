#pragma once

namespace Engine {
class Template;
}

namespace Content {

// The upgrade screens' templates, registered on first use. The upgrade screen lists its
// provider's upgrades as clones of the button template and, for the camp, its repair; the
// badge screen pins a badge over each upgrade area while something there is affordable.
const Engine::Template& UpgradeButtonTemplate();
const Engine::Template& UpgradeScreenTemplate();
const Engine::Template& UpgradeBadgeScreenTemplate();

} // namespace Content
