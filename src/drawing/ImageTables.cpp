/** @file ImageTables.cpp The shade and multiply tables that brighten and darken 5-bit colour channels. */
#include "drawing/ImageTables.h"

namespace {

ImageTable shadeTable{};
ImageTable multiplyTable{};

} // namespace

void BuildImageTables()
{
    // In single precision, truncated toward zero, so that every machine draws the same.
    for (int i = 0; i < kImageTableSide; ++i) {
        for (int j = 0; j < kImageTableSide; ++j) {
            const float side = static_cast<float>(kImageTableSide);
            shadeTable[i * kImageTableSide + j] =
                static_cast<std::uint8_t>((static_cast<float>(kImageTableSide - i) / side) * static_cast<float>(j)
                                          + static_cast<float>(i));
            multiplyTable[j * kImageTableSide + i] =
                static_cast<std::uint8_t>((static_cast<float>(i) / side) * static_cast<float>(j));
        }
    }
}

const ImageTable& GetShadeTable()
{
    return shadeTable;
}

const ImageTable& GetMultiplyTable()
{
    return multiplyTable;
}
