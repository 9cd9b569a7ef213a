/** @file WorldNoise.h Smooth value noise over the wrapping world, in integer maths so that every machine draws the same world. */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// Noise values run from 0 to this.
constexpr int kNoiseTop = 65535;

/// Hashed values on a square lattice with `columns` points around the world, blended
/// with a smooth step: smooth noise 0..kNoiseTop at every grid cell, wrapping from east
/// to west.
class LatticeNoise {
public:
    LatticeNoise(std::uint64_t seed, int columns);

    /// The noise at grid cell (x, y), x 0..kGridWidth - 1, y 0..kGridHeight - 1.
    int At(int x, int y) const;
    /// Adds the noise of every cell of row y, times the weight, to the row's sums.
    void AddRow(int y, int weight, std::int64_t* sums) const;

private:
    int columns_;
    int rows_;
    std::vector<std::uint16_t> values_;
    std::vector<std::uint16_t> columnOf_;  ///< the lattice column west of each grid column
    std::vector<std::int32_t> blendOf_;    ///< the smoothed step toward the next, in 1/65536
};

/// Octaves of lattice noise, each with twice the columns of the one before, added with
/// the given weights: noise 0..kNoiseTop with detail at every scale.
class FractalNoise {
public:
    FractalNoise(std::uint64_t seed, int columns, std::vector<int> weights);

    int At(int x, int y) const;
    /// The noise of every cell of row y into out (kGridWidth values).
    void Row(int y, int* out) const;

private:
    std::vector<LatticeNoise> octaves_;
    std::vector<int> weights_;
    std::int64_t total_ = 0;
};

/// A byte for every grid cell from the noise there: value (cell, noise) clamped to
/// 0..255, row by row on several threads.
std::vector<std::uint8_t> MakeCellBytes(const FractalNoise& noise, const std::function<int(int, int)>& value);
