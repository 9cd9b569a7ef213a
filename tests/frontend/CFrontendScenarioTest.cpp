/** @file CFrontendScenarioTest.cpp Tests of the chosen file's country lists: the ranks and the order of their rows, the grey before the first event, the picks through rows, tabs and SelectCountry, the saved game's settings and files that offer nothing. */
#include "frontend/CFrontendScenario.h"

#include "core/ConfigBlock.h"
#include "frontend/CSelectCountryEntry.h"
#include "support/FrontEndPageFixture.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads the rows and the picks back out of the panel's list boxes as title ids, so that a test
// compares a whole list or a pick with plain numbers. The tests write a game file first and then
// build the panel, since the constructor alone reads the file and fills the three lists; events,
// clicks or SelectCountry follow and move the shown tab, the pick in each list and the chosen
// country.
class FrontendScenarioTest : public FrontEndPageFixture {
protected:
    // Walks the nodes from the head, so the ids come in the order of the rows and an empty list
    // gives an empty vector. The cast is unchecked: each entry of the list must be a
    // CSelectCountryEntry.
    static std::vector<std::int32_t> Ids(const CNewListBox& list)
    {
        std::vector<std::int32_t> ids;
        for (const CNewListBox::EntryNode* node = list.GetHead(); node != nullptr; node = node->next) {
            ids.push_back(static_cast<const CSelectCountryEntry*>(node->data)->GetTitleId());
        }
        return ids;
    }
    // Returns -1 for a list without a pick, the same value the panel gives for no chosen country.
    static std::int32_t Picked(const CNewListBox& list)
    {
        const auto* row = static_cast<const CSelectCountryEntry*>(list.GetClickedEntry());
        return row != nullptr ? row->GetTitleId() : -1;
    }
};

TEST_F(FrontendScenarioTest, EachRankHasItsListSortedByNameWhateverTheCaseAndTheKingdomsShowFirst)
{
    WriteGame("scenarios/small.tqg", FiveNations());
    // The panel takes the path with backslashes and without the extension: "scenarios\\small"
    // reads the file written above as "scenarios/small.tqg".
    CFrontendScenario panel("scenarios\\small");
    // By plain character codes "Dunmore" (D is 68) would stand before "aldwick" (a is 97), so this
    // order holds only if the comparison ignores case.
    EXPECT_EQ(Ids(panel.GetList(CFrontendScenario::kKingdomTab)), (std::vector<std::int32_t>{kOtherKingdom, kKingdom}))
        << "aldwick before Dunmore";
    EXPECT_EQ(Ids(panel.GetList(CFrontendScenario::kDuchyTab)), (std::vector<std::int32_t>{kDuchy}));
    EXPECT_EQ(Ids(panel.GetList(CFrontendScenario::kCountyTab)), (std::vector<std::int32_t>{5, 7})) << "Avon, Brede";
    EXPECT_EQ(panel.GetTab(), CFrontendScenario::kKingdomTab);
    EXPECT_EQ(panel.GetChosenCountry(), -1);
    EXPECT_EQ(panel.GetPath(), "scenarios\\small");
    // A row is the arms at an eighth (16) and 2 high, 194 wide.
    const CNewListBoxEntry& row = *panel.GetList(CFrontendScenario::kKingdomTab).GetHead()->data;
    EXPECT_EQ(row.GetHeight(), 18);
    EXPECT_EQ(row.GetWidth(), 194);
}

TEST_F(FrontendScenarioTest, EveryRowIsGreyUntilTheFirstEventAndANameIsDrawnInTheColourOfItsState)
{
    WriteGame("scenarios/small.tqg", FiveNations());
    CFrontendScenario panel("scenarios\\small");
    CNewListBox& kingdoms = panel.GetList(CFrontendScenario::kKingdomTab);
    auto& first = static_cast<CSelectCountryEntry&>(*kingdoms.GetHead()->data);
    EXPECT_EQ(first.GetData(), 0U);
    // A move at (0, 0), away from the rows, is enough: the loop below finds 1 in the rows of all
    // three lists, the two hidden ones included.
    panel.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    for (std::uint32_t tab = 0; tab < 3; ++tab) {
        for (const CNewListBox::EntryNode* node = panel.GetList(tab).GetHead(); node != nullptr; node = node->next) {
            EXPECT_EQ(node->data->GetData(), 1U) << "tab " << tab;
        }
    }
    // The name at x + 22: grey while it may not be chosen, sand under the pointer, else white.
    struct Case {
        std::uint32_t data;
        bool underPointer;
        TestColour colour;
    };
    // The second case has the pointer over a row that may not be chosen: grey wins over sand.
    const Case cases[] = {
        {0, false, {128, 128, 128}}, {0, true, {128, 128, 128}}, {1, true, {240, 220, 176}}, {1, false, {255, 255, 255}}};
    // The row at (4, 10) reaches to x 198 and y 28, so it fits in the picture.
    CImage picture(300, 40, 16, 1);
    for (const Case& c : cases) {
        first.SetData(c.data);
        // All cases share one row. Without this the highlight of the third case would carry over
        // into the fourth, which expects white.
        first.Deselect();
        if (c.underPointer) {
            first.Select(194);
        }
        // Wipes the name drawn by the case before; otherwise a row that drew nothing could still
        // pass when two cases expect the same colour.
        picture.Fill(0);
        first.SetSurface(&picture);
        first.SetPosition(4, 10);
        first.Draw(0);
        EXPECT_EQ(PixelAt(picture, 4 + 22, 10), c.colour.Packed()) << c.data << " " << c.underPointer;
    }
}

TEST_F(FrontendScenarioTest, ARowPickedInTheShownListIsChosenAndTheTabsShowTheirLists)
{
    WriteGame("scenarios/small.tqg", FiveNations());
    CFrontendScenario panel("scenarios\\small");
    // The second kingdom's row: from (290, 120), rows of 18.
    EXPECT_EQ(Click(panel, 300, 120 + 18 + 5), 3);
    EXPECT_EQ(panel.GetChosenCountry(), kKingdom);

    struct Case {
        std::int32_t tabX;
        std::uint32_t tab;
    };
    // The kingdoms come last because they are shown at the start: in this order each click really
    // changes the tab.
    const Case cases[] = {{364, CFrontendScenario::kDuchyTab}, {436, CFrontendScenario::kCountyTab},
                          {290, CFrontendScenario::kKingdomTab}};
    for (const Case& c : cases) {
        EXPECT_EQ(Click(panel, c.tabX + 10, 32 + 10), 3) << "the tab took the click";
        EXPECT_EQ(panel.GetTab(), c.tab) << "the tab at x " << c.tabX;
        EXPECT_EQ(panel.GetChosenCountry(), kKingdom) << "a tab keeps the country chosen";
    }
    Click(panel, 436 + 10, 42);
    // The first row's spot held a kingdom while the kingdoms were shown. With the county tab open
    // the same spot gives 5, so a click reaches the shown list alone.
    EXPECT_EQ(Click(panel, 300, 120 + 5), 3);
    EXPECT_EQ(panel.GetChosenCountry(), 5) << "the first county, Avon";
}

TEST_F(FrontendScenarioTest, SelectCountryPicksTheFirstListWithTheIdAndClearsTheListsSearchedBefore)
{
    WriteGame("scenarios/small.tqg", FiveNations());
    struct Case {
        std::int32_t id;
        int found;
        std::uint32_t tab;
        std::int32_t kingdom;
        std::int32_t duchy;
        std::int32_t county;
    };
    // The cases build on each other. Looking for 7 passes the kingdoms and the duchies, which lose
    // their picks, and ends in the counties. Looking for kDuchy clears the kingdoms again and
    // stops at the duchies, so the counties, not reached, keep 7.
    const Case cases[] = {
        {7, 1, CFrontendScenario::kCountyTab, -1, -1, 7},
        {kDuchy, 1, CFrontendScenario::kDuchyTab, -1, kDuchy, 7},
        {kKingdom, 1, CFrontendScenario::kKingdomTab, kKingdom, kDuchy, 7},
        // The page's clearing: no list has 0, so each loses its pick; the tab stays.
        {0, 0, CFrontendScenario::kKingdomTab, -1, -1, -1},
    };
    CFrontendScenario panel("scenarios\\small");
    // Gives each list a pick to lose; on lists without one, a search that cleared nothing would
    // look the same.
    for (std::uint32_t tab = 0; tab < 3; ++tab) {
        panel.GetList(tab).SetClickedEntry(panel.GetList(tab).GetHead()->data);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(panel.SelectCountry(c.id), c.found) << c.id;
        EXPECT_EQ(panel.GetTab(), c.tab) << c.id;
        EXPECT_EQ(Picked(panel.GetList(CFrontendScenario::kKingdomTab)), c.kingdom) << c.id;
        EXPECT_EQ(Picked(panel.GetList(CFrontendScenario::kDuchyTab)), c.duchy) << c.id;
        EXPECT_EQ(Picked(panel.GetList(CFrontendScenario::kCountyTab)), c.county) << c.id;
    }
    // The chosen country is kept apart from the picks in the lists: all three are empty now, yet
    // it is still the one found last.
    EXPECT_EQ(panel.GetChosenCountry(), kKingdom) << "0 chose nothing";
}

TEST_F(FrontendScenarioTest, ASavedGameSetsTheSettingsItNamesAtOnceAndAScenarioLeavesThem)
{
    const std::string settings = "    set_ai_aggresive = 4\n    set_difficulty = 0\n    set_gamespeed = 6\n";
    struct Case {
        const char* what;
        std::string header;
        std::int32_t aggressiveness;
        std::int32_t difficulty;
        std::int32_t speed;
    };
    // The 1, 2 and 5 expected here are the values set before each case, so they mean "left alone".
    // The difficulty of 0 in the first case shows that a zero counts as a named value, not as a
    // missing one.
    const Case cases[] = {
        {"a save", "    saved = yes\n" + settings, 4, 0, 6},
        {"a save naming only its speed", "    saved = yes\n    set_gamespeed = 3\n", 1, 2, 3},
        {"a scenario", settings, 1, 2, 5},
    };
    for (const Case& c : cases) {
        ConfigBlock& block = GetConfig()->GetBlock();
        // The config outlives the panel, so each case starts by putting back the values that the
        // case before may have changed.
        block.SetAiAggressiveness(1);
        block.SetDifficulty(2);
        block.SetGameSpeed(5);
        // The scenario case lies in the "save games" folder too: the line "saved = yes" decides,
        // not the place of the file.
        WriteGame("scenarios/save games/one.tqg", Nation(kKingdom, "kingdom") + c.header);
        CFrontendScenario panel("scenarios\\save games\\one");
        EXPECT_EQ(block.GetAiAggressiveness(), c.aggressiveness) << c.what;
        EXPECT_EQ(block.GetDifficulty(), c.difficulty) << c.what;
        EXPECT_EQ(block.GetGameSpeed(), c.speed) << c.what;
    }
}

TEST_F(FrontendScenarioTest, AFileThatCannotBeReadOffersNoCountry)
{
    // A null text means that no file is written, and the panel is then given a path that does not
    // exist.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"no file", nullptr},
        {"a header without nations", "name = \"Empty\"\nheader = { name = \"Empty\" }\n"},
        {"a nation of a field the header does not know", "name = \"Bad\"\nheader = { POLA = { colour = red } }\n"},
        {"a header cut short", "name = \"Cut\"\nheader = { POLA = { type = kingdom"},
    };
    for (const auto& c : cases) {
        if (c.text != nullptr) {
            folder_.Write("scenarios/bad.tqg", c.text);
        }
        CFrontendScenario panel(c.text != nullptr ? "scenarios\\bad" : "scenarios\\none");
        for (std::uint32_t tab = 0; tab < 3; ++tab) {
            EXPECT_EQ(panel.GetList(tab).GetHead(), nullptr) << c.what;
        }
        // (300, 125) would be inside the first row, which begins at y 120, if there were one. The
        // answer is 0 instead of the 3 that a picked row gives.
        EXPECT_EQ(panel.HandleEvent(Input(CTQEVT_MOUSELBUP, 300, 125).get()), 0) << c.what;
        EXPECT_EQ(panel.GetChosenCountry(), -1) << c.what;
    }
}

} // namespace
