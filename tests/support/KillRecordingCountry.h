/** @file KillRecordingCountry.h A country that notes the divisions it is asked to kill instead of posting events. */
#pragma once

#include "countries/CTQCountry.h"

#include <cstdint>
#include <vector>

class CDivision;

/// Notes each kill with its two flags and kills nothing.
class KillRecordingCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;

    void PostKillDivisionEvent(CDivision* division, std::int32_t first, std::int32_t second) override
    {
        kills.push_back({division, first, second});
    }

    struct Kill {
        CDivision* division;
        std::int32_t first;
        std::int32_t second;
    };
    std::vector<Kill> kills;
};
