/** @file CTQGotoBoxTest.cpp Tests of the search panel: what a typed text finds, opening and closing with the window pause, its place in the interface and on the screen. */
#include "widgets/CTQGotoBox.h"

#include "CInterfaceFixture.h"

#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "support/ButtonFixture.h"
#include "widgets/CEditBox.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <optional>

namespace {

using namespace interface_test;

constexpr std::int32_t kReturn = 13;
constexpr std::int32_t kEscape = 14;
constexpr std::int32_t kBackspace = 8;

/// The search panel's picture: one colour, 600 x 64.
constexpr TestColour kPanel = {48, 64, 88};
/// The fixture font: blocks 6 wide and 14 high from character 33 on.
constexpr std::int32_t kGlyphWidth = 6;
constexpr std::int32_t kLineHeight = 14;

/// How often the map was to be drawn again whole.
int g_mapRedrawn = 0;

/// A game of a few named provinces and countries on a 1024 x 768 screen, the map view
/// 832 x 768 right of the panel, the goto box's font, texts and picture in place.
class CTQGotoBoxTest : public CInterfaceFixture {
protected:
    void SetUp() override
    {
        CInterfaceFixture::SetUp();
        LoadTestTexts(folder_, {{"GOTOBOX", "Whither?"}, {"GOTOBOX_FAIL", "No such place"}});
        CreateFontDatabase();
        folder_.Write("gfx/fonts/proformaB12.bmp", BlockFontFile(kGlyphWidth, kLineHeight));
        ASSERT_EQ(font_.Load(CTQGotoBox::kFont, kLineHeight), 1);
        folder_.Write("gfx/interface/searchpanel.bmp", FlatBitmap(600, 64, kPanel));
        CreateProvinceTable();
        const struct {
            std::int32_t id;
            const char* name;
            CPoint point;
        } provinces[] = {{0, "Brink", {900, 900}},       {2, "Harrowdene", {2000, 1500}}, {3, "0", {3000, 1500}}, {4, "1004", {4000, 1500}},
                         {5, "Varn", {5000, 1500}},       {7, "Sevenfold", {7000, 2000}}, {9, "Ostburg", {6000, 3000}},
                         {11, "Varn", {1100, 1100}}};
        for (const auto& p : provinces) {
            GetProvince(p.id)->SetName(p.name);
            GetProvince(p.id)->SetCentrePoint(p.point);
        }
        // The country named like province 5 has its capital elsewhere; one country has none.
        Country(40, "Varn", 9);
        Country(41, "Ostmark", 9);
        Country(42, "Wanderers", 0);
        Country(43, "Ostmark", 2);
        Country(0, "Firstlings", 7);
        CGameMapBase::SetMapZoom(0);
        CGameMapBase::SetDisplayRect(192, 0, 1024, 768);
        CGameMapBase::CenterMapOn(1000, 1000);
        g_mapRedrawn = 0;
        MapDisplay display;
        display.invalidateMap = [] { ++g_mapRedrawn; };
        SetMapDisplay(display);
        interface_->LoadFrameBitmaps();
    }
    void TearDown() override
    {
        SetMapDisplay({});
        ClearCountryTable();
        countries_.clear();
        ClearIdRegistries();
        DeleteProvinceTable();
        SetWindowPause(false);
        DeleteFontDatabase();
        CSprite::ClearImageCache();
        CInterfaceFixture::TearDown();
    }

    void Country(std::int32_t slot, const char* name, std::int32_t capital)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        countries_.back()->SetName(name);
        countries_.back()->SetCapitalId(capital);
        SetCountryAt(slot, countries_.back().get());
    }
    CTQGotoBox& Box() { return *interface_->GetGotoBox(); }
    /// The interface's routing of the keys, one release each.
    void Press(const std::vector<std::int32_t>& keys)
    {
        for (const std::int32_t code : keys) {
            Route(CTQEVT_KEYUP, code);
        }
    }
    void Type(const std::string& text)
    {
        for (const char c : text) {
            Route(CTQEVT_KEYUP, static_cast<unsigned char>(c));
        }
    }
    static CPoint Centre() { return CGameMapBase::GetViewCentre(); }

    CFont font_;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
};

TEST_F(CTQGotoBoxTest, ANumberFindsItsProvinceAndANameTheFirstProvinceOrElseTheFirstCountryOfIt)
{
    struct Case {
        const char* text;
        std::optional<CPoint> point;
    };
    const Case cases[] = {
        {"7", CPoint{7000, 2000}},
        {"  +7", CPoint{7000, 2000}},
        {"7 leagues", CPoint{7000, 2000}},
        {"0", CPoint{3000, 1500}},    // no province number: the province named "0"
        {"1004", CPoint{4000, 1500}}, // nor this
        {"-5", std::nullopt},
        {"Varn", CPoint{5000, 1500}}, // the province of the lowest id before the country
        {"vARN", CPoint{5000, 1500}},
        {"OSTMARK", CPoint{6000, 3000}}, // the first country's capital, province 9
        {"ostburg", CPoint{6000, 3000}},
        {"Wanderers", std::nullopt}, // no capital province
        {"Nowhere", std::nullopt},
        {"Harrowden", std::nullopt},
        {"brink", CPoint{900, 900}},        // the first province, 0, among the names
        {"Firstlings", CPoint{7000, 2000}}, // the first slot, 0, among the countries
    };
    for (const Case& c : cases) {
        const std::optional<CPoint> found = CTQGotoBox::Find(c.text);
        ASSERT_EQ(found.has_value(), c.point.has_value()) << c.text;
        if (found) {
            EXPECT_EQ(found->x, c.point->x) << c.text;
            EXPECT_EQ(found->y, c.point->y) << c.text;
        }
    }
}

TEST_F(CTQGotoBoxTest, ItOpensOnItsKeyHoldingTheGameAndEveryCloseLetsGo)
{
    const auto holdsTheGame = [] { return GetLocalPlayerState().dialogOpen; };
    EXPECT_FALSE(Box().IsActive());
    EXPECT_EQ(Box().GetPrompt(), nullptr);
    EXPECT_EQ(Route(CTQEVT_KEYUP, 'a'), 0) << "closed, it takes no other key";
    log_ = TakerLog();
    EXPECT_EQ(Route(CTQEVT_KEYUP, '?'), 3);
    EXPECT_TRUE(Box().IsActive());
    EXPECT_STREQ(Box().GetPrompt(), "Whither?");
    EXPECT_TRUE(holdsTheGame());
    EXPECT_TRUE(log_.offered.empty()) << "its key went no further";

    // Found: closed, the game let go, the view on the province.
    Type("harrowdene");
    EXPECT_EQ(Box().GetField().GetText(), "harrowdene");
    EXPECT_EQ(Route(CTQEVT_KEYUP, kReturn), 3) << "the field's answer";
    EXPECT_FALSE(Box().IsActive());
    EXPECT_FALSE(holdsTheGame());
    EXPECT_EQ(Centre().x, 2000);
    EXPECT_EQ(Centre().y, 1500);
    EXPECT_EQ(g_mapRedrawn, 1) << "the whole map drawn again";

    // Opened again on the other key: an empty field. Not found: the failure prompt, still
    // open and holding the game; edited, Return searches again.
    Route(CTQEVT_KEYUP, -89);
    EXPECT_TRUE(Box().IsActive());
    EXPECT_EQ(Box().GetField().GetText(), "");
    Type("Sevenfolt");
    EXPECT_EQ(Route(CTQEVT_KEYUP, kReturn), 3) << "the field's answer";
    EXPECT_TRUE(Box().IsActive());
    EXPECT_STREQ(Box().GetPrompt(), "No such place");
    EXPECT_FALSE(Box().GetField().IsEntered());
    EXPECT_TRUE(holdsTheGame());
    Press({kBackspace});
    Type("d");
    Press({kReturn});
    EXPECT_FALSE(Box().IsActive());
    EXPECT_EQ(Centre().x, 7000);
    EXPECT_EQ(Centre().y, 2000);

    // Escape closes it, whatever the prompt; the view stays.
    for (const bool failedFirst : {false, true}) {
        Route(CTQEVT_KEYUP, '?');
        EXPECT_STREQ(Box().GetPrompt(), "Whither?") << failedFirst;
        if (failedFirst) {
            Type("Nowhere");
            Press({kReturn});
        }
        EXPECT_EQ(Route(CTQEVT_KEYUP, kEscape), 3) << failedFirst;
        EXPECT_FALSE(Box().IsActive()) << failedFirst;
        EXPECT_FALSE(holdsTheGame()) << failedFirst;
        EXPECT_EQ(Centre().x, 7000) << failedFirst;
    }

    // In a multiplayer game it holds nothing.
    GetGameHooks().sessionPlayerCount = [] { return 2; };
    Route(CTQEVT_KEYUP, '?');
    EXPECT_TRUE(Box().IsActive());
    EXPECT_FALSE(holdsTheGame());
    Press({kEscape});

    // Made anew with the display's pictures while open, it lets the game go.
    GetGameHooks().sessionPlayerCount = nullptr;
    Route(CTQEVT_KEYUP, '?');
    interface_->LoadFrameBitmaps();
    EXPECT_FALSE(Box().IsActive());
    EXPECT_FALSE(holdsTheGame());
}

TEST_F(CTQGotoBoxTest, ItHasTheInputAheadOfTheSpeedKeysAndTheWindowsInAGameWithoutAChatBox)
{
    InstallConsole();
    AddTakers();
    struct Case {
        const char* what;
        bool chatOpen;
        bool running;
        std::vector<std::int32_t> keys; // the last one's routing is looked at
        std::vector<std::string> offered;
        bool opened;
        std::int32_t speed;
    };
    const std::vector<std::string> allTakers = {"console", "w2", "w1", "history", "b2", "b1", "r1", "r2", "map"};
    const Case cases[] = {
        {"its key opens it", false, true, {'?'}, {"console"}, true, 2},
        {"open, a letter is text", false, true, {'?', 'a'}, {"console"}, true, 2},
        {"open, a speed key is text, and still a speed key", false, true, {'?', '.'}, {"console"}, true, 3},
        {"a chat box takes its key", true, true, {'?'}, {"console", "chat"}, false, 2},
        {"closed, a speed key is one", false, true, {'.'}, {"console"}, false, 3},
        {"no game", false, false, {'?'}, {"console", "r1", "r2", "w2", "w1"}, false, 2},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        log_.answers["chat"] = 3;
        GetConfig()->GetBlock().SetGameSpeed(2);
        SetGameRunning(c.running);
        if (c.chatOpen) {
            OpenChatBox();
        } else {
            DeleteOpenChatBox();
        }
        for (const std::int32_t code : c.keys) {
            log_.offered.clear();
            Route(CTQEVT_KEYUP, code);
        }
        EXPECT_EQ(log_.offered, c.offered) << c.what;
        EXPECT_EQ(Box().IsActive(), c.opened) << c.what;
        EXPECT_EQ(GetConfig()->GetBlock().GetGameSpeed(), c.speed) << c.what;
        SetGameRunning(true);
        DeleteOpenChatBox();
        if (Box().IsActive()) {
            Route(CTQEVT_KEYUP, kEscape);
        }
    }

    // Open, a click outside its field goes on to the others.
    Route(CTQEVT_KEYUP, '?');
    log_ = TakerLog();
    EXPECT_EQ(Route(CTQEVT_MOUSELBDOWN), 0);
    EXPECT_EQ(log_.offered, allTakers);
}

/// A window that paints the whole screen in one colour.
class PaintingWindow : public CWindow {
public:
    explicit PaintingWindow(std::uint16_t colour) : colour_(colour) {}
    int Draw(std::int32_t) override
    {
        CVideo::GetDrawingImage()->Fill(colour_);
        return 0;
    }

private:
    std::uint16_t colour_;
};

TEST_F(CTQGotoBoxTest, OpenItIsDrawnOverTheWindowsInTheMiddleOfTheScreen)
{
    const std::uint16_t window = CVideo::MakeColor(16, 96, 16);
    const std::uint16_t panel = kPanel.Packed();
    const std::uint16_t prompt = CVideo::MakeColor(240, 220, 176);
    const std::uint16_t field = CVideo::MakeColor(224, 224, 224);
    const std::uint16_t white = 0xFFFF;
    interface_->AddWindow(new PaintingWindow(window));
    CImage& screen = *CVideo::GetDrawingImage();

    interface_->Draw(CInterface::kWindowPass);
    EXPECT_EQ(PixelAt(screen, 500, 380), window) << "closed, nothing of it";

    Route(CTQEVT_KEYUP, '?');
    Type("a");
    interface_->Draw(CInterface::kWindowPass);
    // The panel from (1024 / 2 - 300, 768 / 2 - 32) = (212, 352), 600 x 64.
    struct Spot {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        std::uint16_t colour;
    };
    const Spot spots[] = {
        {"the panel's corner", 212, 352, panel},
        {"its far corner", 811, 415, panel},
        {"left of it", 211, 352, window},
        {"above it", 212, 351, window},
        {"right of it", 812, 415, window},
        {"below it", 811, 416, window},
        // The prompt's first glyph from (512 - 290, 384 - 21) = (222, 363).
        {"the prompt's corner", 222, 363, prompt},
        {"its last row", 227, 376, prompt},
        {"left of the prompt", 221, 363, panel},
        {"above the prompt", 222, 362, panel},
        // The field from (512 - 250, 384) = (262, 384): "a", then the caret after it.
        {"the typed glyph", 262, 384, field},
        {"its last column", 267, 397, field},
        {"left of it", 261, 384, panel},
        {"the caret", 268, 384, white},
        {"the caret's last row", 269, 394, white},
        {"below the caret", 268, 395, panel},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(PixelAt(screen, spot.x, spot.y), spot.colour) << spot.what;
    }
}

} // namespace
