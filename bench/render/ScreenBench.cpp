// The 2D layer's CPU side, which the UI pays every frame; needs no display.
#include "engine/render/Font.h"
#include "engine/render/ScreenBatch.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {
// Both text benchmarks use this string, at size 24 when measured and 18 when drawn.
constexpr const char* Label = "Ore 1,250  Depth 42 m";

void BM_MeasureLabel(benchmark::State& state) {
  const Font& font = *Font::Regular();
  for (auto _ : state) benchmark::DoNotOptimize(font.Measure(Label, 24.0f));
}
BENCHMARK(BM_MeasureLabel);

// A busy screen: 100 labels on 100 rounded panels.
void BM_BuildScreen(benchmark::State& state) {
  const Font& font = *Font::Regular();
  // Asked for before timing starts, so that building the atlas, which BM_FontAtlas measures alone,
  // is not charged to the first screen.
  font.Atlas();
  ScreenBatch batch;
  batch.SetRecording(true);
  for (auto _ : state) {
    batch.Clear();
    for (int i = 0; i < 100; ++i) {
      // Five columns of twenty rows: i = 47 is row 7 of column 2, so y = 210 and x = 500.
      const float y = float(i % 20) * 30.0f, x = float(i / 20) * 250.0f;
      batch.DrawRoundedRect({x, y, 240, 28}, {Colors::Black, 8, 2, Colors::White});
      batch.DrawText(font, Label, {x + 6, y + 4}, 18, Colors::White);
    }
    benchmark::DoNotOptimize(batch.Vertices().data());
  }
  // Clear opens each pass, so the batch still holds the last screen here and the counters describe
  // one screen.
  state.counters["quads"] = double(batch.QuadCount());
  state.counters["commands"] = double(batch.Commands().size());
}
BENCHMARK(BM_BuildScreen)->Unit(benchmark::kMicrosecond);

void BM_FontAtlas(benchmark::State& state) {
  for (auto _ : state) {
    Font font("DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    benchmark::DoNotOptimize(&font.Atlas());
  }
}
BENCHMARK(BM_FontAtlas)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
