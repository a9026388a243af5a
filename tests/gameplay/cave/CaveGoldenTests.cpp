#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "lib/audio/AudioData.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/SampleCaveDeposits.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace Gameplay;

namespace {

// FNV-1a over every cell of the map's bounds, row by row: carved, tile type, hit-point
// override and deposit.
class CaveHash {
public:
  static uint64_t Of(const Map& map, const TileResourceMap& deposits) {
    CaveHash hash;
    const IntRect bounds = map.Bounds();
    for (int32_t v : {bounds.minX, bounds.minY, bounds.maxX, bounds.maxY}) hash.Add(v);
    for (IntVec2 cell : bounds) {
      TileInfo info;
      TileResourceInfo deposit{-1, 0};
      map.TryGet(cell, info);
      deposits.TryGet(cell, deposit);
      hash.Add(info.CanWalk ? 1 : 0);
      hash.Add(info.TileType);
      hash.Add(info.HpOverride ? static_cast<int32_t>(*info.HpOverride * 1000.0f) : -1);
      hash.Add(deposit.ResourceIndex);
      hash.Add(deposit.Quantity);
    }
    return hash._value;
  }

private:
  void Add(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      _value = (_value ^ ((static_cast<uint32_t>(value) >> shift) & 0xFFu)) * 0x100000001B3ull;
  }

  uint64_t _value = 0xCBF29CE484222325ull;
};

struct Golden {
  int32_t Width, Height;
  uint64_t Seed;
  uint64_t Hash;
};

// A cave's seed names it for good: these caves must come out of any build on any standard
// library. A change here is a change of every seeded cave (bug reports, benchmarks): make it
// only on purpose, and say so.
const Golden Caves[] = {
    {40, 120, 1, 0x713FC39B2F3914F0ull},  {40, 120, 2, 0xE253F76C5C254A2Bull},  {40, 120, 3, 0x87ED0A1560376D6Aull},
    {100, 400, 1, 0x04C9716BD9ABCB3Cull}, {100, 400, 2, 0xE28E3CAE6DD87292ull}, {100, 400, 3, 0xF3E4D3A225FFBF06ull},
};

class CaveGoldenTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    generator = Engine::GameObject::Create("Cave")->AddComponent<CaveGenerator>();
    sampleDeposits.ApplyTo(*generator);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  uint64_t Generate(const Golden& cave) {
    Map map;
    RoomMap rooms;
    TileResourceMap deposits;
    generator->SetMaps(map, deposits, rooms);
    generator->Generate({cave.Width, cave.Height, {{0, -1}}, cave.Seed});
    return CaveHash::Of(map, deposits);
  }

  TestSupport::SampleCaveDeposits sampleDeposits;
  CaveGenerator* generator = nullptr;
};

} // namespace

TEST_F(CaveGoldenTest, FixedSeedsGiveTheStoredCaves) {
  for (const Golden& cave : Caves) {
    // The engine's streams are no input: drawing from them or reseeding changes nothing.
    Engine::Random::Seed(cave.Seed + 100);
    for (int i = 0; i < 50; ++i) Engine::Random::Looks().Next();
    const uint64_t hash = Generate(cave);
    EXPECT_EQ(hash, cave.Hash) << cave.Width << "x" << cave.Height << " seed " << cave.Seed << ": 0x" << std::hex
                               << std::uppercase << hash;
  }
}

// The whole game with --seed 1: the second run's cave is the same however many sounds, at
// whatever pitch range, the first run played.
TEST(CaveSeedTest, SoundsPlayedBeforeARunDoNotChangeItsCave) {
  struct Variant {
    int Sounds;
    bool RandomizePitch;
    float MaxPitch;
  };
  auto secondCave = [](const Variant& v) {
    TestSupport::HeadlessGame game("cave-seed", 1);
    game.Load("GameplayScene");
    Kiv::Audio::AudioData sound{"blip"};
    sound.SetClips({Engine::AudioClip::FromSamples("blip", std::vector<float>(20, 0.25f), 100)});
    sound.RandomizeVolume = v.RandomizePitch;
    sound.MaxVolume = 0.5f;
    sound.RandomizePitch = v.RandomizePitch;
    sound.Pitch = 0.8f;
    sound.MaxPitch = v.MaxPitch;
    for (int i = 0; i < v.Sounds; ++i) sound.Play();
    game.Frames(30);
    game.Load("GameplayScene");
    return CaveHash::Of(*game.Injector().Get<Map>(), *game.Injector().Get<TileResourceMap>());
  };
  const uint64_t quiet = secondCave({0, false, 1.0f});
  EXPECT_EQ(secondCave({40, true, 1.2f}), quiet);
  EXPECT_EQ(secondCave({40, true, 2.0f}), quiet);
  EXPECT_EQ(secondCave({7, false, 1.0f}), quiet);
}
