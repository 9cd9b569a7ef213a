/** @file WorldNoticeLog.h A listener of the world's notices for tests: it keeps the last province and area notice sent. */
#pragma once

#include "world/WorldNotices.h"

#include <cstdint>

/// What a province last told the listener.
struct ProvinceNotice {
    std::int32_t topic = 0;
    CTQCountry* oldOwner = nullptr;
    CProvince* province = nullptr;
};

/// What the areas last told the listener.
struct AreaNotice {
    enum Kind : std::int32_t { kNone, kNeighbourAdded, kNeighbourRemoved, kDissolved };
    Kind kind = kNone;
    const CTQOwnerArea* area = nullptr;
    const CTQOwnerArea* other = nullptr; ///< the neighbouring area; null for a dissolved area
};

inline ProvinceNotice& LastProvinceNotice()
{
    static ProvinceNotice notice;
    return notice;
}

inline AreaNotice& LastAreaNotice()
{
    static AreaNotice notice;
    return notice;
}

/// Installs the listener with both notices empty; the addresses are never followed.
inline void InstallWorldNoticeLog()
{
    LastProvinceNotice() = ProvinceNotice{};
    LastAreaNotice() = AreaNotice{};
    WorldListener listener;
    listener.provinceChanged = [](std::int32_t topic, CTQCountry* oldOwner, CProvince& province) {
        LastProvinceNotice() = ProvinceNotice{topic, oldOwner, &province};
    };
    listener.areaAdded = [](CTQOwnerArea& area, CTQOwnerArea& neighbour) {
        LastAreaNotice() = AreaNotice{AreaNotice::kNeighbourAdded, &area, &neighbour};
    };
    listener.areaRemoved = [](CTQOwnerArea& area, CTQOwnerArea& neighbour) {
        LastAreaNotice() = AreaNotice{AreaNotice::kNeighbourRemoved, &area, &neighbour};
    };
    listener.areaDissolved = [](CTQOwnerArea& area) {
        LastAreaNotice() = AreaNotice{AreaNotice::kDissolved, &area, nullptr};
    };
    SetWorldListener(listener);
}

/// Takes the listener back.
inline void RemoveWorldNoticeLog()
{
    SetWorldListener(WorldListener{});
}
