/** @file ActionWindowOnScreenTest.cpp The action window as a player meets it: the real program on the demo data, a foreign province and its owner's arms clicked, the declare-war row and the seal, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "realm/CCharacter.h"
#include "realm/TraitTable.h"
#include "scenario/CTQScenarioInformation.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapCodec.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 1024;
constexpr std::int32_t kHeight = 768;
/// The map is drawn from this column; the side panel covers it up to column 244.
constexpr std::int32_t kMapLeft = 192;
constexpr std::int32_t kPanelRight = 244;

/// The information window stands just below the panel's top piece; its origin is 20
/// rows above it.
constexpr std::int32_t kOriginY = ProgramOnScreen::kPanelTopHeight - 20;
/// The action list from (12, Y + 212), 88 rows high, its rows one line of the demo's
/// list font (14 rows) each, their names from 16 to the right.
constexpr std::int32_t kListTop = kOriginY + 212;
constexpr std::int32_t kRowHeight = 14;
constexpr std::int32_t kNameLeft = 12 + 16;
constexpr std::int32_t kListRight = 12 + 204;
/// The plate at (X, Y + 348), 244 x 120 in the demo; the current action's texts keep
/// left of column 232.
constexpr std::int32_t kPlateTop = kOriginY + 348;
/// The seal at (X + 84, Y + 560), frames 48 x 48 in the demo, its first one red: its
/// middle, well above the mini map at row 670.
constexpr std::int32_t kSealX = 84 + 24;
constexpr std::int32_t kSealY = kOriginY + 560 + 24;
/// The selected province's owner's arms, a quarter of 128 x 128 from (108, 8): 32 x 32.
constexpr std::int32_t kArmsX = 108 + 16;
constexpr std::int32_t kArmsY = 8 + 16;

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Little(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

/// How many pixels of the row's band, right of where the names start, show the colour.
std::int32_t RowPixels(const ScreenFile& screen, std::int32_t row, std::uint32_t colour)
{
    std::int32_t count = 0;
    for (std::int32_t y = kListTop + row * kRowHeight; y < kListTop + (row + 1) * kRowHeight; ++y) {
        for (std::int32_t x = kNameLeft; x < kListRight; ++x) {
            count += screen.At(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

/// The rows whose band shows a name in any of the rows' four colours.
std::int32_t RowsShown(const ScreenFile& screen)
{
    const std::array<std::uint32_t, 4> colours = {Shown(127, 127, 127), Shown(208, 208, 208), Shown(255, 255, 255),
                                                  Shown(240, 220, 176)};
    std::int32_t rows = 0;
    for (std::int32_t row = 0; row < 6; ++row) {
        const bool named = std::any_of(colours.begin(), colours.end(),
                                       [&](std::uint32_t colour) { return RowPixels(screen, row, colour) > 0; });
        rows += named ? 1 : 0;
    }
    return rows;
}

/// A point of the screen to click on: a province of the country.
struct Target {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool declarable = false;
    bool sameFaith = false;
    /// The province the search panel brings the view to first; 0 for the first screen.
    std::int32_t province = 0;

    /// War can be declared on it is better; of one faith then.
    bool Beats(const Target& other) const
    {
        return declarable != other.declarable ? declarable : sameFaith && !other.sameFaith;
    }
};

/// The map's top left corner on the screen's column kMapLeft, with the view centred on a
/// map point: clamped to the map, at whole tiles.
struct ViewOrigin {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static ViewOrigin CentredOn(std::int32_t x, std::int32_t y)
    {
        const std::int32_t centreX = std::clamp(x, 416, 9471 - 416);
        const std::int32_t centreY = std::clamp(y, 384, 6015 - 384);
        return {(centreX - 416) & -32, (centreY - 384) & -32};
    }
};

/// The demo game as the program builds it, in this process, to find on its first screen
/// a province of a realm at peace with the player's and not his vassal: preferably one
/// he may declare war on, and of his own faith, whose war offers him four actions.
class ActionWindowOnScreenTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root(), {"db/traits.txt", "db/laws.txt", "map/lightmap1.tbl"});
        LoadTraitTable();
        ASSERT_NE(CreateGame("scenarios\\demo.tqg", 0), nullptr);
        GetGameMapCodec().LoadTileFile(0);
    }
    void TearDown() override
    {
        GameWorld::TearDown();
        FreeTraitTable();
    }

    static CTQCountry* Player()
    {
        const CTQScenarioInformation* scenario = GetGlobal()->GetScenarioInfo();
        if (scenario == nullptr || scenario->GetNationOrder().empty()) {
            return nullptr;
        }
        return GetCountryAt(scenario->GetNationOrder().front());
    }

    /// On the first screen: the view opens on the player's capital, centred on its box.
    static std::optional<Target> FindTarget()
    {
        CTQCountry* player = Player();
        if (player == nullptr) {
            return std::nullopt;
        }
        const std::string boxes = ReadFile(std::filesystem::path(BRANNOCH_DEMO_DATA) / "map/boundbox.tbl");
        const auto box = [&boxes](std::int32_t province, int side) {
            return static_cast<std::int32_t>(Little(boxes, static_cast<std::size_t>(province * 16 + side * 4)));
        };
        const std::int32_t capital = player->GetCapitalId();
        const ViewOrigin origin = ViewOrigin::CentredOn(box(capital, 0) + (box(capital, 2) - box(capital, 0)) / 2,
                                                        box(capital, 1) + (box(capital, 3) - box(capital, 1)) / 2);
        return FindTargetOnScreen(*player, origin, [](CTQCountry&) { return true; });
    }

    /// Of the provinces, in number order, of realms the player may declare war on, the
    /// first with a point to click once the search panel has centred the view on it.
    static std::optional<Target> FindDeclarableTarget()
    {
        CTQCountry* player = Player();
        if (player == nullptr) {
            return std::nullopt;
        }
        for (std::int32_t id = 1; id < 1004; ++id) {
            CProvince* province = FindProvince(id);
            CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
            if (owner == nullptr || owner == player || !player->CanDeclareWarOn(*owner)) {
                continue;
            }
            const CProvince::Point centre = province->GetCentrePoint();
            std::optional<Target> found = FindTargetOnScreen(*player, ViewOrigin::CentredOn(centre.x, centre.y),
                                                             [owner](CTQCountry& country) { return &country == owner; });
            if (found && found->declarable) {
                found->province = id;
                return found;
            }
        }
        return std::nullopt;
    }

    /// A point of a realm the filter takes, on the screen whose map starts at the origin.
    static std::optional<Target> FindTargetOnScreen(CTQCountry& player, const ViewOrigin& origin,
                                                    const std::function<bool(CTQCountry&)>& wanted)
    {
        // Away from every sprite a click could meet: castles, harbours, works, and the
        // armies over and around the centres.
        std::vector<std::array<std::int32_t, 4>> sprites;
        for (std::int32_t id = 1; id < 1004; ++id) {
            const CProvince* province = GetProvince(id);
            for (const CProvince::Point p : {province->GetCastlePoint(), province->GetHarbourPoint(), province->GetWorksPoint()}) {
                sprites.push_back({p.x - 40, p.y - 40, p.x + 40, p.y + 40});
            }
            const CProvince::Point c = province->GetCentrePoint();
            sprites.push_back({c.x - 60, c.y - 110, c.x + 60, c.y + 50});
        }
        const auto nearSprite = [&sprites](std::int32_t x, std::int32_t y) {
            return std::any_of(sprites.begin(), sprites.end(),
                               [x, y](const auto& b) { return x >= b[0] && y >= b[1] && x <= b[2] && y <= b[3]; });
        };
        std::optional<Target> found;
        // Below the top bar, left of the ruler's portrait and arms, above the history band.
        for (std::int32_t y = 48; y < 640; y += 8) {
            for (std::int32_t x = kPanelRight + 16; x < kWidth - 144; x += 8) {
                const std::int32_t mapX = x - kMapLeft + origin.x;
                const std::int32_t mapY = y + origin.y;
                const std::int32_t id = GetProvinceIdAt(mapX, mapY);
                CProvince* province = FindProvince(id);
                CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
                if (owner == nullptr || owner == &player || owner->GetRuler() == nullptr || !wanted(*owner) ||
                    player.IsAtWarWith(owner->GetId().number) || owner->GetRuler()->GetLiege() == player.GetRuler() ||
                    nearSprite(mapX, mapY)) {
                    continue;
                }
                // Well inside the province: the points around it are of it too.
                bool inside = true;
                for (const auto& [dx, dy] : {std::pair{-6, 0}, std::pair{6, 0}, std::pair{0, -6}, std::pair{0, 6}}) {
                    inside = inside && GetProvinceIdAt(mapX + dx, mapY + dy) == id;
                }
                const Target here{x, y, player.CanDeclareWarOn(*owner), !player.GetRuler()->IsOfOtherFaith(*owner->GetRuler())};
                if (inside && (!found || here.Beats(*found))) {
                    found = here;
                }
            }
        }
        return found;
    }
};

/// The program on a screen of its own, past its first frame, with the target's province
/// clicked and then its owner's arms: the action list shown.
class ActionListOnScreen {
public:
    explicit ActionListOnScreen(const Target& target)
    {
        EXPECT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors();
        if (target.province != 0) {
            SearchFor(target.province);
        }
        // The province selected, its owner's arms stand at (108, 8); they open his actions.
        const std::uint32_t ownArms = running_.Screen().At(kArmsX, kArmsY);
        EXPECT_TRUE(running_.MovePointer(target.x, target.y));
        EXPECT_TRUE(running_.Send("click 1"));
        const ScreenWait arms =
            running_.WaitFor([ownArms](const ScreenFile& screen) { return screen.At(kArmsX, kArmsY) != ownArms; });
        EXPECT_TRUE(arms.shown) << "the arms still show " << Hex(ownArms);
        EXPECT_TRUE(running_.MovePointer(kArmsX, kArmsY));
        EXPECT_TRUE(running_.Send("click 1"));
    }
    ~ActionListOnScreen() { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    ProgramOnScreen& Running() { return running_; }

private:
    /// "?", the province's number and Return: the search panel, 600 x 64 from (212, 352),
    /// its rim (184, 160, 112), comes and goes, and the view is centred on the province.
    void SearchFor(std::int32_t province)
    {
        const auto panelShown = [](const ScreenFile& screen) { return screen.At(212, 352) == Shown(184, 160, 112); };
        EXPECT_TRUE(running_.MovePointer(600, 300));
        EXPECT_TRUE(running_.Send("key question"));
        EXPECT_TRUE(running_.WaitFor(panelShown).shown) << "no search panel";
        EXPECT_TRUE(running_.Send("type --delay 30 '" + std::to_string(province) + "'"));
        EXPECT_TRUE(running_.Send("key Return"));
        EXPECT_TRUE(running_.WaitFor([&](const ScreenFile& screen) { return !panelShown(screen); }).shown)
            << "the search panel stays";
    }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(ActionWindowOnScreenTest, AForeignRealmsArmsListItsActionsOfferedInLightGreyAndTheOthersGreyed)
{
    const std::optional<Target> target = FindTarget();
    ASSERT_TRUE(target.has_value()) << "no foreign realm at peace on the first screen";
    ActionListOnScreen screen(*target);
    const std::uint32_t offered = Shown(208, 208, 208);
    const std::uint32_t greyed = Shown(127, 127, 127);
    const auto rowsOf = [](const ScreenFile& shown, std::uint32_t colour) {
        std::int32_t rows = 0;
        for (std::int32_t row = 0; row < 6; ++row) {
            rows += RowPixels(shown, row, colour) > 0 ? 1 : 0;
        }
        return rows;
    };
    const ScreenWait list = screen.Running().WaitFor([&](const ScreenFile& shown) {
        return rowsOf(shown, offered) > 0 && rowsOf(shown, greyed) > 0;
    });
    EXPECT_TRUE(list.shown) << rowsOf(list.screen, offered) << " rows offered, " << rowsOf(list.screen, greyed)
                            << " greyed";
    // Nothing but the rows' names in those colours: the rows stand one under the other.
    EXPECT_EQ(RowsShown(list.screen), rowsOf(list.screen, offered) + rowsOf(list.screen, greyed));
}

TEST_F(ActionWindowOnScreenTest, TheDeclareWarRowShowsTheWarPlateAndTheSealedWarOffersTheActionsOfWar)
{
    // The first screen shows none, so the search panel brings one into view.
    const std::optional<Target> target = FindDeclarableTarget();
    ASSERT_TRUE(target.has_value()) << "the demo gives the player no realm he may declare war on";
    ActionListOnScreen screen(*target);
    ProgramOnScreen& running = screen.Running();
    const std::uint32_t offered = Shown(208, 208, 208);
    const std::uint32_t greyed = Shown(127, 127, 127);
    // At peace, the first row declares war.
    const ScreenWait list = running.WaitFor([&](const ScreenFile& shown) { return RowPixels(shown, 0, offered) > 0; });
    ASSERT_TRUE(list.shown) << RowsShown(list.screen) << " rows named, the first not offered";

    // Its plate, the war's own, at (X, Y + 348), and the seal.
    ASSERT_TRUE(running.MovePointer(60, kListTop + kRowHeight / 2));
    ASSERT_TRUE(running.Send("click 1"));
    const std::uint32_t warPlate = Shown(152, 40, 32);
    const std::uint32_t seal = Shown(176, 32, 32);
    const ScreenWait plate = running.WaitFor([&](const ScreenFile& shown) {
        return shown.At(236, kPlateTop) == warPlate && shown.At(236, kPlateTop + 119) == warPlate &&
               shown.At(kSealX, kSealY) == seal;
    });
    ASSERT_TRUE(plate.shown) << "the plate's corner shows " << Hex(plate.screen.At(236, kPlateTop)) << ", the seal "
                             << Hex(plate.screen.At(kSealX, kSealY));
    EXPECT_NE(plate.screen.At(236, kPlateTop - 1), warPlate);

    // Sealed, the war starts a few frames later on the host; the arms show the realm
    // anew: at war, it is offered suing for peace and the assassin, and of one faith
    // usurping and grabbing titles too.
    ASSERT_TRUE(running.MovePointer(kSealX, kSealY));
    ASSERT_TRUE(running.Send("click 1"));
    ASSERT_TRUE(running.MovePointer(kArmsX, kArmsY));
    const std::int32_t atWar = target->sameFaith ? 4 : 2;
    int looks = 0;
    const ScreenWait war = running.WaitFor([&](const ScreenFile& shown) {
        if (RowsShown(shown) == atWar && RowPixels(shown, 0, greyed) > 0) {
            return true;
        }
        // Until the war has started, each look at the arms shows the peace's list again.
        if (looks++ % 10 == 0) {
            running.Send("click 1");
        }
        return false;
    });
    EXPECT_TRUE(war.shown) << RowsShown(war.screen) << " rows are named, not " << atWar;
}

} // namespace
