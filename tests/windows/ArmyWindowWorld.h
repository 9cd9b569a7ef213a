/** @file ArmyWindowWorld.h A small world for the tests of the army windows: the local player with the merge and reorganise buttons, the windows' pictures in flat colours of their own, the two fonts of varied blocks, the texts of the keys, a host of a session whose messages are recorded, and a screen of 1024 x 768. */
#pragma once

#include "PlayerWorld.h"

#include "DrawnText.h"

#include "drawing/CPaletteDB.h"
#include "events/CTQNetEvent.h"
#include "events/EventFactory.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "game/CTQServer.h"
#include "support/BitmapBytes.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/BoxInput.h"
#include "widgets/CInterface.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "widgets/GenericButtonSets.h"
#include "windows/CInformationWindow.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The windows' two fonts, small and bold.
constexpr const char* kArmyFontName = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kArmyBoldFontName = "gfx\\fonts\\proformaB12.bmp";

class ArmyWindowWorld : public PlayerWorld {
protected:
    /// The panel's piece under every window: 244 x 368, as the panel is wide.
    static constexpr TestColour kPanel{128, 104, 72};
    static constexpr TestColour kBackground{88, 112, 64};
    static constexpr TestColour kTroopsPanel{176, 144, 96};
    static constexpr TestColour kNamePanel{152, 128, 88};
    static constexpr TestColour kLowerPanel{120, 96, 64};
    static constexpr TestColour kIcons{64, 72, 136};
    static constexpr TestColour kAttrition{200, 56, 48};
    /// The rows' backgrounds, frame by frame: normal, lit, pressed, grey.
    static constexpr TestColour kRowFrames[4] = {{200, 184, 136}, {224, 208, 160}, {168, 152, 104}, {112, 104, 88}};
    static constexpr TestColour kArmyRowFrames[4] = {{136, 176, 200}, {160, 200, 224}, {104, 144, 168}, {88, 104, 112}};
    /// The division window's icons, in the order of their files: knights, cavalry,
    /// archer, horse archer, infantry, pikemen, militia.
    static constexpr TestColour kTroopIcons[7] = {{160, 32, 48},  {48, 160, 32},  {32, 48, 160}, {160, 160, 32},
                                                  {32, 160, 160}, {160, 32, 160}, {96, 96, 96}};
    static constexpr std::int32_t kRowWidth = 192;
    static constexpr std::int32_t kRowHeight = 30;

    void SetUp() override
    {
        // The pictures before any window loads them.
        const std::string folder = "gfx/interface/";
        folder_.Write(folder + "middle.bmp", FlatBitmap(244, 368, kPanel));
        folder_.Write(folder + "unit_bground.bmp", FlatBitmap(244, 548, kBackground));
        folder_.Write(folder + "unit_panel1.bmp", FlatBitmap(136, 20, kTroopsPanel));
        folder_.Write(folder + "unit_panel2.bmp", FlatBitmap(204, 256, kLowerPanel));
        folder_.Write(folder + "unit_panel3.bmp", FlatBitmap(220, 24, kNamePanel));
        folder_.Write(folder + "unit_icons.bmp", FlatBitmap(24, 80, kIcons));
        folder_.Write(folder + "unit_icon_attrition.bmp", FlatBitmap(16, 16, kAttrition));
        folder_.Write(folder + "unit_regbg.bmp",
                      ColumnsBitmap(4 * kRowWidth, kRowHeight, [](std::int32_t x) { return kRowFrames[x / kRowWidth]; }));
        folder_.Write(folder + "unit_armybg.bmp", ColumnsBitmap(4 * kRowWidth, kRowHeight, [](std::int32_t x) {
                          return kArmyRowFrames[x / kRowWidth];
                      }));
        const char* icons[7] = {"knights", "cavalry", "archer", "horsearcher", "infantry", "pikemen", "militia"};
        for (std::size_t k = 0; k < 7; ++k) {
            folder_.Write(folder + "unit_icon_" + icons[k] + ".bmp", FlatBitmap(16, 16, kTroopIcons[k]));
        }
        for (const char* icon : {"av", "dv", "strength"}) {
            folder_.Write(folder + "unit_icon_" + icon + ".bmp", FlatBitmap(16, 16, TestColour{232, 96, 32}));
        }
        PlayerWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        CreateFontDatabase();
        fonts_ = std::make_unique<WindowFonts>(folder_);
        for (const char* frame : {"plain", "over", "down", "dis"}) {
            for (const char* piece : {"l", "c", "r"}) {
                folder_.Write(folder + "tbsmall_" + frame + "_" + piece + ".bmp", FlatBitmap(4, 16, TestColour{120, 120, 120}));
            }
        }
        folder_.Write("gfx/palette/tb.bmp", GreyPaletteFile());
        folder_.Write("gfx/palette/tb2.bmp", GreyPaletteFile());
        LoadGenericButtonSets();
        LoadTestTexts(folder_, {{"IWUNIT_REORG", "Reorganise"},
                                {"IW_DISBAND", "Disband"},
                                {"BACK", "Back"},
                                {"OK", "OK"},
                                {"CANCEL", "Cancel"},
                                {"REORG_INFO", "Move divisions"},
                                {"TOTALMEN_INFO", "Men under arms"},
                                {"MULTISEL", "Selected"},
                                {"REORG_TO", "Send to %s"},
                                {"EXP_SELECT", "Send a force"},
                                {"EXP_SEND", "Send %s?"},
                                {"TTYPE_HEAVCAV", "Knights"},
                                {"TTYPE_LIGHCAV", "Riders"},
                                {"TTYPE_ARCHCAV", "Mounted bowmen"},
                                {"TTYPE_PIKEMEN", "Pikemen"},
                                {"TTYPE_HEAVINF", "Men-at-arms"},
                                {"TTYPE_ARCHERS", "Bowmen"},
                                {"TTYPE_MILITIA", "Levy"},
                                {"TTYPE_HEAVCAV_DESC", "Knights in full"},
                                {"TTYPE_LIGHCAV_DESC", "Riders in full"},
                                {"TTYPE_ARCHCAV_DESC", "Mounted bowmen in full"},
                                {"TTYPE_PIKEMEN_DESC", "Pikemen in full"},
                                {"TTYPE_HEAVINF_DESC", "Men-at-arms in full"},
                                {"TTYPE_ARCHERS_DESC", "Bowmen in full"},
                                {"TTYPE_MILITIA_DESC", "Levy in full"},
                                {"ATTACK_VALUE", "Attack"},
                                {"DEFENCE_VALUE", "Defence"},
                                {"STRENGTH_VALUE", "Men"},
                                {"ATTACK_VALUE_DRO", "Attack in full"},
                                {"DISBAND_IRO", "Send home"},
                                {"BINFO_CULTURE", "Culture"},
                                {"BUTTON_MERGE_TEXT", "Merge"},
                                {"BUTTON_REORGANISE_ARMY_TEXT", "Regroup"}});
        CreateInterface();
        folder_.Write("db/buttons.txt", "generic = { id = BUTTON_REORGANISE_ARMY bitmap = \"BUTTON_REORGANISE_ARMY_TEXT\" }\n"
                                        "generic = { id = BUTTON_MERGE bitmap = \"BUTTON_MERGE_TEXT\" }\n");
        MakePlayer();
        // A host of a session: what is processed here and sent to all is recorded as sent.
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return true; });
        Sent().clear();
        CTQNetEvent::SetSessionSender([](CTQNetEvent& raw) {
            Sent().emplace_back(CreateEventFromNet(&raw));
            return true;
        });
    }

    void TearDown() override
    {
        CTQNetEvent::SetSessionSender(nullptr);
        SetSessionHostQuery(nullptr);
        SetSessionConnectedQuery(nullptr);
        Sent().clear();
        player_->GetSelectedUnits().RemoveAll();
        DeleteCreatedArmies();
        player_.reset();
        DeleteInterface();
        FreeGenericButtonSets();
        fonts_.reset();
        DeleteFontDatabase();
        GetPaletteDatabase().DeleteAll();
        PlayerWorld::TearDown();
    }

    /// The armies the game raised (beside those of the fixture) go, each out of its province.
    void DeleteCreatedArmies()
    {
        CTQUnitList& units = player_->GetUnits();
        std::vector<CTQUnit*> raised;
        for (CTQUnit* unit : units) {
            const bool kept = std::any_of(units_.begin(), units_.end(), [unit](const auto& own) { return own.get() == unit; });
            if (!kept) {
                raised.push_back(unit);
            }
        }
        for (CTQUnit* unit : raised) {
            units.Remove(unit);
            if (CProvince* province = unit->GetProvince()) {
                province->RemoveUnit(unit);
            }
            delete unit;
        }
    }

    /// The events sent to the other machines, in order.
    static std::vector<std::unique_ptr<CTQEvent>>& Sent()
    {
        static std::vector<std::unique_ptr<CTQEvent>> sent;
        return sent;
    }
    /// The types of the events sent, in order.
    static std::vector<std::uint32_t> SentTypes()
    {
        // What waits to be sent goes now.
        GetScheduler()->SendOutgoing();
        std::vector<std::uint32_t> types;
        for (const auto& event : Sent()) {
            types.push_back(event->GetType());
        }
        return types;
    }

    /// The player's window of the index, as its class.
    template <class Window>
    Window& WindowAt(std::uint32_t index) const
    {
        auto* window = dynamic_cast<Window*>(player_->GetWindow(index));
        EXPECT_NE(window, nullptr) << "window " << index;
        return *window;
    }

    /// A division of the army named so, of the troops.
    CDivision& Division(CTQUnit& army, const char* name, const CMilitaryComposition& troops)
    {
        CDivision& division = AddDivision(army, troops);
        division.SetName(name);
        return division;
    }
    /// An army of the player's in the province, named so.
    CTQUnit& OwnArmy(const char* name, std::uint32_t province = 1)
    {
        CTQUnit& army = Army(*player_, province);
        army.SetName(name);
        return army;
    }

    static CImage& Screen() { return *CVideo::GetDrawingImage(); }

    /// The white pixels of the screen's row of text from left over width.
    static std::vector<bool> WhiteIn(std::int32_t left, std::int32_t y, std::int32_t width)
    {
        std::vector<bool> white;
        for (const std::uint16_t pixel : ScreenRegion(left, y, width, kWindowTextHeight)) {
            white.push_back(pixel == CVideo::MakeColor(255, 255, 255));
        }
        return white;
    }
    /// The window draws the text in white at the point, whatever lies under it: its white
    /// pixels of the row are those of the text alone in the font.
    template <class Window>
    static void ExpectWhiteText(Window& window, const char* fontName, const std::string& text, std::int32_t x,
                                std::int32_t y, TextAlign align, std::int32_t left, std::int32_t width)
    {
        Screen().Fill(kWindowPaper);
        window.Draw(0);
        const std::vector<bool> drawn = WhiteIn(left, y, width);
        Screen().Fill(kWindowPaper);
        CFont* font = CFontDB::GetFont(GetFontDatabase(), fontName);
        ASSERT_NE(font, nullptr);
        const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
        switch (align) {
        case TextAlign::kLeft:
            font->DrawText(text.c_str(), x, y, &Screen(), white, nullptr);
            break;
        case TextAlign::kCentre:
            font->DrawTextCentered(text.c_str(), x, y, &Screen(), white, nullptr);
            break;
        case TextAlign::kRight:
            font->DrawTextRight(text.c_str(), x, y, &Screen(), white, nullptr);
            break;
        }
        const std::vector<bool> alone = WhiteIn(left, y, width);
        const auto span = [](const std::vector<bool>& row) {
            const auto first = std::find(row.begin(), row.end(), true);
            const auto last = std::find(row.rbegin(), row.rend(), true);
            return std::to_string(first - row.begin()) + ".." + std::to_string(row.rend() - last - 1);
        };
        EXPECT_EQ(drawn, alone) << text << ": white at " << span(drawn) << " of the row, alone at " << span(alone);
    }
    static std::uint16_t At(std::int32_t x, std::int32_t y) { return PixelAt(Screen(), x, y); }

    /// A click of the left button at the point: the press, then the release, each with
    /// the pointer there; the release's answer.
    template <class Target>
    static int Click(Target& target, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        SendInput(target, CTQEVT_MOUSELBDOWN, x, y);
        return SendInput(target, CTQEVT_MOUSELBUP, x, y);
    }
    /// A mouse move to the point: an event that clicks nothing.
    template <class Target>
    static int Move(Target& target, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        return SendInput(target, CTQEVT_MOUSEMOVE, x, y);
    }

    StandInVideo video_{1024, 768};
    std::unique_ptr<WindowFonts> fonts_;
};
