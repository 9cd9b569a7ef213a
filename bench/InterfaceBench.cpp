/** @file InterfaceBench.cpp One 1024 x 768 frame of the interface's three passes: the panel, 33 buttons and four overlapping windows. */
#include "core/GameState.h"
#include "data/DataPath.h"
#include "drawing/ImageTables.h"
#include "graphics/CImageNode.h"
#include "support/StandInVideo.h"
#include "widgets/CInterface.h"
#include "widgets/CTQBtn.h"
#include "widgets/CWindow.h"
#include "widgets/CWindowFrameSet.h"
#include "widgets/SpanTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kButtons = 33;
constexpr std::int32_t kButtonSide = 24;
constexpr std::int32_t kButtonsARow = 8;

/// The demo data's panel and window frames on an off-screen 16-bit screen of the
/// stand-in device, a game running, the interface over it with its buttons in the panel
/// and four 400 x 300 windows, each 60 pixels right of and below the last.
class InterfaceScreen {
public:
    InterfaceScreen()
    {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        BuildImageTables();
        CreateSpanTable();
        CreateWindowFrameSets();
        SetGameRunning(true);
        interface_ = std::make_unique<CInterface>();
        for (std::int32_t id = 0; id < kButtons; ++id) {
            auto button = std::make_unique<CTQBtn>(kButtonSide * CTQBtn::kFrames, kButtonSide, 16);
            button->SetId(id);
            button->GetImage()->Fill(CVideo::MakeColor(90 + id * 4, 60, 40));
            button->SetPosition(8 + (id % kButtonsARow) * (kButtonSide + 4), 260 + (id / kButtonsARow) * (kButtonSide + 4));
            interface_->AddButton(button.get());
            buttons_.push_back(std::move(button));
        }
        for (std::int32_t i = 0; i < 4; ++i) {
            const CPoint corner{300 + 60 * i, 100 + 60 * i};
            auto* window = new CWindow;
            window->Create(&corner, 400, 300, 16);
            interface_->AddWindow(window);
        }
    }
    ~InterfaceScreen()
    {
        interface_.reset();
        SetGameRunning(false);
        DeleteWindowFrameSets();
        DeleteSpanTable();
    }
    InterfaceScreen(const InterfaceScreen&) = delete;
    InterfaceScreen& operator=(const InterfaceScreen&) = delete;

    CInterface& Interface() const { return *interface_; }

private:
    StandInVideo video_{1024, 768, true};
    std::vector<std::unique_ptr<CTQBtn>> buttons_;
    std::unique_ptr<CInterface> interface_;
};

void BM_InterfaceFrame(benchmark::State& state)
{
    InterfaceScreen screen;
    CInterface& ui = screen.Interface();
    for (auto _ : state) {
        ui.Draw(CInterface::kPanelPass);
        ui.Draw(CInterface::kButtonPass);
        ui.Draw(CInterface::kWindowPass);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMicrosecond);

} // namespace
