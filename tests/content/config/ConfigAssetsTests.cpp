/*
 * Checks the JSON game configuration from two sides. One group of tests loads the shipped folder
 * and looks at what comes out of it: generated caves, settings defaults, chapters and upgrade
 * prices. The other group works through a fixture that copies the folder, spoils a value in the
 * copy, loads it and compares the loader's error text with the expected one. Loaded assets are
 * read through the global ConfigAssets(), so the tests that read them load the shipped folder
 * first and do not depend on which test ran before.
 */
#include "content/config/ConfigAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "gameplay/camp/CampData.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/combat/ProjectileSettings.h"
#include "gameplay/combat/WeaponSettings.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/hero/JetpackSettings.h"
#include "gameplay/pickups/PickUpBodySettings.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/powerups/PowerUpData.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/tiles/DrillSettings.h"
#include "home/ChapterConfigData.h"
#include "lib/config/ConfigError.h"
#include "lib/currency/CurrencyData.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Gameplay::TileResourceQuantityData;

// The shipped configuration with one value of one family replaced (by JSON pointer).
class ConfigAssetsTest : public ::testing::Test {
protected:
  // Gives the test a private copy of the shipped folder to spoil. The process id in the name keeps
  // test processes that run side by side out of each other's files.
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("driller_config_assets_" + std::to_string(::getpid()));
    // A folder left behind by an earlier process with the same id has to go first: the copy below
    // does not overwrite, so it would throw on a file that is already there.
    fs::remove_all(_dir);
    // Without the recursive option this copies the files that lie directly in the folder and
    // leaves out the contents of subfolders. A configuration file moved into a subfolder would be
    // missing from the copy.
    fs::copy(Content::ConfigDirectory(), _dir);
  }
  // GoogleTest calls this after a failed ASSERT as well, so a failing test does not leave its copy
  // behind.
  void TearDown() override { fs::remove_all(_dir); }

  // rawValue, when given, is written as the value's text instead (a value too deep to dump).
  void Replace(const std::string& family, const std::string& pointer, const Json& value,
               const std::string& rawValue = "") {
    // The text is read from the shipped folder, not from the copy. A second Replace of the same
    // family therefore drops the first one, and a test that needs two edits in one file has to
    // make the second by hand on the copy.
    Json json = Json::parse(std::ifstream(Content::ConfigDirectory() / (family + ".json")));
    // Indexing by JSON pointer creates a key that does not exist instead of failing, so a misspelt
    // pointer adds a field and leaves the intended one as it was. With a raw value, a marker
    // string holds the place until the text is written.
    json[Json::json_pointer(pointer)] = rawValue.empty() ? value : Json(RawMark);
    std::string text = json.dump(2);
    // The marker is searched for in its dumped form, quotes included, so 11 characters are cut out
    // and the raw text takes their place unquoted. The search takes the first match, so no shipped
    // file may hold the marker as a string of its own.
    if (!rawValue.empty()) text.replace(text.find(Json(RawMark).dump()), Json(RawMark).dump().size(), rawValue);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // next load reads the complete file.
    std::ofstream(_dir / (family + ".json")) << text;
  }
  // Puts the shipped text of one family back into the copy, so that the next case meets its own
  // error and not the one before it. The overwrite option is needed because the spoilt file is
  // still there.
  void Restore(const std::string& family) {
    fs::copy_file(Content::ConfigDirectory() / (family + ".json"), _dir / (family + ".json"),
                  fs::copy_options::overwrite_existing);
  }
  // Loads the copy and turns the outcome into text that can be compared. Exceptions other than
  // ConfigError are not caught here and fail the test, so a parser or file system error cannot
  // pass for a configuration error.
  std::string ErrorOfLoad() {
    try {
      Content::LoadConfigAssets(_dir);
    } catch (const Kiv::Config::ConfigError& e) {
      return e.what();
    }
    // A successful load has a text of its own, so a case whose bad value is accepted fails with a
    // readable difference.
    return "no error";
  }

  static constexpr const char* RawMark = "raw value";
  // The spoilt copy. Expected messages are built from this path, since the loader's errors start
  // with the path of the file.
  fs::path _dir;
};

// A deposit whose pick-ups open the power-up selector instead of paying ore.
bool PaysPowerUp(const Gameplay::TileResourceInfo& deposit) {
  // Follows the deposit to its payout: resource index to deposit kind, kind to pick-up, pick-up to
  // the item it pays. A kind without a known pick-up, or a pick-up without a payout, gives false
  // and so counts as ore in the callers. The index is used unchecked, so the deposit must come
  // from a cave generated with the configuration now loaded.
  const auto& assets = Content::ConfigAssets();
  const auto& kind =
      assets.Get<Gameplay::TileResourceConfigData>("cave").TileResources()[size_t(deposit.ResourceIndex)];
  const Gameplay::PickUpData* pickUp =
      assets.Get<Gameplay::PickUpConfigData>("pickups").FindPickUpData(kind.PickUpData());
  const Gameplay::PickUpItem* item =
      pickUp ? assets.Get<Gameplay::PickUpConfigData>("pickups").TryGet(*pickUp) : nullptr;
  // The item is a variant; holding the power-up alternative is what sets these pick-ups apart from
  // those that pay a currency.
  return item && std::holds_alternative<const Gameplay::PowerUps::PowerUpData*>(*item);
}

// Generates a cave of the shipped settings; calls visit(roomIndex, quantity) per ore deposit,
// or per power-up deposit when asked.
template <typename Visit>
void ForEachShippedDeposit(Gameplay::Data::MapData size, uint64_t seed, Visit&& visit, bool powerUps = false) {
  // Starts from a fresh runtime, so objects of an earlier cave or test play no part in this one.
  // The configuration must be loaded before the call, because the generator's settings are read
  // from it below.
  Engine::Runtime::Reset();
  Gameplay::Map map;
  Gameplay::TileResourceMap deposits;
  Gameplay::RoomMap rooms;
  auto* generator = Engine::GameObject::Create("Cave")->AddComponent<Gameplay::CaveGenerator>();
  generator->settings = Content::ConfigAssets().Get<Gameplay::CaveGeneratorSettings>("cave");
  // The generator fills these local maps by reference. They must outlive its work, which is why
  // the closing Reset comes while they are still in scope.
  generator->SetMaps(map, deposits, rooms);
  // Size and seed are the inputs that change between calls; the settings stay as shipped. A
  // failure reported for a seed can thus be looked into by generating that seed again.
  generator->Generate({size.width, size.height, {}, seed});
  for (const Gameplay::RoomInfo& room : rooms.RoomInfos())
    for (Gameplay::IntVec2 cell : room.Positions()) {
      Gameplay::TileResourceInfo deposit;
      // The walk goes room by room because the visitor needs the room's index, which the deposit
      // does not carry here. Cells without a deposit are passed over, and the flag must match the
      // deposit's kind: ore calls never see power-ups, and power-up calls never see ore.
      if (deposits.TryGet(cell, deposit) && PaysPowerUp(deposit) == powerUps) visit(room.RoomIndex(), deposit.Quantity);
    }
  Engine::Runtime::Reset();
}
} // namespace

// The hero starts carrying three pieces; the deepest deposit of the largest cave must come
// home in four trips, however the cave turns out.
TEST(ShippedCaveTest, DeepestDepositsTakeAFewTrips) {
  Content::LoadConfigAssets(Content::ConfigDirectory());
  // The cast chooses the carry-size interface, so Value() means that stat and not another one of
  // the hero. The number is copied out before the temporary HeroStat goes away.
  const float carry = static_cast<const Gameplay::Stats::ICarrySizeStatOwner&>(Gameplay::Stats::HeroStat()).Value();
  // With a carry of three this allows 12 pieces in a deposit, four full trips. The limit follows
  // the hero's starting stat, so lowering that stat tightens the demand on the cave settings.
  const int32_t mostPerDeposit = 4 * static_cast<int32_t>(carry);
  const auto sizes = Content::ConfigAssets().All<Gameplay::Data::MapData>();
  // The list holds pointers, and the projection compares what they point to by height. The first
  // star opens the iterator, the second the pointer, and the size is copied. The list must not be
  // empty.
  const auto largest = **std::ranges::max_element(sizes, {}, &Gameplay::Data::MapData::height);
  // Pins the height the depth limits below were chosen for: a shipped change of the largest cave
  // stops the test here, before it reports deposits that look wrong for another reason.
  ASSERT_EQ(largest.height, 400);
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    // Zero stands for no deposit seen. Were a cave to come out without ore, the depth check after
    // the walk would fail, so the test cannot pass on an empty cave.
    int32_t deepestRoom = 0, deepestQuantity = 0;
    ForEachShippedDeposit(largest, seed, [&](int32_t room, int32_t quantity) {
      EXPECT_GT(quantity, 0) << "room " << room;
      EXPECT_LE(quantity, mostPerDeposit) << "room " << room;
      // The comparison is strict, so among several deposits of the deepest room the first one
      // visited is kept. The check below therefore looks at one deposit of that room, not at its
      // largest or smallest.
      if (room > deepestRoom) deepestRoom = room, deepestQuantity = quantity;
    });
    // Deposits have to reach past room 50, or the trip limit would have been tried on shallow
    // rooms alone.
    EXPECT_GT(deepestRoom, 50) << "seed " << seed;
    // With a carry of three this asks for at least 6 pieces, so together with the upper limit the
    // deepest deposit must hold 6 to 12.
    EXPECT_GE(deepestQuantity, 2 * static_cast<int32_t>(carry)) << "deep rooms still pay more than the first ones";
  }
}

// Power-up pick-ups lie only past the first rooms, a dozen or so in the default cave.
TEST(ShippedCaveTest, TheDefaultCaveHidesAFewPowerUpsInDeeperRooms) {
  Content::LoadConfigAssets(Content::ConfigDirectory());
  // The first size in the list serves as the default cave. It is copied here, so the later steps
  // do not lean on the pointer in the asset list.
  const auto size = *Content::ConfigAssets().All<Gameplay::Data::MapData>().front();
  int total = 0;
  // The limits apply to the sum over 20 caves: 160 to 480 pick-ups pass, 8 to 24 a cave on
  // average. A single cave may fall outside that range, so one unlucky seed does not fail the
  // test.
  constexpr int Seeds = 20;
  for (uint64_t seed = 1; seed <= Seeds; ++seed)
    ForEachShippedDeposit(
        size, seed,
        [&](int32_t room, int32_t quantity) {
          EXPECT_GE(room, 2);
          // Adds pieces, not deposits: a deposit that holds two power-ups counts twice, as it does
          // for the player who digs it out.
          total += quantity;
        },
        true);
  // A run digs through part of the cave: a dozen or so in all leaves a few for the player.
  EXPECT_GE(total, 8 * Seeds);
  // Too many is a fault as well as too few, since the limit keeps power-ups rare in a whole cave.
  EXPECT_LE(total, 24 * Seeds);
}

// The first rooms of the default cave keep the deposit sizes the game was tuned with.
TEST(ShippedCaveTest, FirstRoomsKeepTheirDepositSizes) {
  Content::LoadConfigAssets(Content::ConfigDirectory());
  // Lower bounds for rooms 1 to 6, from left to right; the check below lets a deposit be larger by
  // one. Copper in room 4 may thus hold 4 or 5 pieces. The keys are the names of the deposit kinds
  // as the configuration spells them.
  const std::map<std::string, std::vector<int32_t>> atLeast = {{"Copper", {3, 3, 3, 4, 4, 4}},
                                                               {"Iron", {3, 3, 3, 4, 5, 5}},
                                                               {"Crystal", {2, 2, 3, 3, 4, 5}},
                                                               {"Gold", {2, 2, 2, 3, 4, 4}},
                                                               {"PowerUp", {1, 1, 1, 1, 1, 1}}};
  const auto& quantities = Content::ConfigAssets().Get<Gameplay::CaveGeneratorSettings>("cave").tileResourceQuantity;
  // The same number of curves and rows is required, and at() below throws for a name the table
  // lacks. A new deposit kind therefore needs a row here.
  ASSERT_EQ(quantities.size(), atLeast.size());
  for (const TileResourceQuantityData& q : quantities) {
    const std::vector<int32_t>& expected = atLeast.at(q.TileResourceData()->name);
    // Rooms count from 1 and the vectors from 0, hence the room - 1 in the lookups.
    for (int32_t room = 1; room <= 6; ++room) {
      EXPECT_GE(q.QuantityAt(room), expected[static_cast<size_t>(room - 1)]) << q.TileResourceData()->name << room;
      EXPECT_LE(q.QuantityAt(room), expected[static_cast<size_t>(room - 1)] + 1) << q.TileResourceData()->name << room;
    }
  }
}

// A component built without a template (a test rig, a tool) runs on its settings' defaults:
// they are the values the game ships with.
TEST(ShippedSettingsTest, ComponentSettingsDefaultToTheShippedValues) {
  // Compares the loaded settings with default-constructed ones, field by field and exactly. Tuning
  // one of these values in the JSON means changing the default in the struct too. A field added to
  // one of the structs is not covered until it gets a line here.
  Content::LoadConfigAssets(Content::ConfigDirectory());
  const auto& assets = Content::ConfigAssets();
  const auto& jet = assets.Get<Gameplay::JetpackSettings>("hero");
  const Gameplay::JetpackSettings jetDefault;
  EXPECT_EQ(jet.idlePitch, jetDefault.idlePitch);
  EXPECT_EQ(jet.idleVolume, jetDefault.idleVolume);
  EXPECT_EQ(jet.maxMovePitch, jetDefault.maxMovePitch);
  EXPECT_EQ(jet.pitchChangeSpeed, jetDefault.pitchChangeSpeed);
  EXPECT_EQ(jet.maxVelocity, jetDefault.maxVelocity);
  EXPECT_EQ(jet.maxVolume, jetDefault.maxVolume);
  // These settings are filled from two blocks of the pick-up file: the error cases further down
  // find the spring, damper and anchor under its rope block, and mass and drag under its body
  // block.
  const auto& pickUp = assets.Get<Gameplay::PickUpBodySettings>("pickups");
  const Gameplay::PickUpBodySettings pickUpDefault;
  EXPECT_EQ(pickUp.springStrength, pickUpDefault.springStrength);
  EXPECT_EQ(pickUp.damper, pickUpDefault.damper);
  EXPECT_EQ(pickUp.ropeAnchor, pickUpDefault.ropeAnchor);
  EXPECT_EQ(pickUp.bodyMass, pickUpDefault.bodyMass);
  EXPECT_EQ(pickUp.drag, pickUpDefault.drag);
  EXPECT_EQ(assets.Get<Gameplay::DrillSettings>("tiles").distance, Gameplay::DrillSettings{}.distance);
  // Asset names need not be file names: the turret and its projectile are two assets, and the
  // error cases further down find both in weapons.json.
  const auto& weapon = assets.Get<Gameplay::WeaponSettings>("turret");
  const Gameplay::WeaponSettings weaponDefault;
  EXPECT_EQ(weapon.fireRate, weaponDefault.fireRate);
  EXPECT_EQ(weapon.magazineSize, weaponDefault.magazineSize);
  EXPECT_EQ(weapon.reloadTime, weaponDefault.reloadTime);
  const auto& projectile = assets.Get<Gameplay::ProjectileSettings>("turretProjectile");
  const Gameplay::ProjectileSettings projectileDefault;
  EXPECT_EQ(projectile.speed, projectileDefault.speed);
  EXPECT_EQ(projectile.lifetime, projectileDefault.lifetime);
  EXPECT_EQ(projectile.groundLevel, projectileDefault.groundLevel);
  EXPECT_EQ(projectile.velocityDamping, projectileDefault.velocityDamping);
  // A default MapData equals the first listed size, so reordering the sizes in the cave file
  // breaks this as surely as changing them.
  const auto& firstSize = *assets.All<Gameplay::Data::MapData>().front();
  EXPECT_EQ(firstSize.width, Gameplay::Data::MapData{}.width);
  EXPECT_EQ(firstSize.height, Gameplay::Data::MapData{}.height);
}

// One out-of-range value per numeric field of every family: the error names the file, the
// field, the value and the bounds.
TEST_F(ConfigAssetsTest, EveryNumericFieldIsBounded) {
  // A row is one bad value and the full message it must produce. RawValue comes last with a
  // default, so that rows whose value can be built as JSON leave it out.
  struct Case {
    std::string Family, Pointer;
    Json Value;
    std::string Message; // after "<dir>/"
    std::string RawValue = "";
  };
  // 200 levels stay under the reader's limit of 256, so this value is parsed and reaches the check
  // of the field, which rejects it as not a whole number. Its message quotes the first 60 brackets
  // and then an ellipsis.
  const std::string nested = std::string(200, '[') + std::string(200, ']');
  // 100,000 levels are far past the limit of 256, so the error names the file and no field. The
  // text is pasted in raw because building or dumping such a value as JSON would itself go that
  // deep.
  const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
  // Many values sit just past a bound, such as 101 against a maximum of 100 or -1 against a
  // minimum of 0, so a bound that drifts by one is noticed. The literal's type shows in the
  // message: 1e6 is a double and prints as 1000000.0, while 100000000 is an integer and prints
  // plainly. Pairs written [min, max) exclude their upper end, so a maximum of 1000 is allowed and
  // 1001 is not. When a limit changes in the loader, its row here changes too.
  const Case cases[] = {
      {"gameplay", "/HeroDrag", 101, "gameplay.json: field 'HeroDrag' has value 101, expected between 0 and 100"},
      {"powerups", "/powerUps/0/cooldown", 601,
       "powerups.json: field 'powerUps[0].cooldown' has value 601, expected between 0 and 600"},
      {"powerups", "/powerUps/1/quantity", 0,
       "powerups.json: field 'powerUps[1].quantity' has value 0, expected between 1 and 99"},
      {"powerups", "/refill", "Twice",
       "powerups.json: field 'refill' has value \"Twice\", expected one of \"None\", \"Cap\", \"Overflow\""},
      {"powerups", "/powerUps/2/icon", "laser",
       "powerups.json: field 'powerUps[2].icon' has value \"laser\", expected one of the game's icons"},
      {"powerups", "/powerUps/0/title", "",
       "powerups.json: field 'powerUps[0].title' has value \"\", expected a title of 1 to 16 bytes"},
      {"gameplay", "/TileRepulsionForce", -1,
       "gameplay.json: field 'TileRepulsionForce' has value -1, expected between 0 and 1000"},
      {"gameplay", "/PickUpSpawnImpulseForce", 1000,
       "gameplay.json: field 'PickUpSpawnImpulseForce' has value 1000, expected between 0 and 100"},
      {"gameplay", "/PickUpSpawnTorque", -101,
       "gameplay.json: field 'PickUpSpawnTorque' has value -101, expected between -100 and 100"},
      {"gameplay", "/PickUpDetectionRadius", 21,
       "gameplay.json: field 'PickUpDetectionRadius' has value 21, expected between 0 and 20"},
      {"gameplay", "/PickUpDistanceThreshold", 51,
       "gameplay.json: field 'PickUpDistanceThreshold' has value 51, expected between 0 and 50"},
      {"gameplay", "/ActionCameraSensitivity", 1001,
       "gameplay.json: field 'ActionCameraSensitivity' has value 1001, expected between 0 and 1000"},
      {"gameplay", "/TileHpMultiplier", 1e6,
       "gameplay.json: field 'TileHpMultiplier' has value 1000000.0, expected between 0 and 1000"},
      {"cave", "/mapSizes/0/width", 401,
       "cave.json: field 'mapSizes[0].width' has value 401, expected between 4 and 400"},
      {"cave", "/mapSizes/2/height", 3,
       "cave.json: field 'mapSizes[2].height' has value 3, expected between 4 and 2000"},
      {"cave", "/generator/verticalWalkCount", 2147483647,
       "cave.json: field 'generator.verticalWalkCount' has value 2147483647, expected between 0 and 1000"},
      {"cave", "/generator/centerWalkCount", 100000000,
       "cave.json: field 'generator.centerWalkCount' has value 100000000, expected between 0 and 1000"},
      {"cave", "/generator/topWalkCount", -1,
       "cave.json: field 'generator.topWalkCount' has value -1, expected between 0 and 1000"},
      {"cave", "/generator/roomSize", Json::array({10, 1001}),
       "cave.json: field 'generator.roomSize' has value [10,1001], expected [min, max) with 0 <= min < max <= 1000"},
      {"cave", "/generator/tileResourceChunksPerRoom", Json::array({-1, 2}),
       "cave.json: field 'generator.tileResourceChunksPerRoom' has value [-1,2], expected [min, max) with 0 <= min < "
       "max <= 100"},
      {"cave", "/generator/tileResourcesPerChunk", Json::array({0, 2147483647}),
       "cave.json: field 'generator.tileResourcesPerChunk' has value [0,2147483647], expected [min, max) with 0 <= "
       "min < max <= 8"},
      {"cave", "/generation/1/startDepth", 20001,
       "cave.json: field 'generation[1].startDepth' has value 20001, expected between 0 and 20000"},
      {"cave", "/generation/0/loot/0/weight", 1000001,
       "cave.json: field 'generation[0].loot[0].weight' has value 1000001, expected between 0 and 1000000"},
      {"cave", "/generation/0/loot/0/quantity", -1,
       "cave.json: field 'generation[0].loot[0].quantity' has value -1, expected between 0 and 1000"},
      {"cave", "/quantities/0/startQuantity", 1e9,
       "cave.json: field 'quantities[0].startQuantity' has value 1000000000.0, expected between 0 and 100"},
      {"cave", "/quantities/1/maxExtraPerDepth/BaseValue", -1001,
       "cave.json: field 'quantities[1].maxExtraPerDepth.BaseValue' has value -1001, expected between -1000 and 1000"},
      {"cave", "/quantities/2/maxExtraPerDepth/Coeff", 11,
       "cave.json: field 'quantities[2].maxExtraPerDepth.Coeff' has value 11, expected between 0 and 10"},
      {"tiles", "/startHp", 0, "tiles.json: field 'startHp' has value 0, expected between 0.01 and 100000"},
      {"tiles", "/visibleAreaWidth", 200,
       "tiles.json: field 'visibleAreaWidth' has value 200, expected between 0 and 199"},
      {"tiles", "/visibleAreaHeight", -1,
       "tiles.json: field 'visibleAreaHeight' has value -1, expected between 0 and 199"},
      {"tiles", "/drill/distance", 6, "tiles.json: field 'drill.distance' has value 6, expected between 0 and 5"},
      {"hero", "/BaseMovementForce", 1001,
       "hero.json: field 'BaseMovementForce' has value 1001, expected between 0 and 1000"},
      {"hero", "/BaseMass", 1001, "hero.json: field 'BaseMass' has value 1001, expected between 0.01 and 1000"},
      {"hero", "/baseStats/0/value", -1,
       "hero.json: field 'baseStats[0].value' has value -1, expected between 0 and 10000"},
      {"hero", "/jetpack/idlePitch", 4, "hero.json: field 'jetpack.idlePitch' has value 4, expected between 0 and 3"},
      {"hero", "/jetpack/idleVolume", 2, "hero.json: field 'jetpack.idleVolume' has value 2, expected between 0 and 1"},
      {"hero", "/jetpack/maxMovePitch", -1,
       "hero.json: field 'jetpack.maxMovePitch' has value -1, expected between 0 and 3"},
      {"hero", "/jetpack/pitchChangeSpeed", 101,
       "hero.json: field 'jetpack.pitchChangeSpeed' has value 101, expected between 0 and 100"},
      {"hero", "/jetpack/maxVelocity", 101,
       "hero.json: field 'jetpack.maxVelocity' has value 101, expected between 0.01 and 100"},
      {"hero", "/jetpack/maxVolume", 1.5,
       "hero.json: field 'jetpack.maxVolume' has value 1.5, expected between 0 and 1"},
      {"hero", "/upgrades/0/startValue", -1,
       "hero.json: field 'upgrades[0].startValue' has value -1, expected between 0 and 10000"},
      {"hero", "/upgrades/1/maxLevel", -2,
       "hero.json: field 'upgrades[1].maxLevel' has value -2, expected between -1 and 1000"},
      {"hero", "/upgrades/2/progressions/0/value", 1001,
       "hero.json: field 'upgrades[2].progressions[0].value' has value 1001, expected between -1000 and 1000"},
      {"hero", "/upgrades/3/progressions/1/costs/0/quantity", -1,
       "hero.json: field 'upgrades[3].progressions[1].costs[0].quantity' has value -1, expected between 0 and "
       "1000000"},
      {"camp", "/baseStats/1/value", 10001,
       "camp.json: field 'baseStats[1].value' has value 10001, expected between 0 and 10000"},
      {"camp", "/upgrades/3/startValue", 1e5,
       "camp.json: field 'upgrades[3].startValue' has value 100000.0, expected between 0 and 10000"},
      {"camp", "/repair/cost", -1, "camp.json: field 'repair.cost' has value -1, expected between 0 and 1000000"},
      {"camp", "/repair/value", 0, "camp.json: field 'repair.value' has value 0, expected between 0.01 and 1000000"},
      {"camp", "/upgrades/0/progressions/4/costs/1/quantity", 2e6,
       "camp.json: field 'upgrades[0].progressions[4].costs[1].quantity' has value 2000000.0, expected between 0 "
       "and 1000000"},
      {"pickups", "/rope/springStrength", 1001,
       "pickups.json: field 'rope.springStrength' has value 1001, expected between 0 and 1000"},
      {"pickups", "/rope/damper", 101, "pickups.json: field 'rope.damper' has value 101, expected between 0 and 100"},
      {"pickups", "/rope/anchor", Json::array({0, 11, 0}),
       "pickups.json: field 'rope.anchor' has value [0,11,0], expected [x, y, z], each between -10 and 10"},
      {"pickups", "/body/mass", 101, "pickups.json: field 'body.mass' has value 101, expected between 0.01 and 100"},
      {"pickups", "/body/drag", 101, "pickups.json: field 'body.drag' has value 101, expected between 0 and 100"},
      {"pickups", "/kinds/0/mass", 101,
       "pickups.json: field 'kinds[0].mass' has value 101, expected between 0 and 100"},
      {"weapons", "/turret/fireRate", 0,
       "weapons.json: field 'turret.fireRate' has value 0, expected between 0.01 and 60"},
      {"weapons", "/turret/magazineSize", 0,
       "weapons.json: field 'turret.magazineSize' has value 0, expected between 1 and 10000"},
      {"weapons", "/turret/reloadTime", -1,
       "weapons.json: field 'turret.reloadTime' has value -1, expected between 0 and 60"},
      {"weapons", "/turretProjectile/speed", 1001,
       "weapons.json: field 'turretProjectile.speed' has value 1001, expected between 0 and 1000"},
      {"weapons", "/turretProjectile/lifetime", -1,
       "weapons.json: field 'turretProjectile.lifetime' has value -1, expected between 0 and 600"},
      {"weapons", "/turretProjectile/groundLevel", 1e6,
       "weapons.json: field 'turretProjectile.groundLevel' has value 1000000.0, expected between -100000 and 100000"},
      {"weapons", "/turretProjectile/velocityDamping", 101,
       "weapons.json: field 'turretProjectile.velocityDamping' has value 101, expected between 0 and 100"},
      {"enemies", "/kinds/0/baseHp", 0,
       "enemies.json: field 'kinds[0].baseHp' has value 0, expected between 0.01 and 100000"},
      {"enemies", "/kinds/1/baseAttackPower", -1,
       "enemies.json: field 'kinds[1].baseAttackPower' has value -1, expected between 0 and 100000"},
      {"enemies", "/kinds/2/speed", 101,
       "enemies.json: field 'kinds[2].speed' has value 101, expected between 0 and 100"},
      {"enemies", "/kinds/0/hitCooldownDuration", 61,
       "enemies.json: field 'kinds[0].hitCooldownDuration' has value 61, expected between 0 and 60"},
      {"enemies", "/kinds/2/attackInterval", -1,
       "enemies.json: field 'kinds[2].attackInterval' has value -1, expected between 0 and 60"},
      // A negative delay would let a shooter fire without a frame between its shots.
      {"enemies", "/kinds/1/delayBeforeMove", -1,
       "enemies.json: field 'kinds[1].delayBeforeMove' has value -1, expected between 0 and 60"},
      {"enemies", "/kinds/1/delayBeforeAttack", 61,
       "enemies.json: field 'kinds[1].delayBeforeAttack' has value 61, expected between 0 and 60"},
      {"enemies", "/projectile/lifetime", -1,
       "enemies.json: field 'projectile.lifetime' has value -1, expected between 0 and 600"},
      {"waves", "/waveInterval", 3601, "waves.json: field 'waveInterval' has value 3601, expected between 0 and 3600"},
      {"waves", "/waveStartDelay", -1, "waves.json: field 'waveStartDelay' has value -1, expected between 0 and 600"},
      {"waves", "/waveWarningTime", 3601,
       "waves.json: field 'waveWarningTime' has value 3601, expected between 0 and 3600"},
      {"waves", "/enemyCount/BaseValue", 1001,
       "waves.json: field 'enemyCount.BaseValue' has value 1001, expected between 0 and 1000"},
      {"waves", "/enemyCount/Coeff", -0.5,
       "waves.json: field 'enemyCount.Coeff' has value -0.5, expected between 0 and 10"},
      {"waves", "/waves/0/minIntervalTime", -1,
       "waves.json: field 'waves[0].minIntervalTime' has value -1, expected between 0 and 600"},
      {"waves", "/waves/1/maxIntervalTime", 601,
       "waves.json: field 'waves[1].maxIntervalTime' has value 601, expected between 0 and 600"},
      {"waves", "/waves/2/enemyTable/0/weight", 1000001,
       "waves.json: field 'waves[2].enemyTable[0].weight' has value 1000001, expected between 0 and 1000000"},
      {"chapters", "/baseEnemyHpMultiplier", 101,
       "chapters.json: field 'baseEnemyHpMultiplier' has value 101, expected between 0 and 100"},
      {"chapters", "/baseEnemyAttackPowerMultiplier", -1,
       "chapters.json: field 'baseEnemyAttackPowerMultiplier' has value -1, expected between 0 and 100"},
      {"chapters", "/chapters/2/rewards/0/quantity", -1,
       "chapters.json: field 'chapters[2].rewards[0].quantity' has value -1, expected between 0 and 1000000"},
      {"chapters", "/chapters/0/sprite", "dragon",
       "chapters.json: field 'chapters[0].sprite' has value \"dragon\", expected one of the game's icons"},
      {"objectives", "/objectives/0/minNormalizedDepth", -0.1,
       "objectives.json: field 'objectives[0].minNormalizedDepth' has value -0.1, expected between 0 and 1"},
      {"objectives", "/objectives/0/maximumNormalizedDepth", 1.5,
       "objectives.json: field 'objectives[0].maximumNormalizedDepth' has value 1.5, expected between 0 and 1"},
      {"objectives", "/objectives/0/quantity", 51,
       "objectives.json: field 'objectives[0].quantity' has value 51, expected between 0 and 50"},
      {"objectives", "/objectives/0/multiplier", 0,
       "objectives.json: field 'objectives[0].multiplier' has value 0, expected between 0.01 and 10000"},
      {"objectives", "/objectives/1/depth", 0,
       "objectives.json: field 'objectives[1].depth' has value 0, expected between 1 and 10000"},
      {"objectives", "/objectives/2/quantity", 0,
       "objectives.json: field 'objectives[2].quantity' has value 0, expected between 1 and 500"},
      {"objectives", "/objectives/2/minNormalizedDepth", 2,
       "objectives.json: field 'objectives[2].minNormalizedDepth' has value 2, expected between 0 and 1"},
      {"objectives", "/objectives/3/normalizedCount", 1.01,
       "objectives.json: field 'objectives[3].normalizedCount' has value 1.01, expected between 0 and 1"},
      {"objectives", "/objectives/4/time", 0,
       "objectives.json: field 'objectives[4].time' has value 0, expected between 0.1 and 600"},
      {"objectives", "/objectives/5/waveCount", 0,
       "objectives.json: field 'objectives[5].waveCount' has value 0, expected between 1 and 1000"},
      // A deeply nested value is shown cut, not dumped whole; one nested 100,000 deep is
      // refused as the file is read, before it can exhaust the stack.
      {"cave", "/generator/verticalWalkCount", nullptr,
       "cave.json: field 'generator.verticalWalkCount' has value " + std::string(60, '[') +
           "…, expected a whole number",
       nested},
      {"cave", "/generator/verticalWalkCount", nullptr, "cave.json: nested more than 256 levels deep", tooDeep},
  };
  // One value is wrong at a time. The file is restored after each row, since the loader reports a
  // single error and a leftover one could hide the next.
  for (const Case& c : cases) {
    Replace(c.Family, c.Pointer, c.Value, c.RawValue);
    const std::string message = ErrorOfLoad();
    // Joining the path with the message is a way of writing the folder, a slash and the text. The
    // generic form keeps forward slashes, which the expected text needs.
    const std::string expected = (_dir / c.Message).generic_string();
    EXPECT_EQ(message, expected) << c.Family << c.Pointer;
    Restore(c.Family);
  }
  // The copy loads again once the rows are done. This shows that the errors came from the replaced
  // values and not from the shipped files or the copying.
  EXPECT_EQ(ErrorOfLoad(), "no error");
}

// A name that refers to another asset, or to a template, and matches none: the error names the
// file, the field and the name.
TEST_F(ConfigAssetsTest, UnknownNamesNameFileFieldAndName) {
  // Name is both the value written into the file and the name the message has to quote.
  struct Case {
    std::string Family, Pointer, Name, Message; // Message after "<dir>/"
  };
  // These errors have a shape of their own: file, field path, then what kind of thing was not
  // found. Some rows use a name that exists elsewhere or in another spelling: 'copper' is refused
  // as a tile resource although the deposit kind is called 'Copper', so names are matched by case
  // and within their own kind.
  const Case cases[] = {
      {"pickups", "/kinds/2/template", "foo", "pickups.json: kinds[2].template: no pick-up template named 'foo'"},
      {"pickups", "/payout/1/pickUp", "Nugget", "pickups.json: payout[1].pickUp: no pick-up kind named 'Nugget'"},
      {"pickups", "/payout/0/currency", "diamond", "pickups.json: payout[0].currency: no currency named 'diamond'"},
      {"pickups", "/payout/4/powerUp", "Laser", "pickups.json: payout[4].powerUp: no power-up named 'Laser'"},
      {"powerups", "/powerUps/1/template", "LaserPowerUp",
       "powerups.json: powerUps[1].template: no power-up template named 'LaserPowerUp'"},
      {"cave", "/tileResources/3/pickUp", "GoldDust",
       "cave.json: tileResources[3].pickUp: no pick-up kind named 'GoldDust'"},
      {"cave", "/generation/1/loot/2/resource", "Tin",
       "cave.json: generation[1].loot[2].resource: no tile resource named 'Tin'"},
      {"cave", "/quantities/0/resource", "copper",
       "cave.json: quantities[0].resource: no tile resource named 'copper'"},
      {"tiles", "/tiles/1", "MarbleTile", "tiles.json: tiles[1]: no tile template named 'MarbleTile'"},
      {"hero", "/baseStats/0/stat", "Luck", "hero.json: baseStats[0].stat: no stat named 'Luck'"},
      {"hero", "/upgrades/1/stat", "Luck", "hero.json: upgrades[1].stat: no stat named 'Luck'"},
      {"hero", "/upgrades/0/progressions/1/costs/1/currency", "tin",
       "hero.json: upgrades[0].progressions[1].costs[1].currency: no currency named 'tin'"},
      {"camp", "/baseStats/0/stat", "Armour", "camp.json: baseStats[0].stat: no stat named 'Armour'"},
      {"camp", "/upgrades/2/stat", "Shield", "camp.json: upgrades[2].stat: no stat named 'Shield'"},
      {"camp", "/repair/currency", "wood", "camp.json: repair.currency: no currency named 'wood'"},
      {"camp", "/upgrades/3/progressions/0/costs/0/currency", "coins",
       "camp.json: upgrades[3].progressions[0].costs[0].currency: no currency named 'coins'"},
      {"enemies", "/kinds/1/template", "DragonEnemy",
       "enemies.json: kinds[1].template: no enemy template named 'DragonEnemy'"},
      {"enemies", "/kinds/0/spawnArea", "Moon", "enemies.json: kinds[0].spawnArea: no spawn area type named 'Moon'"},
      {"waves", "/waves/1/enemyTable/1/enemy", "Goblin",
       "waves.json: waves[1].enemyTable[1].enemy: no enemy kind named 'Goblin'"},
      {"chapters", "/chapters/3/rewards/0/currency", "gems",
       "chapters.json: chapters[3].rewards[0].currency: no currency named 'gems'"},
      {"objectives", "/objectives/0/stat", "Luck", "objectives.json: objectives[0].stat: no stat named 'Luck'"},
      {"objectives", "/objectives/1/mapData", "9", "objectives.json: objectives[1].mapData: no map size named '9'"},
      {"objectives", "/objectives/2/tileResource", "Mithril",
       "objectives.json: objectives[2].tileResource: no tile resource named 'Mithril'"},
  };
  for (const Case& c : cases) {
    // The plain string turns into a JSON string here. No row needs a raw value, since the names
    // are well-formed text that fails when it is looked up.
    Replace(c.Family, c.Pointer, c.Name);
    EXPECT_EQ(ErrorOfLoad(), (_dir / c.Message).generic_string()) << c.Family << c.Pointer;
    Restore(c.Family);
  }
  EXPECT_EQ(ErrorOfLoad(), "no error");
}

// A chapter's run looks its objective up by its place in the objective list, and the run start
// needs a chapter to play: both must exist.
TEST_F(ConfigAssetsTest, ChaptersNameObjectivesThatExist) {
  const std::string file = (_dir / "chapters.json").generic_string() + ": ";
  // An empty list is legal JSON, so it takes a rule of its own to refuse it. No Restore is needed
  // before the next Replace, which starts again from the shipped text and so brings the chapters
  // back.
  Replace("chapters", "/chapters", Json::array());
  EXPECT_EQ(ErrorOfLoad(), file + "field 'chapters' has value [], expected a list of 1 to 1000 chapters");
  // The count is read from the file, so adding an objective does not break this test. The cast in
  // the loop below gives both list entries the same type.
  const size_t count = Json::parse(std::ifstream(_dir / "objectives.json"))["objectives"].size();
  // Tries the two nearest indices outside the list. If six objectives were listed, 6 and -1 would
  // be refused and 0 to 5 accepted, so an off-by-one in the range check shows up.
  for (const int index : {int(count), -1}) {
    Replace("chapters", "/chapters/3/objective", index);
    EXPECT_EQ(ErrorOfLoad(), file + fmt::format("field 'chapters[3].objective' has value {}, expected an index into "
                                                "the {} objectives of objectives.json (0 to {})",
                                                index, count, count - 1));
  }
  // Only the chapters were changed; the objectives were just read, so one Restore makes the copy
  // whole again.
  Restore("chapters");
  EXPECT_EQ(ErrorOfLoad(), "no error");
}

// The shipped catalogue: eight chapters or more, each tougher and better paid than the one before.
TEST(ShippedChaptersTest, DifficultyAndRewardsRiseChapterByChapter) {
  // Reads the shipped catalogue, so this guards the tuning and not the loader: an edit to
  // chapters.json that flattens the difficulty or the pay fails here.
  Content::LoadConfigAssets(Content::ConfigDirectory());
  const auto& config = Content::ConfigAssets().Get<Home::ChapterConfigData>("chapters");
  ASSERT_GE(config.Chapters().size(), 8u);
  // The last chapter has to be more than twice as hard in both health and attack. Without this, a
  // catalogue whose multipliers all stayed at 1 would satisfy the comparisons in the loop.
  EXPECT_GT(config.EnemyHpMultiplier(config.LastChapterIndex()), 2.0f);
  EXPECT_GT(config.EnemyAttackPowerMultiplier(config.LastChapterIndex()), 2.0f);
  // Starting at zero makes the first chapter pay at least one coin.
  int lastCoins = 0;
  for (int i = 0; i <= config.LastChapterIndex(); ++i) {
    const Home::ChapterData& chapter = config.Chapters()[size_t(i)];
    // The first chapter has none before it to compare with. Equal multipliers are accepted from
    // one chapter to the next, while the coins below must strictly rise.
    if (i > 0) {
      EXPECT_GE(config.EnemyHpMultiplier(i), config.EnemyHpMultiplier(i - 1)) << chapter.Title;
      EXPECT_GE(config.EnemyAttackPowerMultiplier(i), config.EnemyAttackPowerMultiplier(i - 1)) << chapter.Title;
    }
    // Stops the test before the reward is indexed. A chapter with a second reward fails as well,
    // since the comparison below knows one amount per chapter.
    ASSERT_EQ(chapter.Rewards().size(), 1u) << chapter.Title;
    EXPECT_EQ(chapter.Rewards()[0].CurrencyData->Uid, "coin");
    EXPECT_GT(chapter.Rewards()[0].Quantity, lastCoins) << chapter.Title;
    lastCoins = chapter.Rewards()[0].Quantity;
  }
}

// A second enemy kind of a name would make references to it ambiguous, and a template serves
// one kind, whose tuning its behaviours take.
TEST_F(ConfigAssetsTest, EnemyKindsHaveNamesAndTemplatesOfTheirOwn) {
  // The name already belongs to an earlier kind in the list, and the error points at the later
  // one.
  Replace("enemies", "/kinds/2/name", "Walker");
  EXPECT_EQ(ErrorOfLoad(), (_dir / "enemies.json").generic_string() +
                               ": field 'kinds[2].name' has value \"Walker\", expected a name not used before");
  Restore("enemies");
  // The Replace starts from the shipped text, and the name is valid there again, so the clash of
  // templates is the one fault in the file. The template itself exists: this is a different error
  // from the one for an unknown template.
  Replace("enemies", "/kinds/3/template", "WalkerEnemy");
  EXPECT_EQ(ErrorOfLoad(), (_dir / "enemies.json").generic_string() +
                               ": field 'kinds[3].template' has value \"WalkerEnemy\", expected a template no other "
                               "kind uses");
}

// A wave draws its enemies with no fallback and pauses between two spawns for a drawn time:
// each wave names at least one enemy kind in every entry, and its pause bounds are in order.
TEST_F(ConfigAssetsTest, EveryWaveHasEnemiesAndAnOrderedPause) {
  // The file is the same in all rows, so the message leaves out its name and the loop adds it.
  struct Case {
    std::string Pointer;
    Json Value;
    std::string Message; // after "<dir>/waves.json: "
  };
  // The third row swaps a whole table entry for one that has a weight but no enemy, which is how a
  // missing field is tested. The last row leans on shipped tuning: 1.5 lies within the general
  // range of 0 to 600 but under the first wave's minimum pause of 2, so a change to that minimum
  // has to be carried over here.
  const Case cases[] = {
      {"/waves", Json::array(), "field 'waves' has value [], expected a list of at least one wave"},
      {"/waves/2/enemyTable", Json::array(),
       "field 'waves[2].enemyTable' has value [], expected a list of at least one enemy kind"},
      {"/waves/0/enemyTable/0", {{"weight", 1}}, "field 'waves[0].enemyTable[0].enemy' is missing, expected a string"},
      {"/waves/0/maxIntervalTime", 1.5,
       "field 'waves[0].maxIntervalTime' has value 1.5, expected at least minIntervalTime (2)"},
  };
  for (const Case& c : cases) {
    // Each row is refused by a rule about the shape of the list or about two fields together,
    // which the range checks on single numbers do not cover.
    Replace("waves", c.Pointer, c.Value);
    EXPECT_EQ(ErrorOfLoad(), (_dir / "waves.json").generic_string() + ": " + c.Message) << c.Pointer;
    Restore("waves");
  }
}

// Chapters name objectives and runs go by their place in the list, so each entry is of a known
// kind, names itself once, and a marked block is a tile no room uses.
TEST_F(ConfigAssetsTest, EveryObjectiveIsOfAKnownKindAndNamedOnce) {
  // As with the waves, the message starts after the file name because all the rows spoil the same
  // file.
  struct Case {
    std::string Pointer;
    Json Value;
    std::string Message; // after "<dir>/objectives.json: "
  };
  // The values are plausible ones that break a relation: a second objective named Depth, a tile
  // missing from the objectiveTiles in tiles.json, and a maximum depth of 0.01, which is inside 0
  // to 1 but below the shipped minimum of 0.05. The last message quotes that minimum, so retuning
  // it changes the expected text.
  const Case cases[] = {
      {"/objectives", Json::array(), "field 'objectives' has value [], expected a list of at least one objective"},
      {"/objectives/1/kind", "Dig",
       "field 'objectives[1].kind' has value \"Dig\", expected one of BreakTile, ReachDepth, TileCount, "
       "TileResource, Time and WaveCount"},
      {"/objectives/2/name", "Depth",
       "field 'objectives[2].name' has value \"Depth\", expected a name no other objective has"},
      {"/objectives/0/tileController", "SandstoneTile",
       "field 'objectives[0].tileController' has value \"SandstoneTile\", expected one of the objectiveTiles of "
       "tiles.json"},
      {"/objectives/0/maximumNormalizedDepth", 0.01,
       "field 'objectives[0].maximumNormalizedDepth' has value 0.01, expected at least minNormalizedDepth (0.05)"},
  };
  for (const Case& c : cases) {
    Replace("objectives", c.Pointer, c.Value);
    EXPECT_EQ(ErrorOfLoad(), (_dir / "objectives.json").generic_string() + ": " + c.Message) << c.Pointer;
    Restore("objectives");
  }
}

// A second deposit kind of a name would make references to it ambiguous.
TEST_F(ConfigAssetsTest, DepositKindNamesAreUnique) {
  // Iron is the name of an earlier deposit kind. Loot tables and quantity curves refer to deposit
  // kinds by name, so a second Iron would leave them with two candidates.
  Replace("cave", "/tileResources/2/name", "Iron");
  EXPECT_EQ(ErrorOfLoad(), (_dir / "cave.json").generic_string() +
                               ": field 'tileResources[2].name' has value \"Iron\", expected a name not used before");
}

// A curve that passes what a deposit may hold somewhere between room 1 and the deepest room
// the configured caves can reach is refused before any cave is made.
TEST_F(ConfigAssetsTest, DepositCurvesMustFitEveryReachableRoom) {
  // Tail is the end of the message, after the computed quantity. That number is left out of the
  // comparison except where it is inf, so the test does not depend on how a large float is
  // printed.
  struct Case {
    Json Curve;
    float StartQuantity;
    std::string Tail;
  };
  // The quantity in a room is startQuantity + BaseValue * Coeff^room. In the first row 1.2^9001
  // overflows to infinity. In the second, 2 + 1.001^9001 is about 8,077, far over 100, although
  // the curve looks flat in the first rooms. In the third, 1 - 5 * 0.9 = -3.5 is below zero in
  // room 1 while deep rooms come close to 1. The rows thus cover both ends of the range of rooms.
  const Case cases[] = {
      {{{"BaseValue", 1}, {"Coeff", 1.2}}, 2, "is inf at room 9001)"},
      {{{"BaseValue", 1}, {"Coeff", 1.001}}, 2, "at room 9001)"},
      {{{"BaseValue", -5}, {"Coeff", 0.9}}, 1, "at room 1)"},
  };
  for (const Case& c : cases) {
    Replace("cave", "/quantities/3/maxExtraPerDepth", c.Curve);
    // The second edit reads the copy, not the shipped file, because it must keep the curve that
    // Replace has just written.
    Json json = Json::parse(std::ifstream(_dir / "cave.json"));
    json["quantities"][3]["startQuantity"] = c.StartQuantity;
    std::ofstream(_dir / "cave.json") << json.dump(2);
    const std::string message = ErrorOfLoad();
    // The start of the message holds the curve as compact JSON and the limits of 0 to 100 units.
    // Room 9001 follows from the shipped cave sizes, so a change to those sizes changes this text
    // and the tails above.
    const std::string head = (_dir / "cave.json").generic_string() +
                             ": field 'quantities[3].maxExtraPerDepth' has value " + c.Curve.dump() +
                             ", expected a curve that keeps deposits between 0 and 100 units from room 1 to room 9001, "
                             "the deepest room these caves can reach (startQuantity + BaseValue * Coeff^room is ";
    // Searching backwards from position 0 can match nowhere but at the start, so this is a test
    // for a prefix. The loop has no Restore, since the Replace of the next row rewrites the whole
    // file.
    EXPECT_EQ(message.rfind(head, 0), 0u) << message;
    EXPECT_TRUE(message.ends_with(c.Tail)) << message;
  }
  // A gentle growth fits once the caves are small enough.
  Replace("cave", "/quantities/3/maxExtraPerDepth", {{"BaseValue", 1}, {"Coeff", 1.001}});
  // Replace has brought the shipped startQuantity back, so the curve is the one setting of this
  // deposit that differs. With a start of 2, for instance, 1.001^room would carry the sum past 100
  // only after about room 4,587, which a cave 120 tiles high does not reach.
  Json json = Json::parse(std::ifstream(_dir / "cave.json"));
  // One small size replaces the whole list, because the check goes by the deepest room among all
  // configured caves: a single tall one left in would still refuse the curve.
  json["mapSizes"] = Json::array({{{"width", 40}, {"height", 120}}});
  std::ofstream(_dir / "cave.json") << json.dump(2);
  // The objectives then all play the one cave size left.
  Json objectives = Json::parse(std::ifstream(_dir / "objectives.json"));
  // An objective that names a cave size no longer in the list would be refused for the unknown
  // name, and the curve would not be what is tested. Erasing a key that an objective lacks does
  // nothing, so the loop needs no check.
  for (Json& objective : objectives["objectives"]) objective.erase("mapData");
  std::ofstream(_dir / "objectives.json") << objectives.dump(2);
  EXPECT_EQ(ErrorOfLoad(), "no error");
}

// An upgrade's stat and its level limit must fit its provider: a stat the owner cannot store, a
// stat already set by a base value or another upgrade, a limit the table cannot reach, or a
// currency charged twice in one step.
TEST_F(ConfigAssetsTest, UpgradesMustFitTheirProvider) {
  // Two families share this table, so the message begins with the file name.
  struct Case {
    std::string Family, Pointer;
    Json Value;
    std::string Message; // after "<dir>/"
  };
  // These values pass the simpler checks first. AttackPower is a known stat, unlike the made-up
  // names tested earlier, but not one the hero has. A maxLevel of 7 is within the general -1 to
  // 1000, yet five progressions lead from level 1 to level 6 at most. Zero is refused as well,
  // because -1 is the value that means no limit. The 'gold' row repeats a currency that the same
  // step already charges.
  const Case cases[] = {
      {"hero", "/upgrades/0/stat", "AttackPower",
       "hero.json: field 'upgrades[0].stat' has value \"AttackPower\", expected a stat of the hero"},
      {"camp", "/baseStats/0/stat", "CarrySize",
       "camp.json: field 'baseStats[0].stat' has value \"CarrySize\", expected a stat of the camp"},
      {"hero", "/upgrades/1/stat", "DrillStrengthMultiplier",
       "hero.json: field 'upgrades[1].stat' has value \"DrillStrengthMultiplier\", expected a stat listed neither "
       "in baseStats nor by an earlier upgrade"},
      {"camp", "/upgrades/3/stat", "AttackPower",
       "camp.json: field 'upgrades[3].stat' has value \"AttackPower\", expected a stat listed neither in baseStats "
       "nor by an earlier upgrade"},
      {"hero", "/upgrades/2/maxLevel", 7,
       "hero.json: field 'upgrades[2].maxLevel' has value 7, expected -1 (no limit) or between 1 and 6 (one more "
       "than the progressions listed)"},
      {"camp", "/upgrades/0/maxLevel", 0,
       "camp.json: field 'upgrades[0].maxLevel' has value 0, expected -1 (no limit) or between 1 and 6 (one more "
       "than the progressions listed)"},
      {"hero", "/upgrades/3/progressions/1/costs/1/currency", "gold",
       "hero.json: field 'upgrades[3].progressions[1].costs[1].currency' has value \"gold\", expected a currency "
       "not listed before in this step"},
  };
  for (const Case& c : cases) {
    Replace(c.Family, c.Pointer, c.Value);
    // The whole text is compared, so it also checks that the error points at the later of two
    // clashing entries and not at the one that was there first.
    EXPECT_EQ(ErrorOfLoad(), (_dir / c.Message).generic_string()) << c.Family << c.Pointer;
    Restore(c.Family);
  }
  // Both files were spoilt in turn, and this load shows that both are whole again.
  EXPECT_EQ(ErrorOfLoad(), "no error");
}

// Two minutes of digging the first rooms bring about 35 pick-ups of the four ores: enough for
// the first level of any upgrade, since a first level asks for a handful of one ore.
TEST(ShippedUpgradesTest, FirstLevelsAreWithinTwoMinutesOfDigging) {
  Content::LoadConfigAssets(Content::ConfigDirectory());
  const auto& assets = Content::ConfigAssets();
  // Hero and camp are read through the provider interface they share, so one loop checks both.
  // Their order matters: the last two checks take index 0 for the hero and 1 for the camp.
  const Gameplay::Upgrades::IUpgradeProvider* providers[] = {&assets.Get<Gameplay::HeroData>("hero"),
                                                             &assets.Get<Gameplay::CampData>("camp")};
  for (const auto* provider : providers) {
    EXPECT_EQ(provider->Upgrades().size(), 4u);
    for (const Gameplay::Upgrades::UpgradeData& upgrade : provider->Upgrades()) {
      // The two ASSERTs guard the indexing after them: an upgrade without progressions, or a first
      // step without a cost, ends the test with the upgrade's title instead of reading past an
      // empty list.
      ASSERT_FALSE(upgrade.Progressions().empty()) << upgrade.Title;
      ASSERT_EQ(upgrade.Progressions()[0].Costs().size(), 1u) << upgrade.Title;
      // Ten pieces of one currency is the most a first level may cost. Against the roughly 35
      // pick-ups of two minutes, spread over four ores, that leaves a first purchase within reach.
      EXPECT_LE(upgrade.Progressions()[0].Costs()[0].Quantity, 10.0f) << upgrade.Title;
    }
  }
  // Addresses are compared, not contents: the type data found by name has to be the very object
  // the provider hands out. An equal copy would fail here.
  EXPECT_EQ(&assets.Get<Gameplay::Upgrades::UpgradeTypeData>("hero"), &providers[0]->UpgradeTypeData());
  EXPECT_EQ(&assets.Get<Gameplay::Upgrades::UpgradeTypeData>("camp"), &providers[1]->UpgradeTypeData());
}
