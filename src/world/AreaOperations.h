/** @file AreaOperations.h What the area build and the area update share: neighbour counts, derived fields, the flood fill and the lookups of the computer players. */
#pragma once

#include "world/CProvince.h"
#include "world/CTQOwnerArea.h"
#include "world/ProvinceTable.h"

#include <cstdint>
#include <functional>
#include <string>

class CTQCountry;

/// Adds n to A's contact count with B: a record that falls to 0 or below goes, a
/// missing one is made for a positive n. The computer players hear of both. Only A's
/// side changes; callers apply the same amount to B's.
void AdjustNeighbourArea(CTQOwnerArea& a, CTQOwnerArea& b, std::int32_t n);
/// Builds the area's side of its neighbour records anew from its provinces.
void RebuildNeighbourAreas(CTQOwnerArea& area);
/// Adds the province to the area and takes in every touching province of the same
/// controller that has no area and fits the area's kind.
void FloodFillArea(CTQOwnerArea& area, CProvince& province);

/// The average level factor of the provinces; the port average stays 0.
void UpdateAreaAverages(CTQOwnerArea& area);
/// The first province with a port, else the first; 0 while empty.
void UpdateMainProvince(CTQOwnerArea& area);

/// The area of the first movement neighbour of the province that has the controller
/// and an area; null when none.
CTQOwnerArea* FindAdjacentArea(CProvince& province, const CTQCountry* controller);
/// The first node of the list whose record refers to the area; an empty position when none.
CTQNeighborAreaList::Position FindNeighbourAreaNode(CTQNeighborAreaList& list, const CTQOwnerArea* area);
/// The controller of the area's first province; null for an empty area.
CTQCountry* GetAreaController(CTQOwnerArea& area);
/// The first province has a controller whose capital lies in this area.
bool IsControllersHomeArea(CTQOwnerArea& area);
/// Clears the mark of the area and of every marked area reached through neighbours.
void ClearAreaMarks(CTQOwnerArea& area);

/// Calls the function with every movement neighbour of the province, in array order.
template <typename Function>
void ForEachMovementNeighbour(const CProvince& province, Function function)
{
    const std::vector<AdjacencyRecord>& records = province.GetNeighbours();
    for (std::int32_t i = 0; i < province.GetMovementNeighbourCount(); ++i) {
        function(*GetProvince(static_cast<std::int32_t>(records[static_cast<std::size_t>(i)].neighbour)));
    }
}

/// The first break of the areas' bookkeeping, in words; empty when there is none. Every
/// province with an area is listed in it, and every land area of a country is non-empty
/// and lists only provinces that name it: a province naming an area that does not list
/// it would keep the area's address once a merge frees it. Records the build found
/// mirrored stay so: a land area that goes looks for records of it only among its own.
std::string FindAreaFault();
/// Calls the function with every area: the sea and lake areas, then each country's land
/// areas in slot order. The function must not add or remove areas.
void ForEachArea(const std::function<void(CTQOwnerArea&)>& function);
/// Whether every record of every area has its mirror of the same count in the named
/// area's list.
bool AreAllRecordsMirrored();
