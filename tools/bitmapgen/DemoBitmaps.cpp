/** @file DemoBitmaps.cpp The placeholder bitmaps of the demo data: icons, map sprites and palettes. */
#include "bitmapgen/DemoBitmaps.h"

#include "bitmapgen/ArmyBitmaps.h"
#include "bitmapgen/ArrowBitmaps.h"
#include "bitmapgen/CharacterWindowBitmaps.h"
#include "bitmapgen/CoatOfArmsBitmaps.h"
#include "bitmapgen/CountryBackgroundBitmaps.h"
#include "bitmapgen/CountryBitmaps.h"
#include "bitmapgen/DropDownBitmaps.h"
#include "bitmapgen/EventMessageBitmaps.h"
#include "bitmapgen/EventWindowBitmaps.h"
#include "bitmapgen/FontBitmaps.h"
#include "bitmapgen/GenericButtonBitmaps.h"
#include "bitmapgen/HintBitmaps.h"
#include "bitmapgen/InformationWindowBitmaps.h"
#include "bitmapgen/ProvinceWindowBitmaps.h"
#include "bitmapgen/LocalPlayerBitmaps.h"
#include "bitmapgen/ActionWindowBitmaps.h"
#include "bitmapgen/InterfaceBitmaps.h"
#include "bitmapgen/InterfaceButtonBitmaps.h"
#include "bitmapgen/ListArrowBitmaps.h"
#include "bitmapgen/MessageHistoryBitmaps.h"
#include "bitmapgen/LoadScreenBitmaps.h"
#include "bitmapgen/PanelBitmaps.h"
#include "bitmapgen/PortraitBitmaps.h"
#include "bitmapgen/FrontEndBitmaps.h"
#include "bitmapgen/SearchPanelBitmap.h"
#include "bitmapgen/SettingsScreenBitmap.h"
#include "bitmapgen/SliderBitmaps.h"
#include "bitmapgen/StatusDisplayBitmaps.h"
#include "bitmapgen/MapModeBitmaps.h"
#include "bitmapgen/MarriageBitmaps.h"
#include "bitmapgen/FrontEndPanelBitmaps.h"
#include "bitmapgen/MultiplayerBitmaps.h"
#include "bitmapgen/LobbyBitmaps.h"
#include "bitmapgen/MessageListBitmaps.h"
#include "bitmapgen/MessageSettingsBitmaps.h"
#include "bitmapgen/OrderMarkBitmaps.h"
#include "bitmapgen/UnitArt.h"
#include "bitmapgen/RealmWindowBitmaps.h"
#include "bitmapgen/UnitWindowBitmaps.h"
#include "bitmapgen/WindowFrameBitmaps.h"

#include "data/KeywordTable.h"
#include "realm/TraitTable.h"
#include "world/ProvinceImprovementTable.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace {

// Encodes pictures as BMP files in memory and writes them below a folder. MakeDemoBitmaps fills
// one list, partly from the tables here and partly by passing it to the Add functions of the other
// headers; WriteBitmaps then saves the entries in list order. Both main encoders gather their
// pixel data first, because the headers in front of it record its size. Nothing is kept between
// calls.
constexpr std::uint32_t kHeaderSize = 14 + 40;
// A colour table has 256 entries of four bytes: blue, green, red and a zero.
constexpr std::uint32_t kTableSize = 256 * 4;
/// 2835 pixels a metre, 72 to the inch.
constexpr std::uint32_t kPixelsPerMetre = 2835;

// Writes the low byte first, as BMP demands, whatever the byte order of the machine: 0x1234
// becomes 34 12. Bits above the sixteenth are dropped.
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

/// Both headers of a picture whose colour table and pixels take the bytes given.
std::vector<std::uint8_t> Headers(std::size_t width, std::size_t height, std::uint16_t bits, std::uint32_t compression,
                                  std::uint32_t tableSize, std::size_t pixelBytes)
{
    // The order and width of the fields are the format's: 14 bytes of file header, then 40 of
    // picture header. They must add up to kHeaderSize, from which the file size and the pixel
    // offset are worked out.
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    PutU32(bytes, static_cast<std::uint32_t>(kHeaderSize + tableSize + pixelBytes));
    PutU32(bytes, 0);
    // Where the pixels begin: 54 + 1024 = 1078 with a colour table, 54 without one.
    PutU32(bytes, kHeaderSize + tableSize);
    PutU32(bytes, 40);
    PutU32(bytes, static_cast<std::uint32_t>(width));
    // A positive height says that the rows are stored from the bottom up, which is why both
    // encoders start with the last row.
    PutU32(bytes, static_cast<std::uint32_t>(height));
    PutU16(bytes, 1);
    PutU16(bytes, bits);
    PutU32(bytes, compression);
    PutU32(bytes, static_cast<std::uint32_t>(pixelBytes));
    PutU32(bytes, kPixelsPerMetre);
    PutU32(bytes, kPixelsPerMetre);
    // The number of colours in the table: 1024 / 4 = 256, or 0 for a 24-bit picture.
    PutU32(bytes, tableSize / 4);
    PutU32(bytes, 0);
    return bytes;
}

/// One row as runs of one colour, then the end of the line.
void PutRunLengthRow(std::vector<std::uint8_t>& bytes, const std::uint8_t* row, std::size_t width)
{
    for (std::size_t x = 0; x < width;) {
        std::size_t run = 1;
        // A run's length must fit one byte, so 300 equal pixels become runs of 255 and 45. It is
        // never 0, because a zero in that place introduces a marker such as the end of the line.
        while (x + run < width && run < 255 && row[x + run] == row[x]) {
            ++run;
        }
        bytes.push_back(static_cast<std::uint8_t>(run));
        bytes.push_back(row[x]);
        x += run;
    }
    bytes.insert(bytes.end(), {0, 0});
}

} // namespace

// A picture one pixel high, as wide as the row is long. The row must not be empty, since the width
// is the divisor that gives the height.
std::vector<std::uint8_t> EncodeBitmap(const ColourTable& table, const std::vector<std::uint8_t>& row)
{
    return EncodeBitmap(table, row, row.size(), false);
}

// Takes one table index for each pixel, top row first. The width must not be 0, and pixels beyond
// the last whole row are left out.
std::vector<std::uint8_t> EncodeBitmap(const ColourTable& table, const std::vector<std::uint8_t>& pixels,
                                       std::size_t width, bool runLength)
{
    const std::size_t height = pixels.size() / width;
    // Plain rows are padded to a multiple of four bytes: a width of 5 gives 8, hence three zeros
    // after each row. Run-length rows end with a marker and need no padding.
    const std::size_t rowSize = (width + 3) / 4 * 4;
    std::vector<std::uint8_t> data;
    // The test comes before the decrement, so y runs from height - 1 down to 0 without the
    // unsigned counter wrapping inside the loop.
    for (std::size_t y = height; y-- > 0;) {
        const std::uint8_t* row = pixels.data() + y * width;
        if (runLength) {
            PutRunLengthRow(data, row, width);
        } else {
            data.insert(data.end(), row, row + width);
            data.resize(data.size() + rowSize - width, 0);
        }
    }
    if (runLength) {
        data.insert(data.end(), {0, 1}); // end of picture
    }
    // Compression 1 is the format's 8-bit run-length coding, 0 plain pixels. The size passed is
    // that of the finished data, so this has to follow the loop.
    std::vector<std::uint8_t> bytes = Headers(width, height, 8, runLength ? 1 : 0, kTableSize, data.size());
    for (const Rgb& colour : table) {
        bytes.push_back(static_cast<std::uint8_t>(colour.blue));
        bytes.push_back(static_cast<std::uint8_t>(colour.green));
        bytes.push_back(static_cast<std::uint8_t>(colour.red));
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// The 24-bit form, without a colour table: each pixel carries its own colour, blue first. The same
// rules hold for the width and the order of rows as in the indexed form.
std::vector<std::uint8_t> EncodeBitmap(const std::vector<Rgb>& pixels, std::size_t width)
{
    const std::size_t height = pixels.size() / width;
    // Three bytes a pixel, rounded up to a multiple of four: a width of 5 takes 15 bytes and is
    // padded to 16.
    const std::size_t rowSize = (3 * width + 3) / 4 * 4;
    std::vector<std::uint8_t> data;
    for (std::size_t y = height; y-- > 0;) {
        for (std::size_t x = 0; x < width; ++x) {
            const Rgb& colour = pixels[y * width + x];
            data.insert(data.end(), {static_cast<std::uint8_t>(colour.blue), static_cast<std::uint8_t>(colour.green),
                                     static_cast<std::uint8_t>(colour.red)});
        }
        data.resize(data.size() + rowSize - 3 * width, 0);
    }
    std::vector<std::uint8_t> bytes = Headers(width, height, 24, 0, 0, data.size());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// Entry i is the grey of brightness i, so a pixel value is also the grey it shows: 200 appears as
// {200, 200, 200}.
ColourTable GreyRamp()
{
    ColourTable table;
    for (int i = 0; i < 256; ++i) {
        table[static_cast<std::size_t>(i)] = {i, i, i};
    }
    return table;
}

// Entry 0 keeps the floor's share of the colour and entry 255 the whole of it, with fractions cut
// off. For {160, 60, 40} and a floor of 0.25 the ramp starts at {40, 15, 10}. The floor should lie
// between 0 and 1 to keep the channels in range.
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
        // The signed difference lets a channel fall as well as rise. Fractions are cut off, so
        // entry 1 of the tile palette is still {70, 90, 40}: its red is 70 + 150 / 255, which
        // becomes 70.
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

// The name becomes the middle part of a flag palette's file name.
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

// A palette travels as the colour table of a picture of a single pixel. The pixel argument only
// chooses which entry that pixel shows; the table is stored whole either way.
void AddPalette(std::vector<DemoBitmap>& bitmaps, const std::string& name, const ColourTable& table,
                std::uint8_t pixel)
{
    bitmaps.push_back({"gfx/palette/" + name, EncodeBitmap(table, {pixel})});
}

// Bare colour triples without any header, 256 * 3 = 768 bytes. Red comes first here, unlike in the
// bitmaps' tables.
std::vector<std::uint8_t> ActPalette(const ColourTable& table)
{
    std::vector<std::uint8_t> bytes;
    for (const Rgb& colour : table) {
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(colour.red), static_cast<std::uint8_t>(colour.green),
                                   static_cast<std::uint8_t>(colour.blue)});
    }
    return bytes;
}

// Red counts through 32 steps and green moves on after each round, so no two indices share a
// colour: 31 gives {248, 64, 120}, 32 gives {0, 128, 120}. This holds for 0 to 95; at 96 green
// would reach 256, which no longer fits a byte.
Rgb ImprovementIconColour(int index)
{
    return {8 * (index % 32), 64 + 64 * (index / 32), 120};
}

std::vector<DemoBitmap> MakeDemoBitmaps()
{
    std::vector<DemoBitmap> bitmaps;
    const ColourTable grey = GreyRamp();
    for (const char* picture : {"interface/BDG_UC", "map/castle1_small", "map/castle2_small",
                                "map/castle3_small", "map/castle4_small", "map/castle5_small", "map/hammer",
                                "map/harbour", "map/siege_v2_small"}) {
        // Each of these is a single pixel of grey 200.
        bitmaps.push_back({std::string("gfx/") + picture + ".bmp", EncodeBitmap(grey, {kPicturePixel})});
    }
    // Each improvement's icon is a square of a colour of its own (channels multiples of 8,
    // which the 16-bit display keeps), as large as the province window's grid allows.
    const std::size_t side = static_cast<std::size_t>(kImprovementIconSide);
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const Rgb colour = ImprovementIconColour(index);
        bitmaps.push_back({std::string("gfx/interface/improvements/") + GetKeywordText(GetImprovementToken(index)) + ".bmp",
                           EncodeBitmap(std::vector<Rgb>(side * side, colour), side)});
    }
    // The build button: four frames side by side, normal, highlighted, pressed, disabled.
    std::vector<Rgb> button;
    // Frames that lie side by side share their rows, so every row takes a stretch of each grey in
    // turn before the next row starts. Appending whole frames one after another would stack them
    // instead.
    for (std::size_t y = 0; y < side; ++y) {
        for (const std::uint8_t grey : kBuildButtonGreys) {
            button.insert(button.end(), side, Rgb{grey, grey, grey});
        }
    }
    bitmaps.push_back({"gfx/interface/improvements/build.bmp", EncodeBitmap(button, kBuildButtonGreys.size() * side)});
    // The trait icons: one strip of a frame per trait in trait order, each a grey of its own.
    std::vector<std::uint8_t> traitStrip;
    for (int index = 0; index < kTraitCount; ++index) {
        // A frame is one pixel wide, so a trait's index is also its column. Trait 0 is grey 30 and
        // trait 10 grey 60; the value fits a byte up to index 75, which gives 255.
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
        // Higher levels are lighter: level 1 ramps up to {130, 130, 120}, level 5 to {210, 210,
        // 200}.
        AddPalette(bitmaps, "castle" + std::to_string(level) + "_palette.bmp",
                   DarkRamp({110 + 20 * level, 110 + 20 * level, 100 + 20 * level}, kSpriteFloor));
    }
    AddPalette(bitmaps, "hammer_palette.bmp", DarkRamp({150, 120, 90}, kSpriteFloor));
    AddPalette(bitmaps, "siege_v2_palette.bmp", DarkRamp({160, 60, 40}, kSpriteFloor));
    // The map tiles' palette: black, then land from dark green to light sand.
    AddPalette(bitmaps, "tile.bmp", BlendRamp({70, 90, 40}, {220, 200, 130}), 1);
    // The arms added here and the frames and masks of the next call follow the same outline,
    // ShieldHalfWidth, so the rim lies just outside the arms. A change to that outline alters both
    // sets together.
    AddCountryBitmaps(bitmaps);
    AddCoatOfArmsBitmaps(bitmaps);
    AddArmyBitmaps(bitmaps);
    AddInterfaceBitmaps(bitmaps);
    AddPanelBitmaps(bitmaps);
    AddInterfaceButtonBitmaps(bitmaps);
    AddLoadScreenBitmaps(bitmaps);
    AddFontBitmaps(bitmaps);
    AddPortraitBitmaps(bitmaps);
    AddMapModeBitmaps(bitmaps);
    AddUnitArt(bitmaps);
    AddArrowBitmaps(bitmaps);
    AddGenericButtonBitmaps(bitmaps);
    AddSliderBitmaps(bitmaps);
    AddListArrowBitmaps(bitmaps);
    AddMessageHistoryBitmaps(bitmaps);
    AddWindowFrameBitmaps(bitmaps);
    AddDropDownBitmaps(bitmaps);
    AddMessageListBitmaps(bitmaps);
    AddMessageSettingsBitmaps(bitmaps);
    AddSearchPanelBitmap(bitmaps);
    AddFrontEndBitmaps(bitmaps);
    AddHintBitmaps(bitmaps);
    AddEventMessageBitmaps(bitmaps);
    AddEventWindowBitmaps(bitmaps);
    AddStatusDisplayBitmaps(bitmaps);
    AddLocalPlayerBitmaps(bitmaps);
    AddCharacterWindowBitmaps(bitmaps);
    AddCountryBackgroundBitmaps(bitmaps);
    AddOrderMarkBitmaps(bitmaps);
    AddActionWindowBitmaps(bitmaps);
    AddInformationWindowBitmaps(bitmaps);
    AddUnitWindowBitmaps(bitmaps);
    AddProvinceWindowBitmaps(bitmaps);
    AddSettingsScreenBitmap(bitmaps);
    AddMarriageBitmaps(bitmaps);
    AddFrontEndPanelBitmaps(bitmaps);
    AddMultiplayerBitmaps(bitmaps);
    AddLobbyBitmaps(bitmaps);
    AddRealmWindowBitmaps(bitmaps);
    return bitmaps;
}

// The whole list is built in memory before the first file is opened.
bool WriteDemoBitmaps(const std::string& folder)
{
    return WriteBitmaps(folder, MakeDemoBitmaps());
}

// Stops at the first file that fails and leaves those already written in place. An empty list
// counts as success. Should two entries share a path, the later one replaces the earlier.
bool WriteBitmaps(const std::string& folder, const std::vector<DemoBitmap>& bitmaps)
{
    for (const DemoBitmap& bitmap : bitmaps) {
        const std::filesystem::path path = std::filesystem::path(folder) / bitmap.path;
        std::error_code error;
        // With an error code the call reports failure without throwing. The code is not looked at,
        // because a folder that is still absent makes the opening of the file fail.
        std::filesystem::create_directories(path.parent_path(), error);
        // Binary mode keeps the bytes as they are; in text mode Windows would put a carriage
        // return before each byte of value 10.
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bitmap.bytes.data()), static_cast<std::streamsize>(bitmap.bytes.size()));
        // A stream that could not be opened stays in its failed state through the write, so this
        // one test covers that case too.
        if (!file) {
            return false;
        }
    }
    return true;
}
