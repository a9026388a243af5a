/*
 * Turns the pick-up JSON into two registry entries that share the name "pickups" and differ by
 * type: the body settings, and the list of kinds with their payouts. The body stands alone and is
 * read first. The kinds follow, each registered under its own name, because the payouts after them
 * look their kind up in the registry.
 */
#include "content/config/pickups/PickUpReader.h"

#include "content/templates/hero/PickUpTemplates.h"
#include "gameplay/pickups/PickUpBodySettings.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/powerups/PowerUpData.h"
#include "lib/currency/CurrencyData.h"

#include <algorithm>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

void ReadBody(const ConfigReader& r, ConfigRegistry& registry) {
  auto& s = registry.Emplace<Gameplay::PickUpBodySettings>("pickups");
  const ConfigReader rope = r.Child("rope");
  s.springStrength = rope.Field("springStrength", s.springStrength, Range<float>::Between(0.0f, 1000.0f));
  s.damper = rope.Field("damper", s.damper, Range<float>::Between(0.0f, 100.0f));
  // Without an anchor the default stays. The size is tested before the values are indexed, so [0,
  // 1] and [0, 1, 12] both end in Fail and do not reach the assignment.
  if (rope.Has("anchor")) {
    const auto anchor = rope.List<float>("anchor");
    const auto inReach = [](float v) { return v >= -10.0f && v <= 10.0f; };
    if (anchor.size() != 3 || !std::ranges::all_of(anchor, inReach))
      rope.Fail("anchor", "[x, y, z], each between -10 and 10");
    s.ropeAnchor = {anchor[0], anchor[1], anchor[2]};
  }
  const ConfigReader body = r.Child("body");
  s.bodyMass = body.Field("mass", s.bodyMass, Range<float>::Between(0.01f, 100.0f));
  s.drag = body.Field("drag", s.drag, Range<float>::Between(0.0f, 100.0f));
}
} // namespace

void ReadPickUps(const ConfigReader& r, ConfigRegistry& registry) {
  ReadBody(r, registry);
  auto& config = registry.Emplace<Gameplay::PickUpConfigData>("pickups");
  const auto kindItems = r.Items("kinds");
  config.kinds.reserve(kindItems.size()); // the registry and the payout entries point into this list
  for (const ConfigReader& k : kindItems) {
    Gameplay::PickUpData d;
    d.name = k.Required<std::string>("name");
    // Searches the kinds already pushed, so the second of two equal names is the one reported.
    if (config.FindPickUpData(d.name)) k.Fail("name", "a name not used before");
    d.pickUpTemplate = k.Required<std::string>("template");
    // The result is dropped: the lookup is there to check the name, which the data keeps as a
    // string.
    registry.Resolve<PickUpTemplateName>(k, "template");
    d.mass = k.Field("mass", 1.0f, Range<float>::Between(0.0f, 100.0f));
    config.kinds.push_back(std::move(d));
    // Registers the element inside the list, not the local d, which has been moved from and ends
    // with this pass.
    registry.AddPart(config.kinds.back().name, config.kinds.back());
  }
  for (const ConfigReader& p : r.Items("payout")) {
    Gameplay::PickUpConfigItemData entry;
    entry.pickUpData = &registry.Resolve<Gameplay::PickUpData>(p, "pickUp");
    // One item per entry: a pick-up that paid a currency and a power-up would be two payouts.
    if (p.Has("currency") && p.Has("powerUp")) p.Fail("powerUp", "either a currency or a power-up, not both");
    // With neither key present the item keeps its default.
    if (p.Has("currency")) entry.item = &registry.Resolve<Kiv::Currency::CurrencyData>(p, "currency");
    if (p.Has("powerUp")) entry.item = &registry.Resolve<Gameplay::PowerUps::PowerUpData>(p, "powerUp");
    config.items.push_back(entry);
  }
}

} // namespace Content
