/** @file DemoBitmaps.cpp The placeholder bitmaps of the demo data: icons, map sprites and palettes. */
#include "bitmapgen/DemoBitmaps.h"

#include "bitmapgen/ArmyBitmaps.h"
#include "bitmapgen/CountryBitmaps.h"

#include "data/KeywordTable.h"
#include "realm/TraitTable.h"
#include "world/ProvinceImprovementTable.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::uint32_t kHeaderSize = 14 + 40;
constexpr std::uint32_t kTableSize = 256 * 4;
/// 2835 pixels a metre, 72 to the inch.
constexpr std::uint32_t kPixelsPerMetre = 2835;

void PutU16(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

} // namespace

std::vector<std::uint8_t> EncodeBitmap(const ColourTable& table, const std::vector<std::uint8_t>& row)
{
    const auto width = static_cast<std::uint32_t>(row.size());
    const std::uint32_t rowSize = (width + 3) / 4 * 4;
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    PutU32(bytes, kHeaderSize + kTableSize + rowSize);
    PutU32(bytes, 0);
    PutU32(bytes, kHeaderSize + kTableSize);
    PutU32(bytes, 40);
    PutU32(bytes, width);
    PutU32(bytes, 1);
    PutU16(bytes, 1);
    PutU16(bytes, 8);
    PutU32(bytes, 0);
    PutU32(bytes, rowSize);
    PutU32(bytes, kPixelsPerMetre);
    PutU32(bytes, kPixelsPerMetre);
    PutU32(bytes, 256);
    PutU32(bytes, 0);
    for (const Rgb& colour : table) {
        bytes.push_back(static_cast<std::uint8_t>(colour.blue));
        bytes.push_back(static_cast<std::uint8_t>(colour.green));
        bytes.push_back(static_cast<std::uint8_t>(colour.red));
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), row.begin(), row.end());
    bytes.resize(bytes.size() + rowSize - width, 0);
    return bytes;
}

ColourTable GreyRamp()
{
    ColourTable table;
    for (int i = 0; i < 256; ++i) {
        table[static_cast<std::size_t>(i)] = {i, i, i};
    }
    return table;
}

ColourTable DarkRamp(Rgb colour, double floor)
{
    ColourTable table;
    for (int i = 0; i < 256; ++i) {
        const double share = floor + (1.0 - floor) * i / 255.0;
        table[static_cast<std::size_t>(i)] = {static_cast<int>(colour.red * share),
                                              static_cast<int>(colour.green * share),
                                              static_cast<int>(colour.blue * share)};
    }
    return table;
}

namespace {

/// Entry 0 is black; entry i runs from the low colour towards the high one, which
/// entry 255 reaches.
ColourTable BlendRamp(Rgb low, Rgb high)
{
    ColourTable table;
    table[0] = {0, 0, 0};
    for (int i = 1; i < 256; ++i) {
        const auto blend = [i](int from, int to) { return static_cast<int>(from + (to - from) * i / 255.0); };
        table[static_cast<std::size_t>(i)] = {blend(low.red, high.red), blend(low.green, high.green),
                                              blend(low.blue, high.blue)};
    }
    return table;
}

/// The flags' palettes fade from a third of their colour; the map sprites' from a quarter.
constexpr double kFlagFloor = 0.35;
constexpr double kSpriteFloor = 0.25;
/// The pixel of every picture but the improvements' icons and the build button.
constexpr std::uint8_t kPicturePixel = 200;
/// The build button's four frames.
constexpr std::uint8_t kButtonPixel = 128;

struct NamedColour {
    const char* name;
    Rgb colour;
};

constexpr NamedColour kTopFlags[] = {
    {"black", {25, 25, 30}}, {"blue", {40, 70, 180}}, {"green", {40, 160, 50}},
    {"purple", {120, 50, 150}}, {"red", {190, 30, 30}}, {"white", {235, 235, 225}},
};
constexpr NamedColour kBottomFlags[] = {
    {"black", {25, 25, 30}}, {"blue", {40, 70, 180}}, {"gold", {215, 170, 40}},
    {"red", {190, 30, 30}}, {"silver", {180, 185, 195}},
};

} // namespace

void AddPalette(std::vector<DemoBitmap>& bitmaps, const std::string& name, const ColourTable& table,
                std::uint8_t pixel)
{
    bitmaps.push_back({"gfx/palette/" + name, EncodeBitmap(table, {pixel})});
}

std::vector<DemoBitmap> MakeDemoBitmaps()
{
    std::vector<DemoBitmap> bitmaps;
    const ColourTable grey = GreyRamp();
    for (const char* picture : {"coa/single", "interface/BDG_UC", "map/castle1_small", "map/castle2_small",
                                "map/castle3_small", "map/castle4_small", "map/castle5_small", "map/hammer",
                                "map/harbour", "map/siege_v2_small"}) {
        bitmaps.push_back({std::string("gfx/") + picture + ".bmp", EncodeBitmap(grey, {kPicturePixel})});
    }
    // Each improvement's icon is a grey of its own, five steps from the next.
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const auto pixel = static_cast<std::uint8_t>(16 + 5 * index);
        bitmaps.push_back({std::string("gfx/interface/improvements/") + GetKeywordText(GetImprovementToken(index)) + ".bmp",
                           EncodeBitmap(grey, {pixel})});
    }
    bitmaps.push_back({"gfx/interface/improvements/build.bmp", EncodeBitmap(grey, std::vector<std::uint8_t>(4, kButtonPixel))});
    // The trait icons: one strip of a frame per trait in trait order, each a grey of its own.
    std::vector<std::uint8_t> traitStrip;
    for (int index = 0; index < kTraitCount; ++index) {
        traitStrip.push_back(static_cast<std::uint8_t>(30 + 3 * index));
    }
    bitmaps.push_back({"gfx/interface/traits.bmp", EncodeBitmap(grey, traitStrip)});

    for (const NamedColour& flag : kTopFlags) {
        AddPalette(bitmaps, std::string("flag_top_") + flag.name + "_regular.bmp", DarkRamp(flag.colour, kFlagFloor));
    }
    for (const NamedColour& flag : kBottomFlags) {
        AddPalette(bitmaps, std::string("flag_bottom_") + flag.name + "_regular.bmp", DarkRamp(flag.colour, kFlagFloor));
    }
    AddPalette(bitmaps, "t-infantry c-min.bmp", DarkRamp({128, 128, 128}, kFlagFloor));
    AddPalette(bitmaps, "buildings_palette.bmp", DarkRamp({170, 150, 120}, kSpriteFloor));
    for (int level = 1; level <= 5; ++level) {
        AddPalette(bitmaps, "castle" + std::to_string(level) + "_palette.bmp",
                   DarkRamp({110 + 20 * level, 110 + 20 * level, 100 + 20 * level}, kSpriteFloor));
    }
    AddPalette(bitmaps, "hammer_palette.bmp", DarkRamp({150, 120, 90}, kSpriteFloor));
    AddPalette(bitmaps, "siege_v2_palette.bmp", DarkRamp({160, 60, 40}, kSpriteFloor));
    // The map tiles' palette: black, then land from dark green to light sand.
    AddPalette(bitmaps, "tile.bmp", BlendRamp({70, 90, 40}, {220, 200, 130}), 1);
    AddCountryBitmaps(bitmaps);
    AddArmyBitmaps(bitmaps);
    return bitmaps;
}

bool WriteDemoBitmaps(const std::string& folder)
{
    for (const DemoBitmap& bitmap : MakeDemoBitmaps()) {
        const std::filesystem::path path = std::filesystem::path(folder) / bitmap.path;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bitmap.bytes.data()), static_cast<std::streamsize>(bitmap.bytes.size()));
        if (!file) {
            return false;
        }
    }
    return true;
}
