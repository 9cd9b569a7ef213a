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
    void (*seaNeighbourAdded)(CTQOwnerArea& area, CTQOwnerArea& neighbour) = nullptr;
    void (*seaNeighbourRemoved)(CTQOwnerArea& area, CTQOwnerArea& neighbour) = nullptr;
    void (*landAreaRemoved)(CTQOwnerArea& area) = nullptr;
};
void SetWorldListener(const WorldListener& listener);

/// Hands the province and its old owner to the subscribers of the topic.
void NotifyProvinceSubscribers(std::int32_t topic, CTQCountry* oldOwner, CProvince& province);
/// A land area gained or lost a sea area (a coast) as its neighbour.
void NotifySeaNeighbourAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour);
void NotifySeaNeighbourRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour);
/// A land area is about to be freed; the listener must not keep its address.
void NotifyLandAreaRemoved(CTQOwnerArea& area);
