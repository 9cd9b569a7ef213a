/** @file CLiegeHeirs.cpp Finding a liege's heirs once for a pass over his vassals. */
#include "realm/CLiegeHeirs.h"

#include "realm/CCharacter.h"

#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<CRef<CCharacter>> Listed(const CList<CRef<CCharacter>>& heirs)
{
    std::vector<CRef<CCharacter>> listed;
    for (const CRef<CCharacter>& heir : heirs) {
        listed.push_back(heir);
    }
    return listed;
}

} // namespace
#endif

const CList<CRef<CCharacter>>& CLiegeHeirs::Of(const CCharacter& liege)
{
    if (&liege != liege_) {
        heirs_ = liege.GetHeirs();
        liege_ = &liege;
    }
#ifndef NDEBUG
    // The debug build holds the kept heirs to those found afresh: the pass that keeps
    // them must have changed nothing that names an heir.
    const CList<CRef<CCharacter>> fresh = liege.GetHeirs();
    if (Listed(fresh) != Listed(heirs_)) {
        std::fprintf(stderr, "liege heirs: %u kept, %u found afresh for (%u, %d)\n", heirs_.GetCount(), fresh.GetCount(),
                     static_cast<unsigned>(liege.GetId().type), static_cast<int>(liege.GetId().number));
        std::abort();
    }
#endif
    return heirs_;
}
