/** @file CLawTuple.cpp The law flags and the groups that make laws exclude each other. */
#include "realm/CLawTuple.h"

#include <cstddef>

namespace {

bool IsLaw(int law)
{
    return law >= 0 && law < CLawTuple::kLawCount;
}

} // namespace

bool CLawTuple::GetLaw(int law) const
{
    return IsLaw(law) && laws_.test(static_cast<std::size_t>(law));
}

void CLawTuple::SetLaw(int law)
{
    if (!IsLaw(law)) {
        return;
    }
    const int group = GetGroup(law);
    for (int other = 0; other < kLawCount; ++other) {
        if (GetGroup(other) == group) {
            laws_.reset(static_cast<std::size_t>(other));
        }
    }
    laws_.set(static_cast<std::size_t>(law));
}

void CLawTuple::ClearLaw(int law)
{
    if (IsLaw(law)) {
        laws_.reset(static_cast<std::size_t>(law));
    }
}

int CLawTuple::GetGroup(int law)
{
    if (!IsLaw(law)) {
        return -1;
    }
    if (law <= 6) {
        return 0;
    }
    return law <= 10 ? 1 : 2;
}
