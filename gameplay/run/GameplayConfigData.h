/*
 * Holds the run's tuning in plain public fields and answers the IGameplayConfig getters from them,
 * so code that knows only the interface reads whatever the fields hold at that moment. Each getter
 * returns its field unchanged, with no clamping or conversion of units.
 */
#pragma once
#include "gameplay/run/IGameplayConfig.h"

#include <string_view>

namespace Gameplay {

// The tuning asset. Defaults are those of a new asset: TileHpMultiplier 1 and AutoGrabEnabled
// true, everything else 0 or off; designers' values come from assets/config/gameplay.json.
struct GameplayConfigData final : IGameplayConfig {
  static constexpr std::string_view AssetKind = "gameplay tuning";

  float heroDrag = 0;
  float tileRepulsionForce = 0;
  bool cardinalDirectionSnapEnabled = false;
  bool drillDirectionSnapEnabled = false;
  bool diagonalTileVisible = false;
  float pickUpSpawnImpulseForce = 0;
  float pickUpSpawnTorque = 0;
  float pickUpDetectionRadius = 0;
  bool joystickVisible = false;
  float pickUpDistanceThreshold = 0;
  ::Gameplay::PickUpThresholdType pickUpThresholdType = ::Gameplay::PickUpThresholdType::PassThrough;
  // FpsCameraController multiplies a drag, measured in viewport widths and heights, by this to get
  // degrees: at 90, a drag over half the width turns the aim 45 degrees before the yaw limits
  // apply. At 0 dragging does not turn it, though the stick still does.
  float actionCameraSensitivity = 0;
  // Starts at 1 because a factor of 0 would wipe out whatever it multiplies.
  float tileHpMultiplier = 1;
  bool autoGrabEnabled = true;
  bool dropEnabled = false;
  bool weightEnabled = false;
  // Also decides whether GameplayManager opens the carried-count screen when play starts.
  bool carrySizeEnabled = false;

  float HeroDrag() const override { return heroDrag; }
  float TileRepulsionForce() const override { return tileRepulsionForce; }
  bool CardinalDirectionSnapEnabled() const override { return cardinalDirectionSnapEnabled; }
  bool DrillDirectionSnapEnabled() const override { return drillDirectionSnapEnabled; }
  bool DiagonalTileVisible() const override { return diagonalTileVisible; }
  float PickUpSpawnImpulseForce() const override { return pickUpSpawnImpulseForce; }
  float PickUpSpawnTorque() const override { return pickUpSpawnTorque; }
  float PickUpDetectionRadius() const override { return pickUpDetectionRadius; }
  bool JoystickVisible() const override { return joystickVisible; }
  float PickUpDistanceThreshold() const override { return pickUpDistanceThreshold; }
  ::Gameplay::PickUpThresholdType PickUpThresholdType() const override { return pickUpThresholdType; }
  float ActionCameraSensitivity() const override { return actionCameraSensitivity; }
  float TileHpMultiplier() const override { return tileHpMultiplier; }
  bool AutoGrabEnabled() const override { return autoGrabEnabled; }
  bool DropEnabled() const override { return dropEnabled; }
  bool WeightEnabled() const override { return weightEnabled; }
  bool CarrySizeEnabled() const override { return carrySizeEnabled; }
};

} // namespace Gameplay
