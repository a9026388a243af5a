/*
 * Covers currency balances from the model, through the configuration that describes each currency,
 * to the bar that displays a balance. The model keeps values by uid and raises events when they
 * change, and a bar initialized with that model rewrites its label in response. Fake label and
 * icon objects stand in for the UI and record what the bar sends them. Coin and Ore are shared
 * constants that the bars point to.
 */
#include "engine/core/Log.h"
#include "lib/currency/CurrencyBar.h"
#include "lib/currency/CurrencyConfigData.h"
#include "lib/currency/CurrencyModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Kiv::Currency;

namespace {
struct FakeLabel : ICurrencyLabel {
  std::string Text;
  // Counts SetText calls, so a test can tell an untouched label from one rewritten with the same
  // text. The constructor's text is not counted.
  int Writes = 0;
  explicit FakeLabel(std::string text = "") : Text(std::move(text)) {}
  void SetText(std::string text) override {
    Text = std::move(text);
    ++Writes;
  }
  std::string GetText() const override { return Text; }
};

struct FakeIcon : ICurrencyIcon {
  std::string Sprite;
  void SetSprite(const std::string& spriteName) override { Sprite = spriteName; }
};

// The third value is the font sprite name, which a label format receives as {0}.
const CurrencyData Coin{"coin", "Coins", "coin_font", "coin_icon"};
const CurrencyData Ore{"ore", "Ore", "ore_font", "ore_icon"};
} // namespace

TEST(CurrencyModelTest, ReadingAnUnknownBalanceAddsItSilently) {
  CurrencyModel model;
  int changes = 0;
  model.OnChanged().Subscribe([&] { ++changes; });
  model.OnCurrencyChanged().Subscribe([&](const std::string&) { ++changes; });
  // The read itself creates the entry, which is why the save below holds gem at 0.0 although no
  // change was made and neither event was raised.
  EXPECT_EQ(model.GetValue("gem"), 0.0f);
  EXPECT_EQ(changes, 0);
  Kiv::Save::Json json = Kiv::Save::Json::object();
  model.Save().WriteJson(json);
  EXPECT_EQ(json.dump(), R"({"Currencies":{"gem":0.0}})");
}

TEST(CurrencyModelTest, ChangesRaiseTheCurrencyFirstThenTheSaveTrigger) {
  CurrencyModel model;
  std::vector<std::string> events;
  model.OnCurrencyChanged().Subscribe([&](const std::string& uid) { events.push_back(uid); });
  model.OnChanged().Subscribe([&] { events.push_back("changed"); });
  model.ChangeCurrency("coin", 10.0f);
  // 10 - 25.5 gives -15.5. These values are exact in binary floating point, so plain equality is
  // enough.
  model.ChangeCurrency("coin", -25.5f); // nothing stops overspending here
  EXPECT_EQ(model.GetValue("coin"), -15.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"coin", "changed", "coin", "changed"}));
  ASSERT_EQ(model.CurrencySave().GetCurrencies().size(), 1u);
}

TEST(CurrencyConfigDataTest, LooksUpByUidAndRejectsDuplicates) {
  Kiv::Config::ConfigRegistry registry;
  // The second entry gives just a uid, and its font sprite name then falls back to that uid,
  // "ore".
  Gameplay::Data::CurrencyConfigData::Read(
      Kiv::Config::ConfigReader::Parse(
          R"({"currencies":[{"uid":"coin","title":"Coins","fontSpriteName":"c","icon":"ci"},{"uid":"ore"}]})",
          "currencies.json"),
      registry);
  const auto& config = registry.Get<Gameplay::Data::CurrencyConfigData>("currencies");
  ASSERT_NE(config.GetCurrencyDataById("coin"), nullptr);
  EXPECT_EQ(config.GetCurrencyDataById("coin")->Icon, "ci");
  EXPECT_EQ(config.GetCurrencyDataById("ore")->FontSpriteName, "ore");
  EXPECT_EQ(config.GetCurrencyDataById("Coin"), nullptr) << "ids compare exactly";
  // The currency is also registered under its own uid, and both routes lead to the same object.
  EXPECT_EQ(registry.Find<Kiv::Currency::CurrencyData>("ore"), config.GetCurrencyDataById("ore"));
  try {
    Kiv::Config::ConfigRegistry again;
    Gameplay::Data::CurrencyConfigData::Read(
        Kiv::Config::ConfigReader::Parse(R"({"currencies":[{"uid":"coin"},{"uid":"coin"}]})", "currencies.json"),
        again);
    FAIL() << "a duplicate uid was accepted";
  } catch (const Kiv::Config::ConfigError& e) {
    EXPECT_STREQ(
        e.what(),
        "currencies.json: field 'currencies[1].uid' has value \"coin\", expected a non-empty uid not used before");
  }
}

TEST(CurrencyBarTest, ShowsTheBalanceInShortestForm) {
  CurrencyModel model;
  FakeLabel label("ignored without the label format");
  FakeIcon icon;
  CurrencyBar bar(label, &icon);
  bar.currencyData = &Coin;
  model.ChangeCurrency("coin", 150.0f);
  // With no second argument the bar follows currencyData, and it shows the existing balance at
  // once without waiting for a change.
  bar.Initialize(model);
  EXPECT_EQ(label.Text, "150");
  EXPECT_EQ(icon.Sprite, "coin_icon");
  model.ChangeCurrency("coin", -137.5f);
  EXPECT_EQ(label.Text, "12.5");
  // Comparing the write count catches a rewrite with identical text, which comparing Text would
  // miss.
  const int writes = label.Writes;
  model.ChangeCurrency("ore", 3.0f);
  EXPECT_EQ(label.Writes, writes) << "other currencies are ignored";
}

TEST(CurrencyBarTest, LabelFormatTakesSpriteAndValue) {
  CurrencyModel model;
  model.ChangeCurrency("ore", 7.0f);
  FakeLabel label("<sprite name={0}> {1}");
  CurrencyBar bar(label);
  bar.currencyData = &Coin;
  bar.useCurrencyLabel = true;
  // The currency passed here wins over currencyData, so the label shows Ore's 7 and not Coin's 0.
  bar.Initialize(model, &Ore);
  EXPECT_EQ(label.Text, "<sprite name=ore_font> 7");
  bar.Initialize(model, &Coin); // the authored format is kept, not the shown text
  EXPECT_EQ(label.Text, "<sprite name=coin_font> 0");
  // Ore rises to 8 here. If the bar were still subscribed for Ore, the label would stop showing
  // Coin's 0.
  model.ChangeCurrency("ore", 1.0f);
  EXPECT_EQ(label.Text, "<sprite name=coin_font> 0") << "the first currency is no longer followed";
}

TEST(CurrencyBarTest, ABrokenLabelFormatShowsTheValueAndSaysSo) {
  CurrencyModel model;
  // The format gets two arguments, {0} and {1}, so {2} refers to nothing and formatting fails. The
  // bar then shows the bare value.
  FakeLabel label("{2} coins");
  CurrencyBar bar(label);
  bar.currencyData = &Coin;
  bar.useCurrencyLabel = true;
  // The capture must exist before Initialize, because the error is logged during that call.
  Engine::LogCapture log;
  bar.Initialize(model);
  EXPECT_EQ(label.Text, "0");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "{2} coins"));
}
