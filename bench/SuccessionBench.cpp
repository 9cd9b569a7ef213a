/** @file SuccessionBench.cpp Timing of the heir list under gavelkind in a family of 2,000. */
#include "core/CDate.h"
#include "core/IdRegistries.h"
#include "realm/CCharacter.h"
#include "realm/CLawTuple.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kFamilySize = 2000;
constexpr int kSonsEach = 4;

/// A founder whose family grows generation by generation, four sons each, until it
/// counts 2,000; every member registered, so that the heir list resolves them. Under
/// gavelkind the founder's heirs are counted 1, 5, 9, 13 ... at the walk's tests: the
/// limit of 10 is never met exactly, so the walk covers the whole family.
class Family {
public:
    Family()
    {
        InitIdRegistries(CTQID{}, 0);
        people_.reserve(kFamilySize);
        for (int n = 0; n < kFamilySize; ++n) {
            auto person = std::make_unique<CCharacter>();
            person->SetId(CTQID{10, n + 1});
            person->SetBirthDate(CDate(0, 0, 1000 + n / 10));
            if (n > 0) {
                CCharacter& father = *people_[static_cast<std::size_t>((n - 1) / kSonsEach)];
                person->SetParentIds(father.GetId(), CTQID{});
                father.AddChild(person.get());
            }
            people_.push_back(std::move(person));
        }
    }
    ~Family()
    {
        people_.clear();
        ClearIdRegistries();
    }

    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    const CCharacter& Founder() const { return *people_.front(); }

private:
    std::vector<std::unique_ptr<CCharacter>> people_;
};

/// The gavelkind heir list of the founder of the same family of 2,000.
void BM_GavelkindHeirs(benchmark::State& state)
{
    const Family family;
    CLawTuple laws;
    laws.SetLaw(4); // salic gavelkind
    std::size_t heirs = 0;
    for (auto _ : state) {
        heirs = laws.GetSuccessionCandidates(CRef<CCharacter>(&family.Founder()), 10).GetCount();
        benchmark::DoNotOptimize(heirs);
    }
    state.counters["heirs"] = static_cast<double>(heirs);
}
BENCHMARK(BM_GavelkindHeirs)->Unit(benchmark::kMicrosecond);

} // namespace
