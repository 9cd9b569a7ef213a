/** @file AreaBuild.h The building and freeing of every area of a game, and the lists of sea and lake areas. */
#pragma once

#include "data/CList.h"

class CTQLakeArea;
class CTQSeaArea;

/// Builds the land areas of every country's controlled provinces, the sea areas of the
/// ocean and lake provinces, and every area's neighbours. Runs once the scenario or the
/// save has been read.
void BuildAreas();
/// Frees every area and empties every list of areas; ends a game.
void DeleteAllAreas();

/// Between BuildAreas and DeleteAllAreas. Outside a game a change of controller
/// touches no area: one made then would outlive the game's teardown.
bool AreAreasBuilt();
/// Whether the build found every neighbour record mirrored, of the same count, in the
/// named area's list, as links that go both ways make them. Every update changes both
/// sides alike and keeps them so; a one-way link may leave a record naming an area
/// whose own records do not name back. False outside a game.
bool AreRecordsMirrored();

/// Every sea area, in the order they were built.
CList<CTQSeaArea*>& GetSeaAreas();
/// Every lake area: none is ever built, so it stays empty.
CList<CTQLakeArea*>& GetLakeAreas();
