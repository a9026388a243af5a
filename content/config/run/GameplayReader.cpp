/*
 * Fills the run's tuning object from one flat JSON object. The registry creates it first with its
 * built-in defaults, and each plain field passes its current value as the fallback, so a key left
 * out changes nothing. Numbers carry a permitted range, switches do not. The threshold type is the
 * exception: it arrives as text and is mapped to an enum by hand.
 */
#include "content/config/run/GameplayReader.h"

#include "gameplay/run/GameplayConfigData.h"

namespace Content {

using Kiv::Config::Range;

void ReadGameplay(const Kiv::Config::ConfigReader& r, Kiv::Config::ConfigRegistry& registry) {
  Gameplay::GameplayConfigData& g = registry.Emplace<Gameplay::GameplayConfigData>("gameplay");
  // The keys are in PascalCase and must be spelled as here.
  g.heroDrag = r.Field("HeroDrag", g.heroDrag, Range<float>::Between(0.0f, 100.0f));
  g.tileRepulsionForce = r.Field("TileRepulsionForce", g.tileRepulsionForce, Range<float>::Between(0.0f, 1000.0f));
  g.cardinalDirectionSnapEnabled = r.Field("CardinalDirectionSnapEnabled", g.cardinalDirectionSnapEnabled);
  g.drillDirectionSnapEnabled = r.Field("DrillDirectionSnapEnabled", g.drillDirectionSnapEnabled);
  g.diagonalTileVisible = r.Field("DiagonalTileVisible", g.diagonalTileVisible);
  g.pickUpSpawnImpulseForce =
      r.Field("PickUpSpawnImpulseForce", g.pickUpSpawnImpulseForce, Range<float>::Between(0.0f, 100.0f));
  // The one range that goes below zero, so the torque may turn either way.
  g.pickUpSpawnTorque = r.Field("PickUpSpawnTorque", g.pickUpSpawnTorque, Range<float>::Between(-100.0f, 100.0f));
  g.pickUpDetectionRadius =
      r.Field("PickUpDetectionRadius", g.pickUpDetectionRadius, Range<float>::Between(0.0f, 20.0f));
  g.joystickVisible = r.Field("JoystickVisible", g.joystickVisible);
  g.pickUpDistanceThreshold =
      r.Field("PickUpDistanceThreshold", g.pickUpDistanceThreshold, Range<float>::Between(0.0f, 50.0f));
  // The fallback is the text "PassThrough", not the value already in g, so a missing key sets
  // PassThrough whatever default the struct has. The comparison is exact: "break" in lower case is
  // refused.
  const std::string threshold = r.Field<std::string>("PickUpThresholdType", "PassThrough");
  if (threshold == "PassThrough")
    g.pickUpThresholdType = Gameplay::PickUpThresholdType::PassThrough;
  else if (threshold == "Break")
    g.pickUpThresholdType = Gameplay::PickUpThresholdType::Break;
  else
    r.Fail("PickUpThresholdType", "PassThrough or Break");
  // Degrees the turret turns for a drag across the whole screen.
  g.actionCameraSensitivity =
      r.Field("ActionCameraSensitivity", g.actionCameraSensitivity, Range<float>::Between(0.0f, 1000.0f));
  // The range admits 0 as well as fractions, so 0.5 is a valid multiplier.
  g.tileHpMultiplier = r.Field("TileHpMultiplier", g.tileHpMultiplier, Range<float>::Between(0.0f, 1000.0f));
  g.autoGrabEnabled = r.Field("AutoGrabEnabled", g.autoGrabEnabled);
  g.dropEnabled = r.Field("DropEnabled", g.dropEnabled);
  g.weightEnabled = r.Field("WeightEnabled", g.weightEnabled);
  g.carrySizeEnabled = r.Field("CarrySizeEnabled", g.carrySizeEnabled);
}

} // namespace Content
