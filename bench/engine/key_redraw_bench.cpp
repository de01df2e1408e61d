// In process: from one key handed to the engine to the whole 80x25 screen
// drawn again into its buffer, as the terminal back end does after each key.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "engine/core/engine.hpp"

namespace {

using koba::Key;
using koba::engine::EditKey;
using koba::engine::Engine;
using koba::engine::ScreenBuffer;
using koba::engine::Typed;

void reportPeakMemory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

void BM_MenuKeyToRedrawnScreen(benchmark::State& state) {
  Engine engine(KOBA_SCREEN_DIR);
  for (const char* command : {"MEMO,KOBA2.LBR", "USE,KOMENU.AID", "EXIT,ESC=A,FK9=I", "MENU,RC"}) {
    engine.execute(command);
  }
  ScreenBuffer buffer;
  for (auto _ : state) {
    engine.press(EditKey::Down);
    engine.render(buffer);
    benchmark::DoNotOptimize(buffer);
  }
  reportPeakMemory(state);
}
BENCHMARK(BM_MenuKeyToRedrawnScreen);

// A typed digit in a number field of the engine's test form, its other
// fields showing rounded values; every 8th key empties the field again.
void BM_FieldKeyToRedrawnScreen(benchmark::State& state) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  for (const char* command :
       {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "DISPLAY,VALUE, 1,= 12.5 ",
        "DISPLAY,RATE,= 33.33333333333333 ", "INPUT,VALUE, 2,RC"}) {
    engine.execute(command);
  }
  ScreenBuffer buffer;
  int typed = 0;
  for (auto _ : state) {
    if (++typed % 8 == 0) {
      engine.press(EditKey::Backspace);
    } else {
      engine.press(Typed{'7'});
    }
    engine.render(buffer);
    benchmark::DoNotOptimize(buffer);
  }
  reportPeakMemory(state);
}
BENCHMARK(BM_FieldKeyToRedrawnScreen);

// A whole exchange: the program's DISPLAY and INPUT carried out, the key that
// ends the entry, and the redraw.
void BM_CommandsKeyAndRedraw(benchmark::State& state) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  for (const char* command : {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"}) {
    engine.execute(command);
  }
  ScreenBuffer buffer;
  for (auto _ : state) {
    engine.execute("DISPLAY,RESULT,= 15.25 ");
    engine.execute("INPUT,N,RC");
    benchmark::DoNotOptimize(engine.press(Key::Tab));
    engine.render(buffer);
  }
  reportPeakMemory(state);
}
BENCHMARK(BM_CommandsKeyAndRedraw);

}  // namespace
