#pragma once
#include "engine/render/Color.h"

#include <array>

namespace Content {

// One breakable tile kind's look: the rock's tint and the colour of its break dust.
struct TileLook {
  const char* Name;
  Engine::Color Tint;
  Engine::Color Dust;
};

// In depth order: warm and light near the surface, darker and cooler deeper down.
inline constexpr std::array<TileLook, 6> TileLooks{{
    {"SandstoneTile", {0.80f, 0.62f, 0.40f, 1.0f}, {0.86f, 0.72f, 0.52f, 1.0f}},
    {"ClayTile", {0.68f, 0.38f, 0.25f, 1.0f}, {0.74f, 0.48f, 0.34f, 1.0f}},
    {"LimestoneTile", {0.66f, 0.66f, 0.56f, 1.0f}, {0.80f, 0.80f, 0.72f, 1.0f}},
    {"GraniteTile", {0.54f, 0.48f, 0.50f, 1.0f}, {0.66f, 0.62f, 0.64f, 1.0f}},
    {"SlateTile", {0.32f, 0.37f, 0.45f, 1.0f}, {0.46f, 0.52f, 0.60f, 1.0f}},
    {"BasaltTile", {0.19f, 0.21f, 0.27f, 1.0f}, {0.34f, 0.36f, 0.42f, 1.0f}},
}};

// The break-tile objective's marked block: a red no rock has, glowing.
inline constexpr TileLook MarkedTileLook{"MarkedTile", {0.85f, 0.12f, 0.16f, 1.0f}, {1.0f, 0.35f, 0.3f, 1.0f}};
inline constexpr Engine::Color MarkedTileGlow{0.9f, 0.6f, 0.1f, 1.0f};

inline constexpr Engine::Color WallTint{0.10f, 0.09f, 0.11f, 1.0f};
inline constexpr Engine::Color FogColor{0.23f, 0.17f, 0.14f, 1.0f};

// How a deposit kind shows inside its tile.
enum class DepositShape { Ore, Crystal };
struct DepositLook {
  const char* Name;
  DepositShape Shape;
  Engine::Color Color;
  Engine::Color Glow;
};

inline constexpr std::array<DepositLook, 5> DepositLooks{{
    {"CopperDeposit", DepositShape::Ore, {0.90f, 0.46f, 0.18f, 1.0f}, {0.30f, 0.10f, 0.02f, 1.0f}},
    {"IronDeposit", DepositShape::Ore, {0.66f, 0.64f, 0.68f, 1.0f}, {0.10f, 0.10f, 0.14f, 1.0f}},
    {"GoldDeposit", DepositShape::Ore, {1.00f, 0.80f, 0.22f, 1.0f}, {0.45f, 0.30f, 0.04f, 1.0f}},
    {"CrystalDeposit", DepositShape::Crystal, {0.35f, 0.90f, 1.00f, 1.0f}, {0.20f, 0.70f, 0.95f, 1.0f}},
    {"PowerUpDeposit", DepositShape::Crystal, {0.85f, 0.35f, 1.00f, 1.0f}, {0.55f, 0.12f, 0.80f, 1.0f}},
}};

} // namespace Content
