/** @file FrontEndPageFixture.h What the menu pages' tests run on: a 1024 x 768 display, the pages' pictures and fonts, texts, the keyword tree, the settings and the global data that a chosen file's header is read into. */
#pragma once

#include "core/CConfig.h"
#include "core/CTagEntry.h"
#include "core/ControllerTable.h"
#include "core/TagTable.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/KeywordTable.h"
#include "frontend/CFEListBox.h"
#include "frontend/CFrontEndEntry.h"
#include "game/CTQGlobal.h"
#include "graphics/PortraitSheets.h"
#include "support/BitmapBytes.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"

#include <cstdio>
#include <string>

/// The pictures of the pages are flat: the buttons' four frames side by side in one
/// colour, the backgrounds a screen of one colour; the fonts are blocks.
class FrontEndPageFixture : public ButtonFixture {
protected:
    static constexpr std::int32_t kGlyph = 6;
    static constexpr std::int32_t kLine = 14;
    /// "btn_frontend_big.bmp": four frames of 200 x 32; "btn_frontend.bmp": of 120 x 28;
    /// the rank tabs: of 64 x 24.
    static constexpr std::int32_t kBigButtonWidth = 200;
    static constexpr std::int32_t kBigButtonHeight = 32;
    static constexpr std::int32_t kButtonWidth = 120;
    static constexpr std::int32_t kButtonHeight = 28;
    static constexpr std::int32_t kTabWidth = 64;
    static constexpr std::int32_t kTabHeight = 24;
    static constexpr TestColour kButtonColour = {96, 56, 24};

    FrontEndPageFixture() : ButtonFixture(1024, 768) {}

    void SetUp() override
    {
        ButtonFixture::SetUp();
        for (const char* font : {"gfx\\fonts\\proforma12.bmp", "gfx\\fonts\\proformaB12.bmp",
                                 "gfx\\fonts\\Lafayette30.bmp"}) {
            LoadBlockFont(font, kGlyph, kLine);
        }
        const std::string folder = "gfx/interface/frontend/";
        folder_.Write(folder + "btn_frontend_big.bmp",
                      FlatBitmap(4 * kBigButtonWidth, kBigButtonHeight, kButtonColour));
        folder_.Write(folder + "btn_frontend.bmp", FlatBitmap(4 * kButtonWidth, kButtonHeight, kButtonColour));
        for (const char* tab : {"btn_kingdom.bmp", "btn_duchy.bmp", "btn_county.bmp"}) {
            folder_.Write(folder + tab, FlatBitmap(4 * kTabWidth, kTabHeight, kButtonColour));
        }
        LoadTestTexts(folder_, {{"FECLI_HOSTSET1", "%s is "}, {"FECLI_HOSTSET2", "%s"},
                                {"FEOPT_DIFFICULTY", "Difficulty"}, {"FE_DIFFI1", "Very hard"},
                                {"PROV5", "Avon"}, {"PROV7", "Brede"}});
        ResetTagTables();
        std::snprintf(GetTagEntry(kDuchy)->name, CTagEntry::kTextSize, "Cornwall");
        std::snprintf(GetTagEntry(kKingdom)->name, CTagEntry::kTextSize, "Dunmore");
        std::snprintf(GetTagEntry(kOtherKingdom)->name, CTagEntry::kTextSize, "aldwick");
        BuildKeywordTree();
        // What the information panel of a chosen country draws: a portrait, the map's frame.
        folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 5));
        folder_.Write("gfx/palette/screen.bmp", FlatGreyPicture(1, 5));
        CVideo::SetGlobalPalette("screen.bmp");
        folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(128, 5));
        folder_.Write(folder + "scenariomap_frame.bmp", FlatBitmap(384, 224, kButtonColour));
        LoadPortraitSheets();
        CreateConfig();
        CreateGlobal();
        ResetCountryControl();
    }
    void TearDown() override
    {
        DeleteGlobal();
        FreePortraitSheets();
        DeleteGameMap();
        DeleteProvinceTable();
        CGameMapBase::ResetMapView();
        GetMapModeRecord() = MapModeRecord();
        ClearCountryTable();
        DeleteConfig();
        ResetCountryControl();
        FreeKeywordTree();
        ResetTagTables();
        DeleteTextDatabase();
        ButtonFixture::TearDown();
    }

    /// A game file of the data folder: its name statement, then its header of the nations
    /// (each "TAG = { ... }") and whatever else the header is given.
    void WriteGame(const std::string& path, const std::string& header)
    {
        folder_.Write(path, "name = \"Test\"\nheader = {\n    name = \"Test\"\n" + header + "}\n");
    }
    static std::string Nation(std::int32_t id, const char* rank)
    {
        return std::string("    ") + GetTagFromId(id) + " = { type = " + rank + " gender = male title = { " +
               GetTagFromId(id) + " } }\n";
    }
    /// Two kingdoms, a duchy and two counties, not in the order of their names.
    static std::string FiveNations()
    {
        return Nation(kKingdom, "kingdom") + Nation(kOtherKingdom, "kingdom") + Nation(kDuchy, "duchy") +
               Nation(7, "county") + Nation(5, "county");
    }

    /// A click: the left button pressed and let go at the point.
    template <class Receiver>
    static int Click(Receiver& receiver, std::int32_t x, std::int32_t y)
    {
        receiver.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        return receiver.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }
    /// The middle of the row of the file in the list, rows of 14 from the list's top.
    static std::int32_t RowY(const CFEListBox& list, const std::string& name)
    {
        std::int32_t y = list.GetY();
        for (const CNewListBox::EntryNode* node = list.GetHead(); node != nullptr; node = node->next) {
            if (static_cast<const CFrontEndEntry*>(node->data)->GetEntryName() == name) {
                return y + kLine / 2;
            }
            y += kLine;
        }
        ADD_FAILURE() << name << " is not listed";
        return -1;
    }
    /// The events a new page swallows.
    template <class Page>
    static void PassStartUp(Page& page)
    {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get()), 3);
        }
    }

    static constexpr std::int32_t kDuchy = 1000;
    static constexpr std::int32_t kKingdom = 1263;
    static constexpr std::int32_t kOtherKingdom = 1262;
};
