/*
 * Supplies the string ids that KIV_INJECT takes to tell bindings of one type apart:
 * GameplayManager asks for two virtual cameras, one under IntroCamera and one under MainCamera.
 */
#pragma once

namespace Gameplay {

// Ids of the scene bindings that share a type with other bindings.
struct InjectConstant {
  static constexpr const char* IntroCamera = "IntroCamera";
  static constexpr const char* MainCamera = "MainCamera";
  static constexpr const char* DefendCamera = "DefendCamera";
  static constexpr const char* CameraTarget = "CameraTarget";
  static constexpr const char* ResourceCurrency = "ResourceCurrency";
  static constexpr const char* StartArea = "StartArea";
  // An id may serve several types: GameplayManager uses Hero for both an upgrade provider and a
  // base stat.
  static constexpr const char* Hero = "Hero";
  static constexpr const char* Camp = "Camp";
  static constexpr const char* DigUpgradeArea = "DigUpgradeArea";
  static constexpr const char* ProtectUpgradeArea = "ProtectUpgradeArea";
  static constexpr const char* FpsCameraTarget = "FpsCameraTarget";
  static constexpr const char* CarrySizeInfoTarget = "CarrySizeInfoTarget";
};

} // namespace Gameplay
