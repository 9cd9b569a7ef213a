/** @file TagTestFolder.h A data folder with flag bitmaps and texts for the tag table's tests. */
#pragma once

#include "core/TagTable.h"
#include "data/CNewText.h"
#include "drawing/CPaletteDB.h"

#include "support/BitmapBytes.h"
#include "support/TempDataFolder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// An 8-bit 1 x 1 bitmap whose 256 colours tell where they came from: colour i is
/// (marker, i, 255 - i).
inline std::string PaletteBitmap(std::uint8_t marker)
{
    constexpr std::uint32_t kTableOffset = 14 + 40;
    constexpr std::uint32_t kPixelOffset = kTableOffset + 256 * 4;
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    bytes += "BM";
    put(kPixelOffset + 4, 4);
    put(0, 4);
    put(kPixelOffset, 4);
    for (const std::uint32_t value : {40U, 1U, 1U}) {
        put(value, 4); // header size, width, height
    }
    put(1, 2); // planes
    put(8, 2); // bits per pixel
    for (const std::uint32_t value : {0U, 4U, 2835U, 2835U, 256U, 0U}) {
        put(value, 4); // compression, image size, resolution, colours used and important
    }
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(255 - i); // blue, green, red, reserved
        bytes += static_cast<char>(i);
        bytes += static_cast<char>(marker);
        bytes += '\0';
    }
    put(0, 4); // the one pixel, padded to a whole row
    return bytes;
}

/// An 8-bit bitmap of the size, each pixel the index the function gives its point;
/// index 0 is transparent.
inline std::string EightBitBitmap(std::int32_t width, std::int32_t height, const std::function<int(int, int)>& index)
{
    BitmapBytes file;
    file.width = width;
    file.height = height;
    file.bits = 8;
    for (std::int32_t y = height - 1; y >= 0; --y) {
        for (std::int32_t x = 0; x < width; ++x) {
            file.pixels += static_cast<char>(index(x, y));
        }
    }
    return file.Encode();
}

/// Colour i of a palette bitmap of the marker, (marker, i, 255 - i), as RGB555.
inline std::uint16_t MarkedColour(int marker, int i)
{
    return static_cast<std::uint16_t>((marker >> 3) << 10 | (i >> 3) << 5 | (255 - i) >> 3);
}

/// Markers of the flag bitmaps every test folder holds.
constexpr std::uint8_t kGreenBaseMarker = 10;
constexpr std::uint8_t kCountyTopMarker = 20;
constexpr std::uint8_t kCountyBottomMarker = 30;

/// One line of the text database: the key and its text in the first language.
inline std::string TextLine(const std::string& key, const std::string& text)
{
    return key + ";" + text + ";;;;;;;;;;x\r\n";
}

/// A fresh data folder with the base and county flags and the counters' palette; the
/// palette database and the text database start empty and are freed again, and the tag
/// table starts and ends with its built-in tags only.
class TagTestFolder : public TempDataFolder {
public:
    TagTestFolder()
    {
        ResetTagTables();
        GetPaletteDatabase().DeleteAll();
        WriteFlag("flag_top_green_regular.bmp", kGreenBaseMarker);
        WriteFlag("flag_top_purple_regular.bmp", kCountyTopMarker);
        WriteFlag("flag_bottom_gold_regular.bmp", kCountyBottomMarker);
        WriteFlag("t-infantry c-min.bmp", 0);
    }
    ~TagTestFolder()
    {
        ResetTagTables();
        DeleteTextDatabase();
        GetPaletteDatabase().DeleteAll();
    }

    void WriteFlag(const std::string& name, std::uint8_t marker) const
    {
        Write("gfx/palette/" + name, PaletteBitmap(marker));
    }

    /// Writes config\text.csv with the lines and loads the text database from it.
    void LoadTexts(const std::vector<std::pair<std::string, std::string>>& texts) const
    {
        std::string table = TextLine("#KEY", "ENGLISH");
        for (const auto& [key, text] : texts) {
            table += TextLine(key, text);
        }
        Write("config/text.csv", table + TextLine("#EOF", ""));
        CreateTextDatabase()->LoadTextDatabase(0);
    }
};
