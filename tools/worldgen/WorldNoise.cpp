/** @file WorldNoise.cpp Smooth value noise over the wrapping world, in integer maths so that every machine draws the same world. */
#include "WorldNoise.h"

#include "WorldGrid.h"
#include "WorldHash.h"

#include <algorithm>

namespace {

// Blends hashed 16-bit values from the four lattice points around a grid cell, with fractions in
// fixed point where 65536 is one. LatticeNoise works out the east-west half of the blend once, in
// its constructor, so a lookup has only the north-south half to derive. FractalNoise keeps several
// lattices and returns their weighted mean, for one cell or a whole row. MakeCellBytes walks the
// grid in bands of such rows and passes each value through the caller's function.
constexpr std::int64_t kOne = 65536;

/// 3t^2 - 2t^3 for t of 0..65535 in 1/65536.
std::int64_t SmoothStep(std::int64_t t)
{
    // The product carries three factors of 65536 and stays below 2^48; the shift drops two of
    // them. Halfway stays halfway: 32768 gives 32768.
    return (t * t * (3 * kOne - 2 * t)) >> 32;
}

} // namespace

LatticeNoise::LatticeNoise(std::uint64_t seed, int columns)
    : columns_(columns), rows_(columns * kGridHeight / kGridWidth + 2)
{
    values_.reserve(static_cast<std::size_t>(columns_) * rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            values_.push_back(static_cast<std::uint16_t>(HashOf(seed, static_cast<std::uint64_t>(column),
                                                                static_cast<std::uint64_t>(row)) >> 48));
        }
    }
    // Positions in lattice steps of 1/kGridWidth, so that every column count fits the
    // world's width exactly.
    for (int x = 0; x < kGridWidth; ++x) {
        const std::int64_t px = static_cast<std::int64_t>(x) * columns_;
        columnOf_.push_back(static_cast<std::uint16_t>(px / kGridWidth));
        // The remainder is the way to the next lattice column: with 8 columns, a cell a sixteenth
        // of the way round is at column 0, fraction 32768.
        blendOf_.push_back(static_cast<std::int32_t>(SmoothStep((px % kGridWidth) * kOne / kGridWidth)));
    }
}

int LatticeNoise::At(int x, int y) const
{
    // Dividing by the width here too keeps the lattice steps equally long in both directions.
    const std::int64_t py = static_cast<std::int64_t>(y) * columns_;
    const std::int64_t sy = SmoothStep((py % kGridWidth) * kOne / kGridWidth);
    const std::uint16_t* upper = &values_[static_cast<std::size_t>(py / kGridWidth) * columns_];
    const std::uint16_t* lower = upper + columns_;
    const int column = columnOf_[static_cast<std::size_t>(x)];
    // The last column blends into column 0, which closes the seam between east and west.
    const int next = column + 1 == columns_ ? 0 : column + 1;
    const std::int64_t sx = blendOf_[static_cast<std::size_t>(x)];
    const std::int64_t top = upper[column] * kOne + (upper[next] - upper[column]) * sx;
    const std::int64_t bottom = lower[column] * kOne + (lower[next] - lower[column]) * sx;
    // Both rows are already scaled by 65536 and the blend scales them again, hence the shift by
    // 32: 100 above and 300 below at half way give 200.
    return static_cast<int>((top * kOne + (bottom - top) * sy) >> 32);
}

void LatticeNoise::AddRow(int y, int weight, std::int64_t* sums) const
{
    const std::int64_t py = static_cast<std::int64_t>(y) * columns_;
    const std::int64_t sy = SmoothStep((py % kGridWidth) * kOne / kGridWidth);
    const std::uint16_t* upper = &values_[static_cast<std::size_t>(py / kGridWidth) * columns_];
    const std::uint16_t* lower = upper + columns_;
    for (int x = 0; x < kGridWidth; ++x) {
        const int column = columnOf_[static_cast<std::size_t>(x)];
        const int next = column + 1 == columns_ ? 0 : column + 1;
        const std::int64_t sx = blendOf_[static_cast<std::size_t>(x)];
        const std::int64_t top = upper[column] * kOne + (upper[next] - upper[column]) * sx;
        const std::int64_t bottom = lower[column] * kOne + (lower[next] - lower[column]) * sx;
        // Shifting before weighting rounds just as At does, so both ways give identical noise.
        sums[x] += ((top * kOne + (bottom - top) * sy) >> 32) * weight;
    }
}

FractalNoise::FractalNoise(std::uint64_t seed, int columns, std::vector<int> weights) : weights_(std::move(weights))
{
    for (std::size_t octave = 0; octave < weights_.size(); ++octave) {
        // Mixing the seed gives each octave its own lattice; 60 columns become 60, 120, 240.
        octaves_.emplace_back(MixBits(seed + octave), columns << octave);
        total_ += weights_[octave];
    }
}

int FractalNoise::At(int x, int y) const
{
    std::int64_t sum = 0;
    for (std::size_t octave = 0; octave < octaves_.size(); ++octave) {
        sum += static_cast<std::int64_t>(octaves_[octave].At(x, y)) * weights_[octave];
    }
    return static_cast<int>(sum / total_);
}

void FractalNoise::Row(int y, int* out) const
{
    std::vector<std::int64_t> sums(kGridWidth, 0);
    for (std::size_t octave = 0; octave < octaves_.size(); ++octave) {
        octaves_[octave].AddRow(y, weights_[octave], sums.data());
    }
    for (int x = 0; x < kGridWidth; ++x) {
        out[x] = static_cast<int>(sums[static_cast<std::size_t>(x)] / total_);
    }
}

std::vector<std::uint8_t> MakeCellBytes(const FractalNoise& noise, const std::function<int(int, int)>& value)
{
    std::vector<std::uint8_t> bytes(kGridCells);
    ForRowBands(kGridHeight, [&](int first, int end) {
        std::vector<int> row(kGridWidth);
        for (int y = first; y < end; ++y) {
            noise.Row(y, row.data());
            for (int x = 0; x < kGridWidth; ++x) {
                const int cell = CellAt(x, y);
                // Clamping must precede the cast, which would wrap 256 to 0. The caller's function
                // runs inside the bands, so it must bear concurrent calls.
                bytes[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(std::clamp(value(cell, row[static_cast<std::size_t>(x)]), 0, 255));
            }
        }
    });
    return bytes;
}
