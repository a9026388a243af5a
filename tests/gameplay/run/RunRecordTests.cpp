/*
 * Pins the default values of a new run record and of new gameplay tuning, which apply wherever
 * nothing else has been set.
 */
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/GameplayConfigData.h"

#include <gtest/gtest.h>

using namespace Gameplay;

TEST(RunRecordTest, NewGameInfoIsEmpty) {
  GameInfo info;
  EXPECT_TRUE(info.rewards.empty());
  EXPECT_TRUE(info.Modifiers.empty());
  // Multipliers start at one, so a run that leaves them alone does not change its enemies.
  EXPECT_FLOAT_EQ(info.enemyHpMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(info.enemyAttackPowerMultiplier, 1.0f);
  EXPECT_FALSE(info.GameResult.has_value());
  EXPECT_FALSE(info.tutorialEnabled);
  EXPECT_EQ(info.mapData, nullptr);
}

TEST(RunRecordTest, NewTuningHasOnlyTwoSwitchesSet) {
  GameplayConfigData data;
  // Read through the interface, so the accessors are checked along with the fields behind them.
  const IGameplayConfig& c = data;
  EXPECT_FLOAT_EQ(c.TileHpMultiplier(), 1.0f);
  EXPECT_TRUE(c.AutoGrabEnabled());
  EXPECT_FALSE(c.WeightEnabled() || c.CarrySizeEnabled() || c.DropEnabled() || c.JoystickVisible() ||
               c.DiagonalTileVisible() || c.CardinalDirectionSnapEnabled() || c.DrillDirectionSnapEnabled());
  EXPECT_EQ(c.PickUpThresholdType(), PickUpThresholdType::PassThrough);
  // One sum checks seven defaults: a single value other than zero among them would show.
  EXPECT_FLOAT_EQ(c.HeroDrag() + c.TileRepulsionForce() + c.PickUpSpawnImpulseForce() + c.PickUpSpawnTorque() +
                      c.PickUpDetectionRadius() + c.PickUpDistanceThreshold() + c.ActionCameraSensitivity(),
                  0.0f);
}
