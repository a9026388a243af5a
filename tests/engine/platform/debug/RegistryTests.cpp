/*
 * Exercises the registry that finds debug options by category and name and reads, writes or runs
 * them through stored callbacks. A DebugOptionSet gathers the options, Register takes the set and
 * returns a handle, and the options can be found for as long as that handle holds them. Bad
 * requests at run time come back as false with a log line, whereas a malformed declaration throws
 * as soon as it is added. The registry is shared state, so the fixture resets the runtime before
 * and after each test.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/debug/DebugRegistry.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;

namespace {
// A game-side options object: plain fields behind getter/setter pairs.
struct Cheats {
  bool god = false;
  int coins = 0;
  int level = 1;
  float speed = 1.0f;
  std::string name = "Driller";
  int quality = 0;
  int wins = 0;

  // The callbacks capture this, so the object must neither move nor die while the set is
  // registered. The tests declare their Cheats before the handle, which makes the handle go first.
  DebugOptionSet Options() {
    DebugOptionSet set("Cheats");
    // Coins is given no bounds and keeps any int, while Level and Speed below carry a minimum and
    // a maximum. The order of these calls matters too: it yields the category order Currency,
    // Cheat, Hero.
    set.AddInt(
           "Currency", "Coins", [this] { return coins; }, [this](int v) { coins = v; })
        .AddAction("Cheat", "WinGame", [this] { ++wins; })
        .AddBool(
            "Cheat", "God", [this] { return god; }, [this](bool v) { god = v; })
        .AddInt(
            "Cheat", "Level", [this] { return level; }, [this](int v) { level = v; }, 1, 10)
        .AddFloat(
            "Hero", "Speed", [this] { return speed; }, [this](float v) { speed = v; }, 0.5f, 4.0f)
        .AddString(
            "Hero", "Name", [this] { return name; }, [this](const std::string& v) { name = v; })
        .AddChoice(
            "Hero", "Quality", {"Low", "Medium", "High"}, [this] { return quality; }, [this](int v) { quality = v; });
    return set;
  }
};

class Registry : public ::testing::Test {
protected:
  void SetUp() override { Runtime::Reset(); }
  void TearDown() override { Runtime::Reset(); }

  // The smallest set that brings a category into being: one action that does nothing, with its
  // name doubling as the set's title.
  static DebugOptionSet Single(const std::string& category, const std::string& name) {
    DebugOptionSet set(name);
    set.AddAction(category, name, [] {});
    return set;
  }
};
} // namespace

TEST_F(Registry, HandleUnregistersOnDestructionAndMovesOwnership) {
  Cheats cheats;
  DebugRegistration outer;
  {
    DebugRegistration inner = DebugRegistry::Register(cheats.Options());
    EXPECT_TRUE(inner.Registered());
    EXPECT_NE(DebugRegistry::Find("Currency", "Coins"), nullptr);
    // The registration now belongs to outer, so the end of this block must not remove the options.
    // The moved-from handle reports itself as empty.
    outer = std::move(inner);
    EXPECT_FALSE(inner.Registered());
  }
  EXPECT_TRUE(outer.Registered());
  // Assigning an empty handle releases the registration that outer held until now.
  outer = DebugRegistration();
  EXPECT_EQ(DebugRegistry::Find("Currency", "Coins"), nullptr);
  EXPECT_TRUE(DebugRegistry::Entries().empty());
  EXPECT_TRUE(DebugRegistry::Categories().empty());
}

TEST_F(Registry, CategoriesKeepFirstAppearanceAcrossSets) {
  Cheats cheats;
  DebugRegistration save = DebugRegistry::Register(Single("Save", "ClearSave"));
  DebugRegistration game = DebugRegistry::Register(cheats.Options());
  // Save leads because its set was registered first. Cheat has several options but is listed once,
  // at the place of its first one.
  EXPECT_EQ(DebugRegistry::Categories(), (std::vector<std::string>{"Save", "Currency", "Cheat", "Hero"}));

  // A category lives while any set lists it; when it comes back it goes last.
  save.Unregister();
  EXPECT_EQ(DebugRegistry::Categories(), (std::vector<std::string>{"Currency", "Cheat", "Hero"}));
  save = DebugRegistry::Register(Single("Save", "ClearSave"));
  // Cheat is still listed by the other set, so naming it again neither moves nor repeats it.
  DebugRegistration more = DebugRegistry::Register(Single("Cheat", "RevealMap"));
  EXPECT_EQ(DebugRegistry::Categories(), (std::vector<std::string>{"Currency", "Cheat", "Hero", "Save"}));
}

TEST_F(Registry, TypedPropertiesRoundTrip) {
  Cheats cheats;
  DebugRegistration handle = DebugRegistry::Register(cheats.Options());
  struct Case {
    const char* Category;
    const char* Name;
    DebugValue Written;
    DebugValue Read; // after clamping
  };
  // Numbers beyond the bounds are clamped and the write still succeeds: for Level, 99 becomes 10
  // and -3 becomes 1; for Speed, 9.0 becomes 4.0. An empty string is a value like any other.
  const Case cases[] = {
      {"Currency", "Coins", 500, 500},
      {"Currency", "Coins", -7, -7},
      {"Cheat", "God", true, true},
      {"Cheat", "Level", 4, 4},
      {"Cheat", "Level", 99, 10},
      {"Cheat", "Level", -3, 1},
      {"Hero", "Speed", 2.5f, 2.5f},
      {"Hero", "Speed", 9.0f, 4.0f},
      {"Hero", "Name", std::string("Mole"), std::string("Mole")},
      {"Hero", "Name", std::string(""), std::string("")},
      {"Hero", "Quality", 2, 2},
  };
  // The rows share one Cheats object and run in order, so a later row overwrites an earlier one.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Category) + "/" + c.Name);
    EXPECT_TRUE(DebugRegistry::Set(c.Category, c.Name, c.Written));
    EXPECT_EQ(DebugRegistry::Get(c.Category, c.Name), c.Read);
  }
  // Looking at the fields themselves shows that the setters ran and that Get did not merely return
  // a remembered value.
  EXPECT_EQ(cheats.quality, 2);
  EXPECT_EQ(cheats.name, "");
}

TEST_F(Registry, RejectsWrongValuesWithoutCallingTheSetter) {
  Cheats cheats;
  DebugRegistration handle = DebugRegistry::Register(cheats.Options());
  struct Case {
    const char* Category;
    const char* Name;
    DebugValue Written;
    const char* Warning;
  };
  // Types must match exactly: 1.5 is not cut down to an int and 1 does not pass for true. Quality
  // has the choices 0 to 2, so 3 and -1 lie just outside, and unlike bounded numbers they are
  // refused, not clamped.
  const Case cases[] = {
      {"Currency", "Coins", 1.5f, "holds values of type int, not float"},
      {"Cheat", "God", 1, "holds values of type bool, not int"},
      {"Hero", "Speed", std::numeric_limits<float>::quiet_NaN(), "needs a finite number"},
      {"Hero", "Quality", 3, "has no choice 3"},
      {"Hero", "Quality", -1, "has no choice -1"},
      {"Cheat", "WinGame", true, "is an action"},
      {"Cheat", "Missing", true, "No debug option Cheat/Missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Warning);
    // A new capture for each row, so that a warning from an earlier row cannot satisfy this one.
    LogCapture log;
    EXPECT_FALSE(DebugRegistry::Set(c.Category, c.Name, c.Written));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.Warning));
  }
  // The fields still hold their initial values, so no setter ran; wins at 0 shows that Set on an
  // action does not run it either.
  EXPECT_EQ(cheats.coins, 0);
  EXPECT_FALSE(cheats.god);
  EXPECT_EQ(cheats.speed, 1.0f);
  EXPECT_EQ(cheats.quality, 0);
  EXPECT_EQ(cheats.wins, 0);
}

TEST_F(Registry, ReadOnlyPropertiesReadButRefuseWrites) {
  int depth = 42;
  DebugOptionSet set("Stats");
  // Leaving out the setter is what makes an option read-only.
  set.AddInt("Run", "Depth", [&] { return depth; });
  DebugRegistration handle = DebugRegistry::Register(std::move(set));
  EXPECT_TRUE(DebugRegistry::Find("Run", "Depth")->ReadOnly());
  EXPECT_EQ(DebugRegistry::Get("Run", "Depth"), DebugValue(42));
  LogCapture log;
  EXPECT_FALSE(DebugRegistry::Set("Run", "Depth", 3));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Run/Depth is read-only"));
}

TEST_F(Registry, ActionsRunAndMayUnregisterTheirOwnSet) {
  Cheats cheats;
  DebugRegistration handle = DebugRegistry::Register(cheats.Options());
  EXPECT_TRUE(DebugRegistry::Invoke("Cheat", "WinGame"));
  EXPECT_EQ(cheats.wins, 1);
  EXPECT_FALSE(DebugRegistry::Invoke("Cheat", "God")); // a property, not an action

  // Like a cheat that reloads the scene and so destroys the object that registered it.
  DebugRegistration self;
  std::string captured = "still alive after the call";
  DebugOptionSet set("Save");
  // self is captured by reference because Register fills it only afterwards. captured is copied
  // into the callback, so reading it after Unregister fails if the registry destroys a callback
  // that is still running.
  set.AddAction("Save", "ClearSave", [&self, captured] {
    self.Unregister();
    EXPECT_EQ(captured, "still alive after the call");
  });
  self = DebugRegistry::Register(std::move(set));
  EXPECT_TRUE(DebugRegistry::Invoke("Save", "ClearSave"));
  EXPECT_FALSE(self.Registered());
  // Only the action's own set is gone; the categories of the other one remain.
  EXPECT_EQ(DebugRegistry::Categories(), (std::vector<std::string>{"Currency", "Cheat", "Hero"}));
}

TEST_F(Registry, ThrowingCallbacksAreLoggedNotPropagated) {
  DebugOptionSet set("Broken");
  set.AddAction("Cheat", "LoseGame", [] { throw std::runtime_error("no camp in this scene"); })
      .AddInt(
          "Currency", "Coins", [] { return 0; }, [](int) { throw std::runtime_error("no coin model"); });
  DebugRegistration handle = DebugRegistry::Register(std::move(set));
  LogCapture log;
  // A throwing callback looks to the caller like any other failure, false; the log line adds the
  // option's path and the text of the exception.
  EXPECT_FALSE(DebugRegistry::Invoke("Cheat", "LoseGame"));
  EXPECT_FALSE(DebugRegistry::Set("Currency", "Coins", 5));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Debug option Cheat/LoseGame failed: no camp in this scene"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Debug option Currency/Coins failed: no coin model"));
}

TEST_F(Registry, DuplicatesAreWarnedAndLookupsFindTheFirst) {
  int first = 1, second = 2;
  DebugOptionSet a("A"), b("B");
  a.AddInt("Currency", "Coins", [&] { return first; });
  b.AddInt("Currency", "Coins", [&] { return second; });
  DebugRegistration ha = DebugRegistry::Register(std::move(a));
  // The capture starts after the first set is in, so the warning can only stem from registering B.
  LogCapture log;
  DebugRegistration hb = DebugRegistry::Register(std::move(b));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Currency/Coins of B is listed twice"));
  EXPECT_EQ(DebugRegistry::Get("Currency", "Coins"), DebugValue(1));
  // The duplicate was kept behind the first one: once A leaves, the same lookup reaches B and
  // returns 2.
  ha.Unregister();
  EXPECT_EQ(DebugRegistry::Get("Currency", "Coins"), DebugValue(2));
}

TEST_F(Registry, MalformedOptionsAreProgrammingErrors) {
  DebugOptionSet set("Bad");
  // Each call breaks one rule: an empty category, an empty name, no getter, a minimum above the
  // maximum (5 over 1, then 2.0 over 1.0), no choices, no action callback.
  EXPECT_THROW(set.AddBool("", "God", [] { return true; }), std::invalid_argument);
  EXPECT_THROW(set.AddBool("Cheat", "", [] { return true; }), std::invalid_argument);
  EXPECT_THROW(set.AddInt("Cheat", "Level", {}), std::invalid_argument);
  EXPECT_THROW(set.AddInt(
                   "Cheat", "Level", [] { return 1; }, {}, 5, 1),
               std::invalid_argument);
  EXPECT_THROW(set.AddFloat(
                   "Hero", "Speed", [] { return 1.0f; }, {}, 2.0f, 1.0f),
               std::invalid_argument);
  EXPECT_THROW(set.AddChoice("Hero", "Quality", {}, [] { return 0; }), std::invalid_argument);
  EXPECT_THROW(set.AddAction("Cheat", "WinGame", {}), std::invalid_argument);
  // A refused option leaves nothing behind, so a set stays usable after a caught exception.
  EXPECT_TRUE(set.Options().empty());
}
