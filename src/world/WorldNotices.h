/** @file WorldNotices.h How the world tells the computer players of a change to a province or an area. */
#pragma once

#include <cstdint>

class CProvince;
class CTQCountry;
class CTQOwnerArea;

/// The topic of a province's change of owner.
constexpr std::int32_t kOwnerChangeTopic = 19;

/// The computer players stand above the world. They install their listener at start-up
/// (an empty one takes it back); a call with no listener installed tells nobody.
struct WorldListener {
    void (*provinceChanged)(std::int32_t topic, CTQCountry* oldOwner, CProvince& province) = nullptr;
    void (*areaAdded)(CTQOwnerArea& area, CTQOwnerArea& neighbour) = nullptr;
    void (*areaRemoved)(CTQOwnerArea& area, CTQOwnerArea& neighbour) = nullptr;
    void (*areaDissolved)(CTQOwnerArea& area) = nullptr;
};
void SetWorldListener(const WorldListener& listener);

/// Hands the province and its old owner to the subscribers of the topic.
void NotifyProvinceSubscribers(std::int32_t topic, CTQCountry* oldOwner, CProvince& province);
/// An area gained or lost a neighbouring area.
void NotifyAreaAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour);
void NotifyAreaRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour);
/// An area is taken apart and about to be freed; the listener must not keep its address.
void NotifyAreaDissolved(CTQOwnerArea& area);
