/** @file CPalette.h A 256-colour palette with its colours ready as 16-bit pixels. */
#pragma once

#include <array>
#include <cstdint>
#include <string>

/// One colour of a palette; the fourth byte is carried along but never read.
struct SPaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
};

/// The colours of an 8-bit image and, beside them, the same colours as pixels of the
/// display's 16-bit format at three brightnesses, so that 8-bit images are drawn into
/// 16-bit ones by look-up. Each pixel stands in both halves of its word, so two pixels
/// are written at once. Records that fill their own colours (a country's flag) build
/// the tables themselves.
class CPalette {
public:
    static constexpr int kColours = 256;

    /// The colours the interface asks for by name, in their slots.
    enum NamedColour : int {
        kTransparent,
        kBlack,
        kWhite,
        kRed,
        kGreen,
        kBlue,
        kNamedColours,
    };

    /// Reads the colours of the file "gfx\palette\<name>" and builds the pixel tables and
    /// the named colours. A .bmp file gives its colour table (1), and one without a table
    /// is fatal ("Palette '%s' not found!"); a .act file gives its 256 red, green, blue
    /// triples (1). Other names read no colours and give 0. Colours not read are black.
    int Load(const char* name);
    /// The 768 bytes of a raw colour table at the game path; what the file lacks stays
    /// as it was. Always 1.
    int ReadAct(const char* path);
    /// The colour table of a .bmp file at the game path; fatal when it has none. Always 1.
    int ReadFromBitmap(const char* path);

    /// Recomputes the three pixel tables from the entries in the current pixel format.
    void BuildColourTables();
    /// The entry nearest to the colour, among 1 to 255: entry 0 is the transparent one
    /// and never chosen; the lowest index wins a tie.
    std::uint8_t FindColor(int red, int green, int blue) const;
    /// The entry of a colour name ("black", "white" ...); 0 for other names.
    std::uint8_t GetNamedColour(const char* colourName) const;

    std::string name; ///< the file name it was loaded from, without the folder
    std::array<SPaletteEntry, kColours> entries{};
    std::array<std::uint32_t, kColours> fullColours{};
    std::array<std::uint32_t, kColours> halfColours{};   ///< each channel halved
    std::array<std::uint32_t, kColours> brightColours{}; ///< each channel x 1.5, at most 255
    std::array<std::uint8_t, kNamedColours> namedColours{};
};
