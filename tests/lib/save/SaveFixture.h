/*
 * Gives save tests an empty data folder of their own, a bare scene and a save manager, and clears
 * them away again. SetUp ends the previous runtime before it redirects the data folder, because
 * ending a runtime can write pending data. Relaunch repeats the start without emptying the folder,
 * so a test can see what a later run of the game would find. The helpers read and write files
 * directly, past the save code under test.
 */
#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "lib/save/SaveManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

// A scene with a save manager and a fresh data folder of the test's own.
class SaveFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::FrameLoop::SetApplicationPaused(false); // not part of the runtime reset
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders.
    _dir = fs::temp_directory_path() /
           ("driller-save-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    Engine::DataFolder::Override(_dir);
    // Must follow the override: the preferences file lies in the data folder, so values from the
    // previous folder are dropped here.
    Engine::Prefs::Reload();
    Engine::SceneManager::Register("Test", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Test");
    _manager = Engine::GameObject::Create("SaveManager")->AddComponent<Kiv::Save::SaveManager>();
  }

  void TearDown() override {
    // Ends the runtime while the folder still exists, since quitting writes what is unsaved; the
    // folder goes last.
    Engine::Runtime::Reset();
    Engine::Prefs::Reload();
    fs::remove_all(_dir);
  }

  // A new launch: a fresh scene and save manager over the same data folder.
  void Relaunch() {
    // Acts as quitting the game: records with unsaved changes are written now, if autoSave is on.
    // Models from before belong to the old run and must be registered again to be saved.
    Engine::Runtime::Reset();
    Engine::Prefs::Reload();
    Engine::SceneManager::Register("Test", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Test");
    _manager = Engine::GameObject::Create("SaveManager")->AddComponent<Kiv::Save::SaveManager>();
  }

  // The key "player" gives Save/player.sav below the test's folder.
  fs::path SavePath(const std::string& key) const { return _dir / "Save" / (key + ".sav"); }

  // A missing file reads as empty text, just like an empty one, so a test that cares about the
  // difference has to ask fs::exists. Binary mode keeps the bytes as they are.
  static std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Replaces earlier content. The temporary stream closes at the end of the statement, so the
    // text is in the file before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path _dir;
  // Owned by its game object and replaced by Relaunch, so a copy of the pointer must not be kept
  // across a relaunch.
  Kiv::Save::SaveManager* _manager = nullptr;
};
