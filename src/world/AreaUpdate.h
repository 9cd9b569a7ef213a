/** @file AreaUpdate.h The land areas' answer to a province's change of controller. */
#pragma once

class CProvince;
class CTQCountry;

/// Stand-in until the areas arrive: the real update takes the province out of its old
/// controller's land area and into one of the new controller's, splitting and merging
/// areas as needed. No areas exist yet, so there is nothing to update.
inline void UpdateProvinceArea(CProvince&, CTQCountry*, CTQCountry*) {}
