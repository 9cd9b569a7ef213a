/** @file ProvinceDistance.cpp How far apart two places of the map lie. */
#include "world/ProvinceDistance.h"

#include "world/MapFiles.h"

#include <cmath>
#include <cstdlib>

double GetMapDistance(CProvince::Point a, CProvince::Point b)
{
    double dx = std::abs(static_cast<double>(a.x) - b.x);
    if (dx > kMapWidth / 2) {
        dx = kMapWidth - dx;
    }
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float GetProvinceDistance(const CProvince& a, const CProvince& b)
{
    if (&a == &b) {
        return 0.0F;
    }
    // The distance is a float before it is scaled, as every machine computes it.
    const auto distance = static_cast<float>(GetMapDistance(a.GetCentrePoint(), b.GetCentrePoint()));
    return static_cast<float>(distance / 100.0);
}
