/** @file CharacterListBench.cpp A character list box of ten visible lines drawn, each line composing its portrait anew. */
#include "DemoFigures.h"
#include "PortraitWorld.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "data/CNewText.h"
#include "graphics/SystemFonts.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterListBox.h"
#include "widgets/CCharacterListBoxEntry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kLines = 10;

/// The demo data's portraits, fonts and texts; ten grown courtiers of every court
/// position, of both sexes and many cultures (so of every look; the genes are a new
/// character's), each his own id, in a court list of ten lines' height.
class CourtList {
public:
    CourtList()
    {
        LoadSystemFonts();
        CreateTextDatabase()->LoadTextDatabase(0);
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        int i = 0;
        for (const DemoPortraitSpec& spec : DemoPortraitSpecs(kLines)) {
            auto courtier = std::make_unique<CCharacter>();
            courtier->SetId(CTQID{10, 100 + i});
            courtier->SetBirthDate(CDate(1, 1, 1060 + i));
            courtier->SetGender(spec.sex);
            courtier->SetCulture(spec.culture);
            courtier->SetName("Osric");
            courtier->SetCourtPosition(i % 7);
            box_.AddEntry(new CCharacterListBoxEntry(courtier.get()));
            courtiers_.push_back(std::move(courtier));
            ++i;
        }
        box_.SetPosition(400, 200);
    }
    ~CourtList()
    {
        courtiers_.clear();
        SetClockDate(nullptr);
        ClearIdRegistries();
        DeleteTextDatabase();
        FreeSystemFonts();
    }
    CourtList(const CourtList&) = delete;
    CourtList& operator=(const CourtList&) = delete;

    CCharacterListBox& Box() { return box_; }

private:
    PortraitWorld portraits_;
    CDate today_{1, 1, 1100};
    std::vector<std::unique_ptr<CCharacter>> courtiers_;
    CCharacterListBox box_{CCharacterListBoxEntry::kWidth, kLines * CCharacterListBoxEntry::kHeight, 0, 0, nullptr};
};

void BM_DrawCharacterList(benchmark::State& state)
{
    CourtList list;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Box().Draw(0));
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DrawCharacterList)->Unit(benchmark::kMillisecond);

} // namespace
