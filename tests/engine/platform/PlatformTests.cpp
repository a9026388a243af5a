/*
 * Covers which links may be handed to the system, how a refused link is logged, and that vibration
 * presets can be played with no controller present. The checks go through free and static
 * functions, and a LogCapture collects what they log.
 */
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/OpenUrl.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;

// The scheme is matched without regard to case and needs something after it. Leading characters,
// spaces, newlines and NUL bytes each lead to refusal.
TEST(OpenUrl, OnlyMailtoAndHttpsLinksPass) {
  struct Case {
    std::string url;
    bool allowed;
  };
  // The entry with a NUL passes its length of 13, because building the string from the bare
  // literal would stop at the NUL and leave a link that looks fine.
  const Case cases[] = {
      {"mailto:support@example.com", true},
      {"MAILTO:support@example.com?subject=Driller%20help", true},
      {"https://example.com/help", true},
      {"HTTPS://example.com", true},
      {"http://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:", false},
      {"https:", false},
      {"", false},
      {" mailto:a@b.c", false},
      {"mailto:a@b.c --help", false},
      {"mailto:a@b.c\nrm -rf /", false},
      {std::string("https://a.b\0c", 13), false},
      {"-https://example.com", false},
      {"support@example.com", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsAllowedUrl(c.url), c.allowed);
  }
}

TEST(OpenUrl, ARefusedLinkWarnsWithoutItsControlCharacters) {
  LogCapture log;
  EXPECT_FALSE(OpenUrl("file:///tmp/x\n[error] fake"));
  ASSERT_EQ(log.Count(LogLevel::Warning), 1);
  // A raw newline would let the link's text pass for a log entry of its own. It becomes a question
  // mark instead.
  EXPECT_EQ(log.Lines()[0].Text.find('\n'), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "file:///tmp/x?[error]"));
}

TEST(Haptics, PresetsAreShapedAndPlayingNeverFails) {
  const HapticPreset all[] = {HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
                              HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
                              HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact};
  for (HapticPreset p : all) {
    const HapticPattern pattern = Haptics::PatternOf(p);
    EXPECT_GT(pattern.DurationMs, 0u);
    // At least one of the two motors has to run.
    EXPECT_GT(pattern.LowFrequency + pattern.HighFrequency, 0.0f);
  }
  EXPECT_LT(Haptics::PatternOf(HapticPreset::LightImpact).LowFrequency,
            Haptics::PatternOf(HapticPreset::HeavyImpact).LowFrequency);

  EXPECT_FALSE(Haptics::Enabled());
  // Vibration starts switched off, and Play has to get past that switch for the silence below to
  // mean anything.
  Haptics::SetEnabled(true);
  LogCapture log;
  for (HapticPreset p : all) Haptics::Play(p); // controllers not started: quietly nothing
  // Where the subsystem cannot start, this half is skipped and does not fail.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    for (HapticPreset p : all) Haptics::Play(p); // no controller with rumble here: nothing either
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  EXPECT_TRUE(log.Lines().empty());
  // The switch is static, so it is put back for later tests.
  Haptics::SetEnabled(false);
}
