/*
 * Sets up a run in which objective tests can begin an objective and watch it finish. The order of
 * calls matters: Room() fills the map and records the room, StartRun() starts the tile manager,
 * binds the collaborators and builds the objective line and UI frame, and Begin() creates a
 * controller and runs its first frame. Until StartRun() has run, the line, its label and the
 * container are null.
 */
#pragma once
#include "content/run/ObjectiveUi.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/InjectionContainer.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/objectives/ObjectiveInitializer.h"
#include "gameplay/objectives/ObjectiveProgressController.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/StatManager.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/toolbox/Lifecycle.h"
#include "lib/ui/UIFrame.h"
#include "tests/gameplay/tiles/TileFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ObjectiveTests {

// The real tile manager over a small cave with rooms, the run's objective collaborators bound
// in the application's injector, the objective line and a frame with the kinds' own screens.
class ObjectiveTest : public TileTests::TileTest {
protected:
  void SetUp() override {
    TileTest::SetUp();
    // Bindings are raw pointers into a fixture, so the container is emptied both before and after
    // each test; none may carry over into the next.
    Kiv::Injection::InjectionContainer::Reset();
    Kiv::Toolbox::Lifecycle::Install();
    Engine::Templates::Register("Marked",
                                [](Engine::GameObject& root) { root.AddComponent<Gameplay::TileController>(); });
    Engine::Templates::Register("ObjectiveCanvas", [](Engine::GameObject& root) {
      root.AddComponent<Engine::Canvas>();
      Engine::RectTransform::Of(root);
    });
    // Names the template registered above, which is also the one the objective data asks for.
    tileConfig.objectiveTiles = {"Marked"};
    rooms = Gameplay::RoomMap();
    gameInfo = Gameplay::GameInfo();
    currencies = std::make_unique<Kiv::Currency::CurrencyModel>();
    stats = std::make_unique<Gameplay::Stats::StatManager>();
    frame = std::make_unique<Kiv::UiFramework::UIFrame>();
    completions = 0;
  }
  void TearDown() override {
    // The frame goes first, while the tile fixture and the bindings made in StartRun() still
    // exist.
    frame.reset();
    TileTest::TearDown();
    Kiv::Injection::InjectionContainer::Reset();
  }

  static Kiv::Injection::Injector& Injector() { return Kiv::Injection::InjectionContainer::Instance().Injector(); }

  // A room of every cell of the rectangle, walkable, tile type 1.
  void Room(Gameplay::IntVec2 min, Gameplay::IntVec2 max) {
    Fill(min, max);
    std::vector<Gameplay::IntVec2> cells;
    // Lists the cells row by row from the top, left to right: Room({-1, -4}, {1, -2}) gives nine
    // cells, from (-1, -2) to (1, -4).
    for (int32_t y = max.y; y >= min.y; --y)
      for (int32_t x = min.x; x <= max.x; ++x) cells.push_back({x, y});
    // Ids count up from 1 in the order in which rooms are added.
    rooms.AddRoom(Gameplay::RoomInfo(static_cast<int32_t>(rooms.RoomInfos().size()) + 1, std::move(cells)));
  }

  // Starts the tile manager and binds what objectives and their screens take.
  void StartRun() {
    // Comes first because the manager is among the objects bound below.
    StartManager();
    auto& injector = Injector();
    injector.Bind(&map);
    injector.Bind(&resourceMap);
    injector.Bind(&rooms);
    injector.Bind(&tileConfig);
    injector.Bind(&resources);
    injector.Bind(&pickUps);
    injector.Bind(manager);
    injector.Bind(stats.get());
    injector.Bind(&gameInfo);
    // Bound under an id, so it is found only by those who ask for the resource currency by that
    // id.
    injector.Bind(currencies.get(), Gameplay::InjectConstant::ResourceCurrency);
    Engine::GameObject* line = Engine::GameObject::Create("ObjectiveLine");
    progress = line->AddComponent<Gameplay::UI::ObjectiveProgressController>();
    description = Engine::GameObject::Create("Description", &line->GetTransform())->AddComponent<Engine::Label>();
    progress->descriptionText = description;
    injector.Bind(progress);
    uiSettings.CanvasRoot = &Engine::Templates::Get("ObjectiveCanvas");
    uiSettings.screens = Content::ObjectiveKindScreenConfigs();
    // The settings must be complete by now: the canvas root and the screen configs are both set
    // above.
    frame->Initialize(uiSettings);
    injector.Bind(frame.get());
    container = Engine::GameObject::Create("Objectives");
  }

  // The objective's controller as the objective manager makes it; it begins in the next frame.
  template <class T> T& Begin(const Gameplay::ObjectiveData& data) {
    // The cast is unchecked, so T must be the very controller type that this data creates.
    auto& controller = static_cast<T&>(data.CreateCommand(container->GetTransform()));
    // Subscribed before the first frame, so a completion during that frame is counted as well.
    controller.OnComplete.Subscribe([this] { ++completions; });
    Frame();
    return controller;
  }

  Gameplay::RoomMap rooms;
  std::unique_ptr<Gameplay::Stats::StatManager> stats;
  std::unique_ptr<Kiv::Currency::CurrencyModel> currencies;
  Gameplay::GameInfo gameInfo;
  Kiv::UiFramework::UISettingsData uiSettings;
  std::unique_ptr<Kiv::UiFramework::UIFrame> frame;
  Gameplay::UI::ObjectiveProgressController* progress = nullptr;
  Engine::Label* description = nullptr;
  Engine::GameObject* container = nullptr;
  // Adds up the completions of every objective begun in the test, not just the latest.
  int completions = 0;
};

} // namespace ObjectiveTests
