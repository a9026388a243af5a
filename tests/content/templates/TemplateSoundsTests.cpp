#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using TestSupport::HeadlessGame;

namespace {
// Every audio source of both scenes, active or not.
std::vector<Engine::AudioSource*> AllSources() {
  std::vector<Engine::AudioSource*> sources;
  std::vector<Engine::GameObject*> roots;
  Engine::SceneManager::ForEachScene([&](Engine::Scene& scene) {
    roots.clear();
    scene.RootObjects(roots);
    for (Engine::GameObject* root : roots) root->GetComponentsInChildren(sources, true);
  });
  return sources;
}
} // namespace

// The sound slider sets "SfxVolume": a sound that plays anywhere else would stay loud.
TEST(TemplateSoundsTest, WithTheSoundVolumeDownOnlyTheMusicIsHeard) {
  HeadlessGame game("template-sounds", 3);
  HeadlessGame::Load("GameplayScene");
  // The stick takes fingers once the intro has blended into the dig camera.
  HeadlessGame::Frames(240);
  ASSERT_TRUE(TestSupport::ConfirmBriefing());
  Engine::AudioMixer::SetFloat("SfxVolume", Engine::AudioMixer::SilentDecibels);
  // Fly down into the cave and drill.
  const glm::vec2 anchor(300.0f, 300.0f);
  Engine::Input::InjectPointerDown(7, anchor);
  Engine::Input::InjectPointerMove(7, anchor + glm::vec2(0.0f, -200.0f));
  std::set<std::string> heard;
  bool musicHeard = false;
  for (int frame = 0; frame < 600; ++frame) {
    HeadlessGame::Frame();
    for (Engine::AudioSource* source : AllSources()) {
      if (!source->IsPlaying() || !source->Clip()) continue;
      if (source->OutputGroup().Name() == "Music") {
        musicHeard = musicHeard || source->OutputGain() > 0.0f;
        continue;
      }
      heard.insert(source->Clip()->Name());
      EXPECT_EQ(source->OutputGain(), 0.0f) << source->Clip()->Name() << " plays into " << source->OutputGroup().Name();
    }
  }
  EXPECT_TRUE(musicHeard);
  for (const char* clip : {"jetpack_hum", "drill_hit", "tile_break"}) EXPECT_TRUE(heard.contains(clip)) << clip;
  Engine::AudioMixer::ResetVolumes();
}
