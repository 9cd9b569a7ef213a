/** @file AreaUpdate.h The land areas' answer to a province's change of controller. */
#pragma once

#include <cstdint>

class CProvince;
class CTQCountry;
class CTQOwnerArea;

/// Takes the province out of its land area (deleting the area when it empties, or
/// splitting it around the province) and into a land area of the new controller
/// (joining, merging or starting one). Called by SetController once the controller
/// field has changed; nothing while no areas are built.
void UpdateProvinceArea(CProvince& province, CTQCountry* newController, CTQCountry* oldController);

/// Re-files the former neighbours of a province of the controller that has just left
/// `area`: each keeps the area, joins a touching area of the controller, or starts one.
void SplitArea(CTQOwnerArea& area, CProvince& province, CTQCountry* controller);
/// Moves a province from one area to another (or back into the same one) and counts its
/// contacts for the new one.
void MoveProvinceToArea(CTQOwnerArea& from, CTQOwnerArea& to, CProvince& province);
/// Moves every province and contact of `from` into `into`; `from` is left empty.
void MergeAreas(CTQOwnerArea& into, CTQOwnerArea& from);
