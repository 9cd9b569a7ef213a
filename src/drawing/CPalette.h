/** @file CPalette.h A 256-colour palette with its colours ready as 16-bit pixels. */
#pragma once

#include <array>
#include <cstdint>

/// One colour of a palette; the fourth byte is carried along but never read.
struct SPaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
};

/// The colours of an 8-bit image and, beside them, the same colours as 16-bit pixels at
/// three brightnesses, so that 8-bit images are drawn into 16-bit ones by look-up. Each
/// pixel stands in both halves of its word, so two pixels are written at once.
///
/// Until the video code exists the pixels are RGB 5-6-5, and only the colour tables of
/// .bmp files are read.
class CPalette {
public:
    static constexpr int kColours = 256;

    /// Reads the colours of the file "gfx\palette\<name>" and builds the pixel tables.
    /// A .bmp file gives its colour table (1); one without a colour table, or missing,
    /// is fatal ("Palette '%s' not found!"). Other names read no colours and give 0,
    /// leaving the palette black.
    int Load(const char* name);

    /// Recomputes the three pixel tables from the entries.
    void BuildColourTables();

    std::array<SPaletteEntry, kColours> entries{};
    std::array<std::uint32_t, kColours> fullColours{};
    std::array<std::uint32_t, kColours> halfColours{};   ///< each channel halved
    std::array<std::uint32_t, kColours> brightColours{}; ///< each channel x 1.5, at most 255
};
