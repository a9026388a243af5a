#pragma once
#include "engine/render/Color.h"
#include "lib/config/ConfigRegistry.h"

#include <array>
#include <string_view>

namespace Content {

// One pick-up template's look: a small faceted gem with a slight glow, coloured like the
// deposit it comes from.
struct GemLook {
  const char* Name;
  Engine::Color Color;
  Engine::Color Glow;
};

inline constexpr std::array<GemLook, 5> GemLooks{{
    {"CopperOrePickUp", {0.95f, 0.50f, 0.20f, 1.0f}, {0.35f, 0.12f, 0.03f, 1.0f}},
    {"IronOrePickUp", {0.72f, 0.74f, 0.80f, 1.0f}, {0.14f, 0.16f, 0.22f, 1.0f}},
    {"GoldOrePickUp", {1.00f, 0.82f, 0.25f, 1.0f}, {0.50f, 0.34f, 0.05f, 1.0f}},
    {"CrystalOrePickUp", {0.40f, 0.92f, 1.00f, 1.0f}, {0.22f, 0.70f, 0.95f, 1.0f}},
    {"PowerUpPickUp", {0.85f, 0.35f, 1.00f, 1.0f}, {0.60f, 0.15f, 0.85f, 1.0f}},
}};

// A pick-up template as configuration names it. The names are known before the templates are
// registered, so the configuration is checked before anything is built.
struct PickUpTemplateName {
  static constexpr std::string_view AssetKind = "pick-up template";
};
// Adds the name of every template RegisterPickUpTemplates makes.
void AddPickUpTemplateNames(Kiv::Config::ConfigRegistry& registry);

// Registers one pick-up template per look, tuned from the loaded configuration.
void RegisterPickUpTemplates();

} // namespace Content
