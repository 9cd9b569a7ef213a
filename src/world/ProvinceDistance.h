/** @file ProvinceDistance.h How far apart two places of the map lie, measured the short way round the east-west seam. */
#pragma once

#include "world/CProvince.h"

/// The straight distance between two map points in map pixels. The world wraps from east
/// to west, so a horizontal gap of more than half the map is measured the other way round.
double GetMapDistance(CProvince::Point a, CProvince::Point b);

/// The distance between the centres of two provinces in hundreds of map pixels; 0 from a
/// province to itself.
float GetProvinceDistance(const CProvince& a, const CProvince& b);
