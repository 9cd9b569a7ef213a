/** @file FirstFrameScreenshotTest.cpp Tests of the program's first frames under a virtual X server, on the demo data: the screenshot of its first frame, the main menu, against the menu's pictures, and the first game frame against what the map and scenario files give. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CVideo.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "realm/TraitTable.h"
#include "scenario/CTQScenarioInformation.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "world/CProvince.h"
#include "world/MapColourTable.h"
#include "world/TileRecordReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 1024;
constexpr std::int32_t kHeight = 768;
constexpr std::int32_t kMapLeft = 192;
/// The interface's side panel lies over the map left of this column.
constexpr std::int32_t kPanelRight = 244;
/// The pointer rests on the single-player page's Start, which opened the game, and the
/// cursor's picture covers 32 x 32 pixels from there.
constexpr std::int32_t kPointerX = ProgramOnScreen::kStartX;
constexpr std::int32_t kPointerY = ProgramOnScreen::kStartY;
constexpr std::int32_t kCursorSide = 32;
/// The mini map stands at (92, 670).
constexpr std::int32_t kMiniMapTop = 670;
/// The history band darkens the map from its grey top line at row 668 down (84 rows of
/// lines and 16 above them, with the demo fonts): the rows from there down are not compared.
constexpr std::int32_t kHistoryBandTop = 668;
/// The start box, 320 wide, stands from (512 - 160, 280) down over the first frame; its
/// height follows its texts, so every row below its top is passed over.
constexpr std::int32_t kStartBoxLeft = 512 - 160;
constexpr std::int32_t kStartBoxTop = 280;
constexpr std::int32_t kStartBoxWidth = 320;
/// The tile file of zoom 0: 296 x 188 tiles of 32 x 32 samples, 3-byte offsets.
constexpr std::int32_t kTileColumns = 296;
constexpr std::int32_t kTileRows = 188;
constexpr std::int32_t kSide = 32;

std::uint32_t Little(const std::string& bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A colour by its channels' top five bits, as a 16-bit display keeps them.
std::uint32_t Key(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return (red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3);
}

/// Rows first..last of the columns of the colour table, as keys; the table is made in
/// RGB555, whose pixel is its key.
std::set<std::uint32_t> TableKeys(std::initializer_list<std::int32_t> columns, std::int32_t first, std::int32_t last)
{
    std::set<std::uint32_t> keys;
    for (const std::int32_t column : columns) {
        for (std::int32_t row = first; row <= last; ++row) {
            keys.insert(GetMapColourPixel(row, column) & 0x7FFFU);
        }
    }
    return keys;
}

/// The tile records of map\lightmap1.tbl, read by the file layout.
class TileFile {
public:
    explicit TileFile(const std::filesystem::path& path) : bytes_(ReadFile(path)) {}

    /// The record of the tile at tile column and row, read once.
    const ReadTile& Tile(std::int32_t column, std::int32_t row)
    {
        const std::int32_t tile = row * kTileColumns + column;
        auto found = tiles_.find(tile);
        if (found == tiles_.end()) {
            const std::size_t table = static_cast<std::size_t>(kTileColumns) * kTileRows * 3;
            const std::size_t offset = table + 4 + Little(bytes_, static_cast<std::size_t>(tile) * 3, 3);
            const std::size_t end = std::min(bytes_.size(), offset + 8192);
            const std::vector<std::uint8_t> record(bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                                                   bytes_.begin() + static_cast<std::ptrdiff_t>(end));
            found = tiles_.emplace(tile, ReadRecord(record)).first;
        }
        return found->second;
    }

private:
    std::string bytes_;
    std::map<std::int32_t, ReadTile> tiles_;
};

/// The light of the node that starts at the sample, or -1 for a sample inside a node or
/// outside the tile.
int NodeLightAt(const ReadTile& tile, int x, int y)
{
    for (std::size_t i = 0; i < tile.nodes.size(); ++i) {
        if (tile.nodes[i].x == x && tile.nodes[i].y == y) {
            return tile.lights[i];
        }
    }
    return -1;
}

/// Whether the sample lies in a leaf of two or more samples whose light and the lights
/// of the three squares right of it, below it and below right it takes its corners from
/// are one value, which is then its light: a flat leaf draws that light throughout.
int FlatLight(const ReadTile& tile, int sx, int sy)
{
    for (std::size_t i = 0; i < tile.nodes.size(); ++i) {
        const ReadTile::Node& node = tile.nodes[i];
        if (sx < node.x || sy < node.y || sx >= node.x + node.side || sy >= node.y + node.side) {
            continue;
        }
        const int light = tile.lights[i];
        const int s = node.side;
        if (s < 2 || NodeLightAt(tile, node.x + s, node.y) != light || NodeLightAt(tile, node.x, node.y + s) != light ||
            NodeLightAt(tile, node.x + s, node.y + s) != light) {
            return -1;
        }
        return light;
    }
    return -1;
}

/// The demo game as the program builds it, in this process, for what its files say: the
/// player's nation, the owners, the terrain, the neighbours and the map points.
class FirstFrameScreenshotTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root(), {"db/traits.txt", "db/laws.txt", "map/colorscales.csv"});
        LoadTraitTable();
        ASSERT_NE(CreateGame("scenarios\\demo.tqg", 0), nullptr);
    }
    void TearDown() override
    {
        GameWorld::TearDown();
        FreeTraitTable();
    }
};

TEST_F(FirstFrameScreenshotTest, TheProgramShowsTheFirstMapFrameOfThePlayersCapitalAsTheMapFilesDrawIt)
{
    // The program beside a data folder of its own in the test's folder, hints off, on a
    // screen of its own, through the menu into the demo on its first nation.
    // (The screen's folder lies inside the test's: a second data folder would take the
    // place of the one the game of this process reads.)
    const ProgramCopy program(folder_);
    const std::filesystem::path screenFolder = folder_.Root() / "screen";
    std::filesystem::create_directories(screenFolder);
    ProgramOnScreen running(program.Program(), screenFolder);
    ASSERT_TRUE(running.WaitForTheFirstFrame()) << running.Errors();
    const ScreenFile shown = running.Screen();
    EXPECT_EQ(running.Stop(), 0) << running.Errors();
    ASSERT_EQ(shown.width, static_cast<std::uint32_t>(kWidth));
    ASSERT_EQ(shown.height, static_cast<std::uint32_t>(kHeight));
    // The screen's pixel at (x, y), channels >> 3: the game's 5 bits of each.
    const auto screenKey = [&shown](std::int32_t x, std::int32_t y) {
        const std::uint32_t pixel = shown.At(x, y);
        return Key((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    };

    // The colour table from the demo's colour scales, in RGB555.
    const CVideo::PixelFormat format = CVideo::GetPixelFormat();
    CVideo::SetPixelFormat(CVideo::kRGB555);
    LoadMapColourScales();
    BuildMapColourTable(GetMapColourScales());
    CVideo::SetPixelFormat(format);
    const std::set<std::uint32_t> playersLand = TableKeys({11}, 32, 95);
    const std::set<std::uint32_t> playersCapital = TableKeys({11}, 47, 110);
    // Land of others as the diplomacy mode colours it: vassal, ally, claim, war, same
    // top liege, anything else.
    const std::set<std::uint32_t> othersLand = TableKeys({1, 2, 3, 9, 16, 17}, 32, 95);
    const std::set<std::uint32_t> sea = TableKeys({23}, 32, 95);

    // The view opens on the capital of the scenario's first nation, centred on its box.
    const CTQScenarioInformation* scenario = GetGlobal()->GetScenarioInfo();
    ASSERT_NE(scenario, nullptr);
    ASSERT_FALSE(scenario->GetNationOrder().empty());
    const CTQCountry* player = GetCountryAt(scenario->GetNationOrder().front());
    ASSERT_NE(player, nullptr);
    const std::int32_t capital = player->GetCapitalId();
    const std::string boxes = ReadFile(std::filesystem::path(BRANNOCH_DEMO_DATA) / "map/boundbox.tbl");
    const auto box = [&boxes](std::int32_t province, int side) {
        return static_cast<std::int32_t>(Little(boxes, static_cast<std::size_t>(province * 16 + side * 4), 4));
    };
    const std::int32_t left = box(capital, 0);
    const std::int32_t top = box(capital, 1);
    const std::int32_t centreX = std::clamp(left + (box(capital, 2) - left) / 2, 416, 9471 - 416);
    const std::int32_t centreY = std::clamp(top + (box(capital, 3) - top) / 2, 384, 6015 - 384);
    const std::int32_t originX = (centreX - 416) & -32;
    const std::int32_t originY = (centreY - 384) & -32;

    // Sprites stand at the provinces' points: their castles, arms, harbours, hammers and
    // flags of occupiers within 40 pixels, their armies and sieges over and around the
    // centre.
    std::vector<std::array<std::int32_t, 4>> spriteBoxes;
    const auto keep = [&](std::array<std::int32_t, 4> b) {
        if (b[2] >= originX && b[0] < originX + kWidth - kMapLeft && b[3] >= originY && b[1] < originY + kHeight) {
            spriteBoxes.push_back(b);
        }
    };
    for (std::int32_t id = 1; id < 1004; ++id) {
        const CProvince* province = GetProvince(id);
        for (const CPoint point : {province->GetCastlePoint(), province->GetHarbourPoint(), province->GetWorksPoint()}) {
            keep({point.x - 40, point.y - 40, point.x + 40, point.y + 40});
        }
        const CPoint centre = province->GetCentrePoint();
        keep({centre.x - 60, centre.y - 110, centre.x + 60, centre.y + 50});
    }
    const auto nearSprite = [&spriteBoxes](std::int32_t x, std::int32_t y) {
        return std::any_of(spriteBoxes.begin(), spriteBoxes.end(), [x, y](const std::array<std::int32_t, 4>& b) {
            return x >= b[0] && y >= b[1] && x <= b[2] && y <= b[3];
        });
    };
    const auto owner = [](std::uint32_t province) { return GetProvince(static_cast<std::int32_t>(province))->GetOwner(); };

    TileFile tiles(std::filesystem::path(BRANNOCH_DEMO_DATA) / "map/lightmap1.tbl");
    std::map<std::string, int> checked;
    std::vector<std::string> wrong;
    int mismatches = 0;
    for (std::int32_t y = 0; y < kHistoryBandTop; y += 3) {
        for (std::int32_t x = kPanelRight; x < kWidth; x += 3) {
            const std::int32_t mapX = x - kMapLeft + originX;
            const std::int32_t mapY = y + originY;
            const bool underCursor =
                x >= kPointerX && x < kPointerX + kCursorSide && y >= kPointerY && y < kPointerY + kCursorSide;
            // The local player's top bar, 32 rows high over the whole map, and at its right
            // end his ruler's portrait box (128 x 128 in the corner) and arms (from
            // (1024 - 64, 88), 128 rows high) cover the map.
            const bool underTopBar = y < 32 || (x >= kWidth - 128 && y < 88 + 128);
            // The tooltip of what lies under the mouse shows at once, at most 260 x 590,
            // 32 pixels below right of the point the game last read, held 8 pixels off the
            // edges: from Start it is pushed left and up into the right-hand side, and at the
            // top right while the game has not seen the pointer move.
            const bool underTooltip = x >= kWidth - 8 - 260;
            const bool underStartBox =
                x >= kStartBoxLeft && x < kStartBoxLeft + kStartBoxWidth && y >= kStartBoxTop;
            if (underCursor || underTopBar || underTooltip || underStartBox || nearSprite(mapX, mapY)) {
                continue;
            }
            const std::uint32_t key = screenKey(x, y);
            const ReadTile& tile = tiles.Tile(mapX / kSide, mapY / kSide);
            const int sx = mapX % kSide;
            const int sy = mapY % kSide;
            std::uint32_t value = tile.values[static_cast<std::size_t>(sy * kSide + sx)];
            if (value == 0) {
                continue;
            }
            const char* what = nullptr;
            std::set<std::uint32_t> wanted;
            if (value > 1004) {
                // A border code: its own side and the neighbour across have one owner, or a
                // border is drawn in column 25 (24 for the code's low bit).
                const std::uint32_t p = tile.palette.at(((value >> 9) & 63) - 4);
                const std::vector<AdjacencyRecord>& neighbours = GetProvince(static_cast<std::int32_t>(p))->GetNeighbours();
                const std::uint32_t q = neighbours.at((value >> 1) & 15).neighbour;
                const std::uint32_t m = (value >> 5) & 15;
                if (owner(p) != owner(q)) {
                    what = "border";
                    wanted = TableKeys({25 - static_cast<std::int32_t>(value & 1)}, 32, 95);
                } else {
                    value = m == 15 ? p
                                    : neighbours.at(m + GetProvince(static_cast<std::int32_t>(p))->GetExtraNeighbourCount())
                                          .neighbour;
                }
            }
            if (what == nullptr) {
                const CProvince* province = GetProvince(static_cast<std::int32_t>(value));
                if (province->IsWater()) {
                    const int flat = FlatLight(tile, sx, sy);
                    what = flat >= 0 ? "flat sea" : "sea";
                    wanted = flat >= 0 ? TableKeys({23}, flat + 32, flat + 32) : sea;
                } else if (province->GetOwner() == player) {
                    what = static_cast<std::int32_t>(value) == capital ? "the player's capital" : "the player's land";
                    wanted = static_cast<std::int32_t>(value) == capital ? playersCapital : playersLand;
                } else {
                    what = "others' land";
                    wanted = othersLand;
                }
            }
            ++checked[what];
            if (wanted.count(key) != 0) {
                continue;
            }
            ++mismatches;
            if (wrong.size() < 10) {
                std::ostringstream line;
                line << what << " at screen (" << x << ", " << y << "), map value " << value << ": key " << key;
                wrong.push_back(line.str());
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "the first: " << (wrong.empty() ? "" : wrong.front());
    for (const std::string& line : wrong) {
        ADD_FAILURE() << line;
    }
    for (const char* what : {"border", "flat sea", "the player's capital", "the player's land", "others' land"}) {
        EXPECT_GT(checked[what], 0) << what << " is compared somewhere";
    }

    // The mini map, 154 x 98 from (92, 670), shows the view's white frame.
    std::int32_t frame = 0;
    for (std::int32_t y = kMiniMapTop; y < kHeight; ++y) {
        for (std::int32_t x = 92; x < 92 + 154; ++x) {
            frame += screenKey(x, y) == Key(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(frame, 0);
}

/// The main menu's pictures of the demo data: each start picture a checker of 64-pixel
/// squares, light where column and row add up to an even number, and the menu buttons
/// four frames of 200 x 32, each a fill inside a rim of 2.
struct StartPicture {
    std::array<std::uint32_t, 3> light;
    std::array<std::uint32_t, 3> dark;
};
constexpr StartPicture kStartPictures[] = {
    {{64, 96, 136}, {24, 48, 72}}, {{104, 96, 112}, {40, 48, 64}}, {{144, 96, 88}, {56, 48, 56}}};
constexpr std::array<std::uint32_t, 3> kButtonRim = {200, 168, 96};
constexpr std::array<std::uint32_t, 3> kButtonFill = {96, 56, 24};

std::uint32_t KeyOf(const std::array<std::uint32_t, 3>& colour)
{
    return Key(colour[0], colour[1], colour[2]);
}

TEST(FirstFrameScreenshot, TheScreenshotIsOfTheMainMenuItsBackgroundAStartPictureAndItsButtonsCentredOn512)
{
    const TempDataFolder folder;
    const ProgramCopy program(folder);
    const std::filesystem::path shot = folder.Root() / "first.bmp";
    const std::string command = "xvfb-run -a -s '-screen 0 1024x768x24' '" + program.Program().string() +
                                "' --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string bytes = ReadFile(shot);
    ASSERT_GE(bytes.size(), 54U);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    ASSERT_EQ(Little(bytes, 18, 4), static_cast<std::uint32_t>(kWidth));
    ASSERT_EQ(Little(bytes, 22, 4), static_cast<std::uint32_t>(kHeight));
    const std::uint32_t start = Little(bytes, 10, 4);
    ASSERT_EQ(bytes.size(), start + static_cast<std::size_t>(kWidth) * 3 * kHeight);
    const auto key = [&bytes, start](std::int32_t x, std::int32_t y) {
        const std::size_t at = start + (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 3;
        return Key(static_cast<std::uint8_t>(bytes[at + 2]), static_cast<std::uint8_t>(bytes[at + 1]),
                   static_cast<std::uint8_t>(bytes[at]));
    };

    // Which start picture the run chose: the one whose squares every sample matches,
    // away from the buttons, the version text and the pointer at the centre.
    const auto matches = [&key](const StartPicture& picture) {
        for (std::int32_t y = 40; y < kHeight; y += 37) {
            for (std::int32_t x = 4; x < 400; x += 41) {
                const bool light = (x / 64 + y / 64) % 2 == 0;
                if (key(x, y) != KeyOf(light ? picture.light : picture.dark)) {
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_EQ(std::count_if(std::begin(kStartPictures), std::end(kStartPictures), matches), 1);

    // Five buttons of 200 x 32, their left edges at 512 - 100, from y 250 every 40: the
    // rim along the edges, the normal frame's fill inside beside the centred label.
    for (std::int32_t k = 0; k < 5; ++k) {
        const std::int32_t top = 250 + 40 * k;
        SCOPED_TRACE("button " + std::to_string(k));
        EXPECT_EQ(key(412, top + 16), KeyOf(kButtonRim)) << "left edge";
        EXPECT_EQ(key(611, top + 16), KeyOf(kButtonRim)) << "right edge";
        EXPECT_EQ(key(480, top), KeyOf(kButtonRim)) << "top edge";
        EXPECT_EQ(key(480, top + 31), KeyOf(kButtonRim)) << "bottom edge";
        EXPECT_EQ(key(416, top + 4), KeyOf(kButtonFill));
        EXPECT_NE(key(411, top + 16), KeyOf(kButtonRim)) << "left of it";
        EXPECT_NE(key(480, top + 32), KeyOf(kButtonRim)) << "below it";
    }
}

} // namespace
