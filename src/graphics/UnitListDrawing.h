/** @file UnitListDrawing.h The armies of a province on the map: their flags in a fan, the figure shown, their strength bars, markers and hit tests. */
#pragma once

#include <cstdint>
#include <functional>

class CSpriteHandle;
class CTQSelectedUnitList;
class CTQUnit;
class CTQUnitList;

/// The flags of the visible armies of the place (position mode) in a fan over the
/// figure: at most the last nine, one retreat flag only. Whether the list holds a
/// selected army.
bool DrawUnitListFlags(const CTQUnitList& list, CSpriteHandle& surface, std::int32_t mode, bool zoom, bool barsOnly);
/// The flags, the figure of the army shown for the place (the first, or a later
/// selected one) unless only bars are asked for, and the armies' strength bars placed
/// under it, drawn while one of them is selected, with the selection marker at a
/// selected army's bar. Whether the list holds a selected army.
bool DrawUnitList(const CTQUnitList& list, CSpriteHandle& surface, std::int32_t mode, bool zoom, bool barsOnly);
/// The places centre, marching, defender and attacker, in that order.
void DrawUnitListPlaces(const CTQUnitList& list, CSpriteHandle& surface, bool barsOnly);
/// The marker at the bar of every army that the map shows (`shown`: held by the
/// display list, its province on screen and visible).
void DrawUnitListMarkers(const CTQUnitList& list, CSpriteHandle& surface,
                         const std::function<bool(const CTQUnit&)>& shown, CSpriteHandle& marker);
/// The markers through each selected army's province list where it has armies, else at
/// the army's own bar.
void DrawSelectionMarkers(const CTQSelectedUnitList& selection, CSpriteHandle& surface,
                          const std::function<bool(const CTQUnit&)>& shown, CSpriteHandle& marker);
/// The first army whose strength bar holds the map point; null for none.
CTQUnit* FindUnitAt(const CTQUnitList& list, std::int32_t x, std::int32_t y);
/// The first hit of each selected army's province list.
CTQUnit* FindSelectedUnitAt(const CTQSelectedUnitList& selection, std::int32_t x, std::int32_t y);
/// The local player's selection marker, drawn at a selected army's bar: the map view
/// hands it over while it exists (null: none is drawn).
void SetSelectionMarker(CSpriteHandle* marker);
