#pragma once

namespace Gameplay {

enum class PickUpThresholdType { PassThrough = 0, Break = 1 };

// The run's tuning: switches and factors read by the hero, drill, tiles, pick-ups, carrying,
// cameras and screens. Read-only during a run.
class IGameplayConfig {
public:
  virtual ~IGameplayConfig() = default;
  virtual float HeroDrag() const = 0;
  virtual float TileRepulsionForce() const = 0;
  virtual bool CardinalDirectionSnapEnabled() const = 0;
  virtual bool DrillDirectionSnapEnabled() const = 0;
  virtual bool DiagonalTileVisible() const = 0;
  virtual float PickUpSpawnImpulseForce() const = 0;
  virtual float PickUpSpawnTorque() const = 0;
  virtual float PickUpDetectionRadius() const = 0;
  virtual bool JoystickVisible() const = 0;
  virtual float PickUpDistanceThreshold() const = 0;
  virtual ::Gameplay::PickUpThresholdType PickUpThresholdType() const = 0;
  virtual float ActionCameraSensitivity() const = 0;
  virtual float TileHpMultiplier() const = 0;
  virtual bool AutoGrabEnabled() const = 0;
  virtual bool DropEnabled() const = 0;
  virtual bool WeightEnabled() const = 0;
  virtual bool CarrySizeEnabled() const = 0;
};

} // namespace Gameplay
