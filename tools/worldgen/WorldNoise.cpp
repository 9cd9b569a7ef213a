/** @file WorldNoise.cpp Smooth value noise over the wrapping world, for coastlines and warped borders. */
#include "WorldNoise.h"

#include "WorldHash.h"

#include <cmath>

namespace {

double SmoothStep(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

double LatticeValue(std::uint64_t seed, long long column, long long row, int columns)
{
    long long wrapped = column % columns;
    if (wrapped < 0) {
        wrapped += columns;
    }
    return UnitOf(seed, static_cast<std::uint64_t>(wrapped), static_cast<std::uint64_t>(row + 1000));
}

} // namespace

double LatticeNoise(std::uint64_t seed, double x, double y, int columns, double spacing)
{
    const double gx = x / spacing;
    const double gy = y / spacing;
    const double fx = std::floor(gx);
    const double fy = std::floor(gy);
    const long long column = static_cast<long long>(fx);
    const long long row = static_cast<long long>(fy);
    const double tx = SmoothStep(gx - fx);
    const double ty = SmoothStep(gy - fy);
    const double top = LatticeValue(seed, column, row, columns) * (1.0 - tx)
                       + LatticeValue(seed, column + 1, row, columns) * tx;
    const double bottom = LatticeValue(seed, column, row + 1, columns) * (1.0 - tx)
                          + LatticeValue(seed, column + 1, row + 1, columns) * tx;
    return top * (1.0 - ty) + bottom * ty;
}
