/** @file FigureFrameBench.cpp One frame of the figures over a 1024 x 768 map view of the full-size demo world: 2,000 armies with their bars, every port, 200 five-point arrows and 100 portraits, after one animation tick over them. */
#include "DemoFigures.h"
#include "DemoMapScreen.h"
#include "DemoWorldMap.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CPortrait.h"
#include "graphics/PortraitSheets.h"
#include "graphics/UnitDisplayMaker.h"
#include "military/UnitDisplay.h"
#include "world/CProvince.h"
#include "world/CTQPort.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kArmies = 2000;
constexpr std::int32_t kArrows = 200;
constexpr int kPortraits = 100;

/// The display's makers for as long as it lives, so that the ports the provinces read
/// get their figures.
class InstalledUnitDisplay {
public:
    InstalledUnitDisplay() { InstallUnitDisplay(); }
    ~InstalledUnitDisplay()
    {
        SetUnitDisplayMaker({});
        CUnitSprite::FreeSpriteSet();
    }
    InstalledUnitDisplay(const InstalledUnitDisplay&) = delete;
    InstalledUnitDisplay& operator=(const InstalledUnitDisplay&) = delete;
};

/// The demo world's provinces with their ports, the figures over the screen, and the
/// map view covering the screen again after the map was made.
class FigureFrame {
public:
    FigureFrame()
    {
        CGameMapBase::SetDisplayRect(0, 0, DemoMapScreen::kWidth, DemoMapScreen::kHeight);
        CGameMapBase::CenterMapOn(0, 0);
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            if (CTQPort* port = GetProvince(id)->GetPort()) {
                ports_.push_back(port);
            }
        }
        LoadPortraitSheets();
        int i = 0;
        for (const DemoPortraitSpec& spec : DemoPortraitSpecs(kPortraits)) {
            auto portrait = std::make_unique<CPortrait>(spec.genes.c_str(), spec.sex, spec.culture);
            // Ten rows of ten over the screen.
            portrait->SetPosition(i % 10 * 96, i / 10 * 64);
            portraits_.push_back(std::move(portrait));
            ++i;
        }
    }
    ~FigureFrame()
    {
        portraits_.clear();
        FreePortraitSheets();
    }
    FigureFrame(const FigureFrame&) = delete;
    FigureFrame& operator=(const FigureFrame&) = delete;

    /// The animation tick over every figure, then each drawn: armies and bars, ports,
    /// arrows, portraits.
    void Run(CTQEvent& tick) const
    {
        armies_.Tick(tick);
        for (CTQPort* port : ports_) {
            port->GetFigure()->HandleEvent(&tick);
        }
        for (const auto& arrow : arrows_.Arrows()) {
            arrow->HandleEvent(&tick);
        }
        armies_.Draw();
        for (CTQPort* port : ports_) {
            port->Draw();
        }
        for (const auto& arrow : arrows_.Arrows()) {
            arrow->Draw(0);
        }
        for (const auto& portrait : portraits_) {
            portrait->Draw(0);
        }
    }

    std::size_t CountPorts() const { return ports_.size(); }

private:
    DemoMapScreen screen_;
    InstalledUnitDisplay display_;
    DemoWorldMap world_{CDate(1, 1, 1066)};
    DemoArmyFigures armies_{kArmies};
    DemoArrows arrows_{kArrows};
    std::vector<CTQPort*> ports_;
    std::vector<std::unique_ptr<CPortrait>> portraits_;
};

void BM_FigureFrame(benchmark::State& state)
{
    const FigureFrame frame;
    CTQAnimTickEvent tick;
    tick.SetType(CTQEVT_TICK_ANIMATIONS);
    tick.Set(CTQAnimTickEventData::ticks, 3U);
    for (auto _ : state) {
        frame.Run(tick);
    }
    state.counters["ports"] = static_cast<double>(frame.CountPorts());
}
BENCHMARK(BM_FigureFrame)->Unit(benchmark::kMillisecond);

} // namespace
