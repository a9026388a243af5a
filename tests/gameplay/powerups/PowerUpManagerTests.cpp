/*
 * Follows power-ups through the manager from grant to last charge: creating the instance,
 * refilling it by the configured rule, using it, cooling down and removing it. Events are checked
 * as an ordered list of texts, and time advances in frames of 0.1 s, so cooldowns can be counted
 * in frames. Objects that are removed go away at a frame, which is why some tests run one before
 * they look.
 */
#include "engine/core/Log.h"
#include "tests/gameplay/powerups/PowerUpFixture.h"

#include <stdexcept>
#include <vector>

namespace {

using Gameplay::PowerUps::PowerUpData;
using Gameplay::PowerUps::PowerUpRefillType;
using PowerUpTests::PowerUpTest;

// The subscriptions hold this object's address, so it must not be copied or moved. It sees only
// what happens after its creation, and uses are not among its events.
struct Recorder {
  std::vector<std::string> events;
  explicit Recorder(Gameplay::PowerUps::PowerUpManager& m) {
    m.OnPowerUpAdded.Subscribe([this](const PowerUpData& d) { events.push_back("added " + d.Name()); });
    m.OnPowerUpQuantityChanged.Subscribe([this](const PowerUpData& d) { events.push_back("quantity " + d.Name()); });
    m.OnPowerUpRemoved.Subscribe([this](const PowerUpData& d) { events.push_back("removed " + d.Name()); });
  }
};

TEST_F(PowerUpTest, AGrantCreatesTheInstanceUnderTheHeroWithTheGrantsCharges) {
  Recorder recorder(*manager);
  EXPECT_FALSE(manager->HasAnyPowerUp());
  manager->Add(*bomb);
  ASSERT_TRUE(manager->HasPowerUp(*bomb));
  EXPECT_FALSE(manager->HasPowerUp(*scanner));
  EXPECT_TRUE(manager->HasAnyPowerUp());
  auto& instance = manager->GetPowerUpController(*bomb);
  EXPECT_EQ(instance.Quantity(), 3);
  EXPECT_EQ(instance.Data(), bomb);
  EXPECT_TRUE(instance.GetTransform().IsChildOf(&heroObject->GetTransform()));
  // The power-up is announced before its charges, so a listener can set up its entry first.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"added Bomb", "quantity Bomb"}));
  EXPECT_THROW(manager->GetPowerUpController(*scanner), std::out_of_range);
}

// Bomb grants 3 charges; each row sets the charges left before a second grant.
TEST_F(PowerUpTest, ARepeatedGrantFollowsTheRefillRule) {
  struct Case {
    PowerUpRefillType rule;
    int32_t before;
    int32_t after;
  };
  // None leaves the 1 charge alone. Cap sets the count to the grant's 3, from below or from above.
  // Overflow adds: 1 + 3 = 4 and 5 + 3 = 8.
  for (const Case c :
       {Case{PowerUpRefillType::None, 1, 1}, Case{PowerUpRefillType::Cap, 1, 3}, Case{PowerUpRefillType::Cap, 5, 3},
        Case{PowerUpRefillType::Overflow, 1, 4}, Case{PowerUpRefillType::Overflow, 5, 8}}) {
    config.powerUpRefillType = c.rule;
    manager->Add(*bomb);
    auto& instance = manager->GetPowerUpController(*bomb);
    // ChangeQuantity takes a difference; in the first row it is 1 - 3 = -2.
    instance.ChangeQuantity(c.before - instance.Quantity());
    manager->Add(*bomb);
    // No frame runs in this loop, so the uses that empty the instance fall within its cooldown.
    // The manager spends charges regardless; locking during a cooldown is left to the button.
    EXPECT_EQ(Charges(*bomb), c.after) << static_cast<int>(c.rule) << " from " << c.before;
    // Used up, so the next row starts from a fresh instance.
    while (manager->HasPowerUp(*bomb)) manager->Use(*bomb);
  }
}

TEST_F(PowerUpTest, UnderNoneAUsedUpPowerUpComesBackFreshAndAnUnknownRuleFails) {
  config.powerUpRefillType = PowerUpRefillType::None;
  manager->Add(*scanner);
  // The handle turns false once its object is destroyed, where a plain pointer could not tell.
  Engine::Handle<Gameplay::PowerUps::PowerUpController> first(&manager->GetPowerUpController(*scanner));
  manager->Use(*scanner);
  EXPECT_FALSE(manager->HasPowerUp(*scanner));
  Frames(1);
  manager->Add(*scanner);
  EXPECT_EQ(Charges(*scanner), 1);
  EXPECT_FALSE(first) << "the used-up instance went; this one is new";

  // The scanner is still held, so this grant has to consult the rule, and 7 is none of its values.
  config.powerUpRefillType = static_cast<PowerUpRefillType>(7);
  EXPECT_THROW(manager->Add(*scanner), std::out_of_range);
}

TEST_F(PowerUpTest, AUseFiresTheEffectSpendsAChargeAndStartsTheCooldown) {
  manager->Add(*bomb);
  // Created after the grant, so the list holds just the events of the use.
  Recorder recorder(*manager);
  Engine::LogCapture log;
  manager->Use(*bomb);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Power-up used: Bomb"));
  auto& instance = manager->GetPowerUpController(*bomb);
  EXPECT_EQ(instance.Quantity(), 2);
  EXPECT_TRUE(instance.IsCooldown());
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"quantity Bomb"}));

  Frames(19); // 1.9 s of the 2 s cooldown
  EXPECT_TRUE(instance.IsCooldown());
  // 21 frames make 2.1 s, past the 2 s.
  Frames(2);
  EXPECT_FALSE(instance.IsCooldown());
  manager->Use(*scanner); // not held: nothing
  EXPECT_FALSE(manager->HasPowerUp(*scanner));
}

TEST_F(PowerUpTest, TheLastChargeRemovesThePowerUpWithoutAQuantityChange) {
  manager->Add(*scanner);
  Recorder recorder(*manager);
  int used = 0;
  manager->OnPowerUpUsed.Subscribe([&used](const PowerUpData&) { ++used; });
  auto* instance = &manager->GetPowerUpController(*scanner);
  // Fetched beforehand, since the component cannot be asked for its object once it is gone.
  Engine::GameObject* holder = &instance->GetGameObject();
  manager->Use(*scanner);
  // No quantity event for zero charges is sent: listeners learn of the end from the removal alone.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"removed Scanner"}));
  EXPECT_EQ(used, 1);
  EXPECT_FALSE(manager->HasAnyPowerUp());
  Frames(1);
  EXPECT_TRUE(holder->IsAlive()) << "the effect's object stays for an effect still running";
  EXPECT_EQ(holder->GetComponent<Gameplay::PowerUps::PowerUpController>(), nullptr);
}

TEST_F(PowerUpTest, GameTimeWhileTheHeroIsHiddenCountsTowardsTheCooldown) {
  manager->Add(*bomb);
  auto& instance = manager->GetPowerUpController(*bomb);
  manager->Use(*bomb);
  Frames(5); // 0.5 s
  heroObject->SetActive(false);
  Frames(10); // 1 s more while hidden
  EXPECT_TRUE(instance.IsCooldown()) << "the cooldown waits to be resumed";
  heroObject->SetActive(true);
  // 0.5 s before, 1 s hidden and 0.4 s now make 1.9 s of 2. Two more frames finish it, which shows
  // that the hidden second was counted.
  Frames(4);
  EXPECT_TRUE(instance.IsCooldown());
  Frames(2);
  EXPECT_FALSE(instance.IsCooldown());

  // Hidden past the whole cooldown: it ends at the next frame.
  manager->Use(*bomb);
  heroObject->SetActive(false);
  // 3 s hidden exceed the whole cooldown of 2 s.
  Frames(30);
  heroObject->SetActive(true);
  Frames(1);
  EXPECT_FALSE(instance.IsCooldown());
}

TEST_F(PowerUpTest, AGrantBeforeTheHeroIsThereFails) {
  // Built directly and not by the injector, so it has no hero to put an instance under.
  Gameplay::PowerUps::PowerUpManager orphan;
  EXPECT_THROW(orphan.Add(*bomb), std::logic_error);
}

} // namespace
