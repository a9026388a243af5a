/*
 * Checks a currency bar together with the real label and image widgets it writes to. A small
 * in-memory wallet supplies the balance and raises the change event, so the test can follow a
 * value from the wallet through the bar into the label's text and its laid-out glyphs.
 */
#include "content/icons/GameIcons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lib/currency/CurrencyBar.h"
#include "lib/ui/CurrencyWidgets.h"

#include <gtest/gtest.h>
#include <map>

using namespace Engine;

namespace {

struct Wallet : Kiv::Currency::ICurrencyInfo {
  Event<const std::string&> Changed;
  std::map<std::string, float> Balances;
  Event<const std::string&>& OnCurrencyChanged() override { return Changed; }
  // Looking up an unknown currency adds it with a balance of 0.
  float GetValue(const std::string& uid) override { return Balances[uid]; }
  void ChangeCurrency(const std::string& uid, float delta) override {
    // The balance is stored before the event is raised, so a listener that reads it back gets the
    // new value.
    Balances[uid] += delta;
    Changed.Raise(uid);
  }
};

TEST(CurrencyWidgetTest, BarWritesTheAuthoredFormatIntoARichLabelAndSetsTheIcon) {
  Runtime::Reset();
  SceneManager::Register("S", [](Scene&) {});
  SceneManager::LoadSceneNow("S");
  Content::GameIcons::Ensure();
  auto* label = GameObject::Create("Coins")->AddComponent<Label>();
  // The bar takes its format from the label's own text: {0} becomes the sprite name and {1} the
  // balance.
  label->SetText("<sprite name={0}> {1}");
  auto* icon = GameObject::Create("Icon")->AddComponent<Image>();
  Kiv::UI::LabelCurrencyText text(*label);
  Kiv::UI::ImageCurrencyIcon image(*icon);
  Kiv::Currency::CurrencyData coin{"coin", "Coins", "coin", "coin"};
  Wallet wallet; // outlives the bar, which unsubscribes from it
  wallet.Balances["coin"] = 120;
  Kiv::Currency::CurrencyBar bar(text, &image);
  // Set before Initialize, since that call already writes the first text.
  bar.useCurrencyLabel = true;
  bar.Initialize(wallet, &coin);
  EXPECT_EQ(label->Text(), "<sprite name=coin> 120");
  ASSERT_NE(icon->GetSprite(), nullptr);
  EXPECT_EQ(icon->GetSprite()->Name, "coin");
  wallet.ChangeCurrency("coin", 5);
  EXPECT_EQ(label->Text(), "<sprite name=coin> 125");
  // The label draws the tag as the coin icon followed by the digits.
  label->TextSize();
  // TextSize was called for the layout it leaves behind, and its result is not needed.
  ASSERT_FALSE(label->Layout().Items().empty());
  EXPECT_NE(label->Layout().Items().front().SpriteRef, nullptr);
  EXPECT_EQ(label->Layout().MissingSprites(), 0);
  Runtime::Reset();
}

} // namespace
