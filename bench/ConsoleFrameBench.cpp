/** @file ConsoleFrameBench.cpp One 1024 x 768 frame's drawing of the developer console open with its 200 lines kept. */
#include "data/DataPath.h"
#include "core/WellKnownIds.h"
#include "drawing/ImageTables.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "graphics/SystemFonts.h"
#include "support/StandInVideo.h"
#include "widgets/CConsole.h"

#include <benchmark/benchmark.h>

namespace {

/// The demo data's fonts on an off-screen 16-bit screen of the stand-in device.
class ConsoleScreen {
public:
    // The member video_ is constructed before this body and destroyed after the destructor's, so
    // the fonts are loaded and freed while the screen exists.
    ConsoleScreen()
    {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        BuildImageTables();
        LoadSystemFonts();
    }
    ~ConsoleScreen()
    {
        FreeSystemFontPictures();
        FreeSystemFonts();
    }
    // A copy's destructor would free the shared fonts a second time.
    ConsoleScreen(const ConsoleScreen&) = delete;
    ConsoleScreen& operator=(const ConsoleScreen&) = delete;

private:
    StandInVideo video_{1024, 768, true};
};

void BM_ConsoleFrame(benchmark::State& state)
{
    ConsoleScreen screen;
    CConsole console;
    for (int line = 0; line < CConsole::kMaxLines; ++line) {
        console.Output("%%070Message sent to all players in group %%550#%d\n", line % 10);
    }
    const auto toggle = MakeEvent<CTQGenericEvent>(CTQEVT_TOGGLE_CONSOLE, kSystemId);
    console.HandleEvent(toggle.get());
    // The event toggles, so it would close a console that was already open; this check skips the
    // benchmark rather than time a closed one.
    if (console.GetLineCount() != CConsole::kMaxLines || !console.IsOpen()) {
        state.SkipWithError("the console is not open with its 200 lines");
        return;
    }
    for (auto _ : state) {
        console.Draw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConsoleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
