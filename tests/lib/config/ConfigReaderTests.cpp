/*
 * Checks how ConfigReader turns JSON into typed values and, above all, the exact text of its
 * errors, which must lead a designer to the file, field and value at fault. ConfigTest goes
 * through real files: Write stores a tiles.json, Load reads it into a TilesConfig and looks up its
 * templates in the registry, and ErrorOf returns the message if that fails. The ConfigReaderTest
 * cases parse strings directly, where the file name serves only as a label in messages.
 */
#include "lib/config/ConfigReader.h"
#include "lib/config/ConfigRegistry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace Kiv::Config;

namespace {
// AssetKind supplies the word in lookup errors such as "no template named 'Lava'"; Mesh lets a
// test tell which template was found.
struct TemplateAsset {
  static constexpr std::string_view AssetKind = "template";
  std::string Mesh;
};

struct Kind {
  std::string Name;
  int Strength;
  float Weight;
  // Points into the registry, which must outlive the config.
  const TemplateAsset* Template;
};

struct TilesConfig {
  std::vector<Kind> Kinds;
  bool Shuffle;

  // Shuffle is read before the kinds, so a bad value there is reported first. The default passed
  // to Field also fixes the type, hence the explicit std::string for "name". The template has no
  // default and is therefore required. Braced initialization evaluates left to right, so a kind's
  // strength and weight are checked before its template.
  static TilesConfig Read(const ConfigReader& r, const ConfigRegistry& registry) {
    TilesConfig config{{}, r.Field("shuffle", false)};
    for (const ConfigReader& kind : r.Items("kinds"))
      config.Kinds.push_back({kind.Field<std::string>("name", "?"), kind.Field("strength", 1, Range<int>::AtLeast(1)),
                              kind.Field("weight", 1.0f, Range<float>::Between(0.0f, 10.0f)),
                              &registry.Resolve<TemplateAsset>(kind, "template")});
    return config;
  }
};

class ConfigTest : public ::testing::Test {
protected:
  void SetUp() override {
    _templates.Emplace<TemplateAsset>("Rock").Mesh = "rock";
    _templates.Emplace<TemplateAsset>("Gold").Mesh = "gold";
    // The process id keeps test processes running side by side out of each other's files.
    _dir = std::filesystem::temp_directory_path() / ("driller-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir / "assets/config");
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // opens it.
  void Write(const std::string& text) { std::ofstream(_dir / "assets/config/tiles.json") << text; }
  TilesConfig Load() const {
    return TilesConfig::Read(ConfigReader::Open(_dir / "assets/config", "tiles"), _templates);
  }
  // Drops the temporary folder in front of "assets/config/", so that expected messages do not
  // depend on the machine. Returns "no error" when loading succeeds, which then shows up as a
  // readable mismatch.
  std::string ErrorOf(const std::string& text) {
    Write(text);
    try {
      Load();
    } catch (const ConfigError& e) {
      std::string message = e.what();
      return message.substr(message.find("assets/config/"));
    }
    return "no error";
  }

  ConfigRegistry _templates;
  std::filesystem::path _dir;
};
} // namespace

TEST_F(ConfigTest, AbsentFieldsTakeTheirDefaults) {
  // The second kind also carries an unknown key, which is ignored, and a weight written as a whole
  // number, which a float field accepts.
  Write(R"({"kinds":[{"template":"Rock"},{"strength":4,"weight":2,"template":"Gold","extra":true}]})");
  TilesConfig config = Load();
  ASSERT_EQ(config.Kinds.size(), 2u);
  EXPECT_FALSE(config.Shuffle);
  EXPECT_EQ(config.Kinds[0].Name, "?");
  EXPECT_EQ(config.Kinds[0].Strength, 1);
  EXPECT_FLOAT_EQ(config.Kinds[0].Weight, 1.0f);
  EXPECT_EQ(config.Kinds[0].Template->Mesh, "rock");
  EXPECT_EQ(config.Kinds[1].Strength, 4);
  EXPECT_FLOAT_EQ(config.Kinds[1].Weight, 2.0f);
  EXPECT_EQ(config.Kinds[1].Template->Mesh, "gold");
}

TEST_F(ConfigTest, UnusableValuesNameFileFieldAndValue) {
  // Two valid kinds come first, so the faulty one has index 2 in the messages; each case closes
  // the list and the object itself.
  const std::string kinds = R"({"kinds":[{"template":"Rock"},{"template":"Rock"},)";
  // The number 99999999999 does not fit an int and must be refused rather than cut down to some
  // other value. The last case has no field to name, as the whole document is a list.
  struct Case {
    std::string text, message;
  } cases[] = {
      {kinds + R"({"strength":-3,"template":"Rock"}]})",
       "assets/config/tiles.json: field 'kinds[2].strength' has value -3, expected at least 1"},
      {kinds + R"({"weight":12.5,"template":"Rock"}]})",
       "assets/config/tiles.json: field 'kinds[2].weight' has value 12.5, expected between 0 and 10"},
      {kinds + R"({"strength":"hard","template":"Rock"}]})",
       "assets/config/tiles.json: field 'kinds[2].strength' has value \"hard\", expected a whole number"},
      {kinds + R"({"strength":2.5,"template":"Rock"}]})",
       "assets/config/tiles.json: field 'kinds[2].strength' has value 2.5, expected a whole number"},
      {kinds + R"({"strength":99999999999,"template":"Rock"}]})",
       "assets/config/tiles.json: field 'kinds[2].strength' has value 99999999999, expected a whole number"},
      {R"({"shuffle":1})", "assets/config/tiles.json: field 'shuffle' has value 1, expected true or false"},
      {R"({"kinds":{"template":"Rock"}})",
       "assets/config/tiles.json: field 'kinds' has value {\"template\":\"Rock\"}, expected a list"},
      {kinds + R"(3]})", "assets/config/tiles.json: field 'kinds[2]' has value 3, expected an object"},
      {kinds + R"({"template":"Lava"}]})", "assets/config/tiles.json: kinds[2].template: no template named 'Lava'"},
      {kinds + R"({}]})", "assets/config/tiles.json: field 'kinds[2].template' is missing, expected a string"},
      {"[1,2]", "assets/config/tiles.json: the file holds [1,2], expected an object"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST_F(ConfigTest, MissingOrBrokenFilesAreErrorsNamingTheFile) {
  const std::string broken = ErrorOf("{\"kinds\":");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(broken.rfind("assets/config/tiles.json: not valid JSON: ", 0), 0u) << broken;
  // The broken text is nine characters long, so the parser misses its value at column 10.
  EXPECT_NE(broken.find("line 1, column 10"), std::string::npos) << broken;
  std::filesystem::remove(_dir / "assets/config/tiles.json");
  try {
    Load();
    FAIL() << "a missing file loaded";
  } catch (const ConfigError& e) {
    EXPECT_NE(std::string(e.what()).find("assets/config/tiles.json: file is missing"), std::string::npos) << e.what();
  }
}

TEST(ConfigReaderTest, NestedObjectsListsAndOwnChecks) {
  ConfigReader r = ConfigReader::Parse(R"({"wave":{"sizes":[1,2,3],"delay":0.5}})", "waves.json");
  ConfigReader wave = r.Child("wave");
  EXPECT_EQ(wave.Path(), "wave");
  EXPECT_EQ(wave.List<int>("sizes"), (std::vector<int>{1, 2, 3}));
  // An absent object yields an empty reader instead of an error, so reads can be chained and fall
  // back to their defaults.
  EXPECT_TRUE(r.Child("absent").List<int>("sizes").empty());
  EXPECT_DOUBLE_EQ(wave.Field("delay", 0.0), 0.5);
  EXPECT_THROW(ConfigReader::Parse(R"({"wave":{"sizes":[1,"x"]}})", "w.json").Child("wave").List<int>("sizes"),
               ConfigError);
  try {
    // Fail lets calling code report a rule of its own; the reader adds file, full path and current
    // value, here "wave.delay" and 0.5.
    wave.Fail("delay", "a delay shorter than the wave");
  } catch (const ConfigError& e) {
    EXPECT_STREQ(e.what(), "waves.json: field 'wave.delay' has value 0.5, expected a delay shorter than the wave");
  }
}

// The string constructor can only repeat a single char, and "é" takes two bytes in UTF-8.
std::string Repeat(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// A shown value is cut to 60 bytes plus "…", however large or deep it is.
TEST(ConfigReaderTest, HugeOrDeeplyNestedValuesAreShownCut) {
  // Deep enough to be cut when shown, yet below the 256 levels at which parsing is refused.
  const int depth = 200;
  // The 60 bytes include quotes and keys: {"a": takes 5 and leaves 55 brackets. In the "é" case
  // the quote and 28 x make 29 bytes, and 15 characters bring that to 59; a sixteenth would end at
  // 61, so the cut falls one byte early.
  struct Case {
    std::string value, shown;
  } cases[] = {
      {std::string(depth, '[') + std::string(depth, ']'), std::string(60, '[') + "…"},
      {"{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}", "{\"a\":" + std::string(55, '[') + "…"},
      {"\"" + std::string(1 << 20, 'x') + "\"", "\"" + std::string(59, 'x') + "…"},
      // Never cut inside a two-byte character.
      {"\"" + std::string(28, 'x') + Repeat("é", 40) + "\"", "\"" + std::string(28, 'x') + Repeat("é", 15) + "…"},
      {"[1,2,3]", "[1,2,3]"},
  };
  for (Case& c : cases) {
    try {
      // None of the values is an int, so reading one as an int forces the error that displays it.
      ConfigReader::Parse("{\"v\":" + c.value + "}", "big.json").Field<int>("v", 0);
      ADD_FAILURE() << "no error";
    } catch (const ConfigError& e) {
      const std::string message = e.what();
      const std::string prefix = "big.json: field 'v' has value ", suffix = ", expected a whole number";
      ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
      // Guards the unsigned subtraction below, which would wrap around if the message were shorter
      // than both parts together.
      ASSERT_GE(message.size(), prefix.size() + suffix.size());
      const std::string shown = message.substr(prefix.size(), message.size() - prefix.size() - suffix.size());
      EXPECT_EQ(shown, c.shown);
    }
  }
  // A document nested deeper than any designer file is refused as it is read.
  for (const std::string& deep : {std::string(100000, '[') + std::string(100000, ']'), std::string(100000, '[')}) {
    try {
      // The second text never closes its brackets. It must give the same message, so the depth
      // limit has to stop the parser before it reaches the syntax error.
      ConfigReader::Parse("{\"v\":" + deep + "}", "big.json");
      ADD_FAILURE() << "no error";
    } catch (const ConfigError& e) {
      EXPECT_STREQ(e.what(), "big.json: nested more than 256 levels deep");
    }
  }
  // The parser's own message quotes the token it stopped in.
  try {
    // A raw control character is not allowed in a JSON string. Placed after a megabyte of text, it
    // makes the token being quoted huge.
    ConfigReader::Parse("{\"v\": \"" + std::string(1 << 20, 'x') + "\x01\"}", "big.json");
    ADD_FAILURE() << "no error";
  } catch (const ConfigError& e) {
    // The exact wording is the parser's, so only the length is checked.
    EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
  }
}
