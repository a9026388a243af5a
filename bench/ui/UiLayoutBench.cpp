/*
 * Times the UI system on a screen the size of a real one, first layout alone and then layout with
 * drawing. BuildScreen resets the runtime and builds the object tree, and the benchmarks lay it
 * out once before the clock starts, so the loop measures repeated work on an unchanged screen. The
 * runtime is reset at the end, so nothing of the screen reaches the next benchmark.
 */
#include "content/icons/GameIcons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Engine;

namespace {

// 200 widgets as a game screen has them: a fitted column of 40 rows, each a horizontal group
// of an icon, a rich-text label, a rounded button with a caption and a flexible bar.
void BuildScreen() {
  Runtime::Reset();
  SceneManager::Register("Bench", [](Scene&) {});
  SceneManager::LoadSceneNow("Bench");
  // Called before any widget names a sprite, as the rows below use "gem" and "coin".
  Content::GameIcons::Ensure();
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject* column = GameObject::Create("Column", &canvas->GetTransform());
  // The anchors span the parent's width and share one height, and the pivot lies on that same
  // edge, so the column grows away from the edge when the fitter changes its height.
  RectTransform::Of(*column).SetAnchors({0, 1}, {1, 1}).pivot = {0.5f, 1.0f};
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->controlChildWidth = group->childForceExpandWidth = true;
  column->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 40; ++i) {
    GameObject* row = GameObject::Create("Row", &column->GetTransform());
    // The width can be 0 because the column's group controls it. The height is not controlled, so
    // the 30 given here counts.
    RectTransform::Of(*row).SetSize({0, 30});
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    rowGroup->controlChildWidth = rowGroup->controlChildHeight = true;
    rowGroup->spacing = 6;
    GameObject* icon = GameObject::Create("Icon", &row->GetTransform());
    icon->AddComponent<Image>()->SetSprite("gem");
    icon->AddComponent<LayoutElement>()->preferredWidth = 30;
    GameObject* text = GameObject::Create("Text", &row->GetTransform());
    // The number runs from 0 to 975, so the labels differ in text and length.
    text->AddComponent<Label>()->SetText("<sprite name=coin> " + std::to_string(i * 25));
    GameObject* button = GameObject::Create("Button", &row->GetTransform());
    button->AddComponent<Image>()->cornerRadius = 8;
    button->AddComponent<Button>();
    GameObject* caption = GameObject::Create("Caption", &button->GetTransform());
    // The button has no layout group, so the caption fills it through its own anchors.
    RectTransform::Of(*caption).Stretch();
    caption->AddComponent<Label>()->SetText("BUY");
    GameObject* bar = GameObject::Create("Bar", &row->GetTransform());
    bar->AddComponent<Image>();
    // The bar is the one widget in the row given a flexible width, so it takes up the space the
    // others leave.
    bar->AddComponent<LayoutElement>()->flexibleWidth = 1;
  }
}

void BM_LayoutTwoHundredWidgets(benchmark::State& state) {
  BuildScreen();
  const glm::vec2 screen{1280, 720};
  UiSystem::LayoutAll(screen);
  for (auto _ : state) UiSystem::LayoutAll(screen);
  // Five widgets in each of 40 rows: icon, label, button, caption and bar. The rows, the column
  // and the canvas are not counted.
  state.counters["widgets"] = 200;
  Runtime::Reset();
}
BENCHMARK(BM_LayoutTwoHundredWidgets)->Unit(benchmark::kMicrosecond);

// Layout plus building every graphic's quads (no window: the batch drops them).
void BM_LayoutAndMeshesTwoHundredWidgets(benchmark::State& state) {
  BuildScreen();
  const glm::vec2 screen{1280, 720};
  UiSystem::LayoutAll(screen);
  for (auto _ : state) {
    // Layout is repeated here so that a pass costs what a whole UI frame does; subtracting the
    // benchmark above leaves the share of drawing.
    UiSystem::LayoutAll(screen);
    UiSystem::DrawAll(RenderSystem::Screen());
  }
  state.counters["widgets"] = 200;
  Runtime::Reset();
}
BENCHMARK(BM_LayoutAndMeshesTwoHundredWidgets)->Unit(benchmark::kMicrosecond);

} // namespace
