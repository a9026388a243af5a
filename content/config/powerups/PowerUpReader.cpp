/*
 * Reads the refill rule and then the power-ups, checking each entry in full before it joins the
 * list. Every finished power-up is registered by name at once, and the next entry's duplicate
 * check relies on that. The list's storage must not move afterwards, since others hold pointers to
 * its elements.
 */
#include "content/config/powerups/PowerUpReader.h"

#include "content/icons/GameIcons.h"
#include "content/templates/powerups/PowerUpTemplates.h"
#include "gameplay/powerups/PowerUpConfigData.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Content {
namespace {
using Gameplay::PowerUps::PowerUpRefillType;
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

constexpr std::array<std::pair<std::string_view, PowerUpRefillType>, 3> RefillNames{{
    {"None", PowerUpRefillType::None},
    {"Cap", PowerUpRefillType::Cap},
    {"Overflow", PowerUpRefillType::Overflow},
}};

// An absent key gives the caller's fallback, while a present one must match a name in the table
// exactly, so "cap" fails. No return follows the last Fail, so this relies on Fail not coming
// back.
PowerUpRefillType ReadRefill(const ConfigReader& r, PowerUpRefillType fallback) {
  if (!r.Has("refill")) return fallback;
  const std::string name = r.Required<std::string>("refill");
  for (const auto& [text, type] : RefillNames)
    if (name == text) return type;
  r.Fail("refill", "one of \"None\", \"Cap\", \"Overflow\"");
}

Gameplay::PowerUps::PowerUpData ReadPowerUp(const ConfigReader& p, const ConfigRegistry& registry) {
  Gameplay::PowerUps::PowerUpData d;
  d.name = p.Required<std::string>("name");
  // Asks the registry rather than the list, so a power-up of that name registered before this file
  // was read also counts as a duplicate.
  if (registry.Find<Gameplay::PowerUps::PowerUpData>(d.name)) p.Fail("name", "a name not used before");
  // The name stands in for a missing title and must then meet the title's limit: a 20-byte name
  // without a title fails on "title".
  d.title = p.Field<std::string>("title", d.name);
  // The bar's buttons and the selector's offers have room for about this much.
  if (d.title.empty() || d.title.size() > 16) p.Fail("title", "a title of 1 to 16 bytes");
  d.powerUpController = p.Required<std::string>("template");
  // Checks that the template exists; the data itself keeps only the name.
  registry.Resolve<PowerUpTemplateName>(p, "template");
  d.cooldown = p.Field("cooldown", d.cooldown, Range<float>::Between(0.0f, 600.0f));
  d.quantity = p.Field("quantity", d.quantity, Range<int32_t>::Between(1, 99));
  d.icon = p.Required<std::string>("icon");
  const auto& icons = GameIcons::Names();
  if (std::ranges::find(icons, std::string_view(d.icon)) == icons.end()) p.Fail("icon", "one of the game's icons");
  return d;
}
} // namespace

void ReadPowerUps(const ConfigReader& r, ConfigRegistry& registry) {
  auto& config = registry.Emplace<Gameplay::PowerUps::PowerUpConfigData>("powerups");
  config.powerUpRefillType = ReadRefill(r, config.powerUpRefillType);
  const auto items = r.Items("powerUps");
  config.powerUps.reserve(items.size()); // the registry and the pick-up payouts point into this list
  for (const ConfigReader& p : items) {
    config.powerUps.push_back(ReadPowerUp(p, registry));
    registry.AddPart(config.powerUps.back().name, config.powerUps.back());
  }
}

} // namespace Content
