/*
 * Checks the layer names and the collision matrix, which are global state and so go back to their
 * defaults before and after each test.
 */
#include "engine/physics/Layers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;

namespace {

class LayerTest : public ::testing::Test {
protected:
  void SetUp() override { Layers::ResetToDefaults(); }
  void TearDown() override { Layers::ResetToDefaults(); }
};

// Plain lookups answer bad input with a neutral value: -1 for an unknown name, an empty name for
// layer 40, and no bit outside 0 to 31.
TEST_F(LayerTest, NamesMapBothWaysAndBuildMasks) {
  Layers::SetName(9, "Tile");
  Layers::SetName(10, "PickUp");
  EXPECT_EQ(Layers::NameToLayer("Tile"), 9);
  EXPECT_EQ(Layers::LayerToName(10), "PickUp");
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(40), "");
  EXPECT_EQ(Layers::GetMask("Tile", "PickUp"), (1u << 9) | (1u << 10));
  EXPECT_EQ(Layers::GetMask(), 0u);
  EXPECT_EQ(Layers::Bit(31), 1u << 31);
  EXPECT_EQ(Layers::Bit(32), 0u);
  EXPECT_EQ(Layers::Bit(-1), 0u);
}

TEST_F(LayerTest, BadNamesAndIndicesAreErrors) {
  Layers::SetName(9, "Tile");
  // GetMask is stricter than NameToLayer: an unknown name throws, so a misspelt one cannot quietly
  // shrink a mask.
  EXPECT_THROW(Layers::GetMask("Tile", "Tiles"), std::invalid_argument);
  // A name belongs to one layer, and layer 9 already has this one.
  EXPECT_THROW(Layers::SetName(11, "Tile"), std::invalid_argument);
  EXPECT_THROW(Layers::SetName(32, "Far"), std::out_of_range);
  EXPECT_THROW(Layers::SetCollides(-1, 0, false), std::out_of_range);
  EXPECT_NO_THROW(Layers::SetName(9, "Tile")); // renaming a layer to its own name
}

TEST_F(LayerTest, CollisionMatrixIsSymmetric) {
  EXPECT_TRUE(Layers::Collides(3, 4));
  const uint64_t version = Layers::MatrixVersion();
  Layers::SetCollides(3, 4, false);
  EXPECT_FALSE(Layers::Collides(4, 3));
  EXPECT_TRUE(Layers::Collides(3, 3));
  EXPECT_EQ(Layers::CollisionMask(3) & (1u << 4), 0u);
  // The version grows with a change, which lets code holding a copied mask notice that it is
  // stale.
  EXPECT_GT(Layers::MatrixVersion(), version);
  Layers::SetCollides(4, 3, true);
  EXPECT_TRUE(Layers::Collides(3, 4));
  EXPECT_FALSE(Layers::Collides(3, 40));
}

} // namespace
