/*
 * Keeps the enabled canvases and the pointer router in state held by the current Runtime, and
 * hooks one phase into the frame loop's Render phase. Registering a canvas installs the hook. Each
 * frame then sorts the canvases, lays out the root ones and, when the screen records, draws them.
 * DrawAll and Raycast do not sort, so they rely on the order LayoutAll left.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPhases.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPointerRouter.h"

#include <algorithm>

namespace Engine {
namespace {

struct UiState {
  std::vector<Canvas*> Canvases;
  UiPointerRouter Router;
};

UiState& State() { return Runtime::Current().Part<UiState>(); }

void InstallPhase() {
  FramePhase& root = FrameLoop::Current();
  // Install runs again for each registered canvas, so a phase that is already there ends it here.
  if (root.Find(TypeKeyOf<Phases::UiRender>())) return;
  FramePhase* render = root.Find(TypeKeyOf<Phases::Render>());
  if (!render) {
    Log::Error("UI: the frame loop has no Render phase; the UI is not laid out or drawn");
    return;
  }
  auto& subs = render->SubPhases;
  // Before the screen layer is drawn; when the renderer adds its phases later they follow.
  auto at = std::find_if(subs.begin(), subs.end(),
                         [](const FramePhase& p) { return p.Type == TypeKeyOf<Phases::DrawScreen>(); });
  // With no DrawScreen phase yet, the search gives the end of the list and UiRender is appended.
  subs.insert(at, FramePhase::Make<Phases::UiRender>([] { UiSystem::RunFrame(); }));
}

// Sorting orders may change at any time; an insertion sort keeps equal orders stable and
// allocates nothing.
void SortCanvases(std::vector<Canvas*>& canvases) {
  // Orders 2, 0, 1 become 0, 2, 1 and then 0, 1, 2. The strict comparison never swaps equal
  // orders.
  for (size_t i = 1; i < canvases.size(); ++i)
    for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder; --j)
      std::swap(canvases[j - 1], canvases[j]);
}

} // namespace

void UiSystem::Install() {
  InstallPhase();
  Input::AddPointerHandler(State().Router, PointerPriority::Ui);
}

void UiSystem::RunFrame() {
  LayoutAll(glm::vec2(RenderSystem::ScreenSize()));
  // Without a window nothing is drawn, so no quads are built: pointers need the layout only.
  ScreenBatch& screen = RenderSystem::Screen();
  if (screen.Recording()) DrawAll(screen);
}

void UiSystem::LayoutAll(glm::vec2 screen) {
  SortCanvases(State().Canvases);
  for (Canvas* canvas : State().Canvases)
    if (!canvas->IsNested()) canvas->Layout(screen);
}

void UiSystem::DrawAll(ScreenBatch& batch) {
  for (Canvas* canvas : State().Canvases)
    if (!canvas->IsNested()) canvas->Draw(batch);
}

IUiPointerTarget* UiSystem::Raycast(glm::vec2 screenPoint) {
  const auto& canvases = State().Canvases;
  // Runs against the drawing order, so the canvas drawn last, on top, is asked first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if ((*it)->IsNested()) continue;
    bool hitGraphic = false;
    IUiPointerTarget* target = (*it)->Raycast(screenPoint, hitGraphic);
    // A hit graphic ends the search even when target is null: it hides the canvases beneath, and
    // the router then lets the pointer through to the world.
    if (hitGraphic) return target;
  }
  return nullptr;
}

const std::vector<Canvas*>& UiSystem::Canvases() { return State().Canvases; }

void UiSystem::Register(Canvas& canvas) {
  Install();
  auto& canvases = State().Canvases;
  if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(State().Canvases, &canvas); }

} // namespace Engine
