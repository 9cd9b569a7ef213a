/** @file CAlliedArea.h A connected block of the land areas of a country and its vassals. */
#pragma once

#include "data/CList.h"

class CProvince;
class CTQLandArea;

/// Land areas of one realm that touch one another, in the order the king added them.
/// It never frees the areas.
class CAlliedArea : public CList<CTQLandArea*> {
public:
    /// Empties the list and appends the provinces of each area in turn.
    void GetProvinces(CList<CProvince*>& provinces) const;
};
