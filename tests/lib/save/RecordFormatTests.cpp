/*
 * Pins the text format of the save records, without a save manager or files. Records are written
 * to compact JSON and compared as exact strings, and texts are read back into records that already
 * hold values, to show what a load replaces and what it leaves. The parser for save texts is also
 * compared with the general JSON reader, on good input, repeated members and broken input.
 */
#include "home/ChapterSave.h"
#include "home/PlayerSave.h"
#include "home/TalentSave.h"
#include "lib/currency/CurrencySave.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Kiv::Save;

namespace {
std::string Dump(const Save& record) {
  Json json = Json::object();
  record.WriteJson(json);
  return json.dump();
}

// Takes the record by value and reads on top of it, so members that the text lacks keep what the
// caller put in.
template <typename T> T Loaded(T record, const std::string& text) {
  record.ReadJson(ParseSave(text));
  return record;
}

// Keeps the order of the list, which the expected texts rely on.
Kiv::Currency::CurrencySave Balances(std::initializer_list<std::pair<const char*, float>> entries) {
  Kiv::Currency::CurrencySave save;
  for (const auto& [uid, amount] : entries) save.Currencies[uid] = amount;
  return save;
}
} // namespace

TEST(RecordFormatTest, RecordsWriteCompactlyInMemberOrder) {
  Home::TalentSave talents;
  // Added out of alphabetical order, so a sorted map would fail the comparison below.
  talents.TalentLevels["speed"] = 2;
  talents.TalentLevels["drill"] = 1;
  Home::ChapterSave chapters;
  chapters.TopChapterIndex = 3;
  struct Case {
    std::function<std::string()> write;
    std::string expected;
  } cases[] = {
      {[] { return Dump(Home::PlayerSave::Default()); }, R"({"Level":1})"},
      {[] { return Dump(Kiv::Currency::CurrencySave{}); }, R"({"Currencies":{}})"},
      {[] { return Dump(Home::TalentSave::Default()); }, R"({"talentLevels":{}})"},
      {[] { return Dump(Home::ChapterSave::Default()); }, R"({"TopChapterIndex":0,"LastChapterIndexPlayed":0})"},
      {[&] { return Dump(talents); }, R"({"talentLevels":{"speed":2,"drill":1}})"},
      {[&] { return Dump(chapters); }, R"({"TopChapterIndex":3,"LastChapterIndexPlayed":0})"},
      // Whole balances keep their ".0"; fractions print as short as the float allows.
      {[] {
         // 0.1f widened to double would print as 0.10000000149011612, so the short form shows that
         // the value is printed as a float.
         return Dump(Balances({{"coin", 150.0f}, {"gem", 12.5f}, {"dust", 0.1f}, {"debt", -3.0f}}));
       },
       R"({"Currencies":{"coin":150.0,"gem":12.5,"dust":0.1,"debt":-3.0}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.write(), c.expected);
}

TEST(RecordFormatTest, LoadingFillsTheRecordItIsGiven) {
  // A map is replaced as a whole: gem is absent from the text and must be gone afterwards.
  auto currencies = Loaded(Balances({{"gem", 3.0f}, {"coin", 1.0f}}), R"({"Currencies":{"coin":5.0}})");
  ASSERT_EQ(currencies.Currencies.size(), 1u);
  EXPECT_EQ(currencies.Currencies.at("coin"), 5.0f);

  Home::ChapterSave chapters;
  chapters.TopChapterIndex = 4;
  chapters.LastChapterIndexPlayed = 2;
  // A plain member missing from the text keeps its value, here 4, and an unknown member is skipped
  // even when it is nested.
  chapters = Loaded(chapters, R"({"LastChapterIndexPlayed":7,"Unknown":[1,{"a":2}]})");
  EXPECT_EQ(chapters.TopChapterIndex, 4);
  EXPECT_EQ(chapters.LastChapterIndexPlayed, 7);

  // A number written with a fraction point is accepted for an integer member when its value is
  // whole.
  EXPECT_EQ(Loaded(Home::PlayerSave::Default(), R"({"Level":3.0})").Level, 3);
  EXPECT_EQ(Loaded(Home::TalentSave::Default(), R"({"talentLevels":{"b":1,"a":2}})").TalentLevels.begin()->first, "b");
}

TEST(RecordFormatTest, BalancesReadBackExactly) {
  // Values that a careless conversion would bend: fractions with no exact binary form, 2 to the
  // power 24, and both very small and very large magnitudes up to the largest float. The
  // comparison is exact, not approximate.
  const float awkward[] = {0.1f, 1.0f / 3.0f, 1e20f, -3.75f, 16777216.0f, 1e-30f, 3.4028235e38f};
  for (float value : awkward) {
    auto save = Balances({{"coin", value}});
    EXPECT_EQ(Loaded(Kiv::Currency::CurrencySave{}, Dump(save)).Currencies.at("coin"), value) << Dump(save);
  }
}

TEST(RecordFormatTest, WrongTypesNameTheMember) {
  struct Case {
    std::string text, member;
  } cases[] = {
      {R"({"Currencies":{"coin":"5"}})", "'Currencies.coin'"},
      {R"({"Currencies":[5]})", "'Currencies'"},
      {R"({"Currencies":{"coin":1e39}})", "'Currencies.coin'"},
  };
  for (const Case& c : cases) {
    Kiv::Currency::CurrencySave save = Balances({{"kept", 1.0f}});
    // A plain try block instead of EXPECT_THROW, because the message has to be searched for the
    // path of the member.
    try {
      // Parsed with the general reader: these texts are valid JSON, and the error has to come from
      // reading the record.
      save.ReadJson(Json::parse(c.text));
      ADD_FAILURE() << c.text << " loaded";
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
    }
    EXPECT_EQ(save.Currencies.size(), 1u) << "a map is replaced only once it read whole";
  }
  Home::PlayerSave player;
  // 2147483648 is one more than a 32-bit signed integer can hold.
  EXPECT_THROW(player.ReadJson(Json::parse(R"({"Level":2147483648})")), SaveFormatError);
  EXPECT_THROW(player.ReadJson(Json::parse(R"({"Level":true})")), SaveFormatError);
}

TEST(RecordFormatTest, SaveTextParsesAsTheJsonReaderDoesInFileOrder) {
  const char* documents[] = {
      R"({"Currencies":{"zinc":1.0,"coin":2.5,"gem":-3}})",
      R"({"a":[1,[2,{"b":null}],{}],"c":{"d":{"e":[true,false]}},"f":"\u00e9\n","g":18446744073709551615})",
      R"([{"x":1},{"x":2}])",
      R"("text")",
      " { \"spaced\" : [ 1 , 2 ] } ",
  };
  for (const char* text : documents) EXPECT_EQ(ParseSave(text), Json::parse(text)) << text;

  EXPECT_EQ(ParseSave(R"({"b":1,"a":2,"b":3})").dump(), R"({"b":3,"a":2})")
      << "a repeated member keeps its first place and its last value";
  // Empty text, an object left open, text after the end, a missing value, a trailing comma and a
  // byte that is not valid UTF-8.
  for (const char* broken : {"", "{", R"({"a":1}{})", R"({"a":})", "[1,]", "\xff"})
    EXPECT_THROW(ParseSave(broken), Json::parse_error) << broken;
}
