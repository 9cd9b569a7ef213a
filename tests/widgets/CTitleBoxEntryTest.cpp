/** @file CTitleBoxEntryTest.cpp Tests of a title's entry in an overlap box: its text, the realm a click on its arms shows and its place. */
#include "widgets/CTitleBoxEntry.h"

#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

#include "countries/RealmWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using TitleBoxEntryTest = RealmWorld;

TEST_F(TitleBoxEntryTest, TheEntryIsNamedByItsTitleAndAClickOnTheArmsShowsTheRealmOfItsIndex)
{
    CTitle title(2);
    SetTitleAt(2, &title);
    CTitleBoxEntry entry(2);
    EXPECT_EQ(std::string(entry.GetTooltip({0, 0})), std::string(title.GetName()));
    EXPECT_EQ(entry.GetDropDownText({0, 0}), nullptr);
    EXPECT_EQ(CTitleBoxEntry(9).GetTooltip({0, 0}), nullptr) << "no title at the index";

    const struct {
        const char* what;
        std::uint32_t index;
        std::uint32_t type;
        int taken;
        CTQCountry* shown;
    } cases[] = {
        {"a click on a country's title", 2, CTQEVT_MOUSELBUP, 3, &Country(2)},
        {"a click where no country is", 9, CTQEVT_MOUSELBUP, 0, nullptr},
        {"the mouse passing over", 2, CTQEVT_MOUSEMOVE, 0, &Country(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTitleBoxEntry clicked(c.index);
        CTQInputEvent input;
        input.SetType(c.type);
        EXPECT_EQ(clicked.HandleEvent(&input), c.taken);
        EXPECT_EQ(clicked.ShowRealm(), c.shown);
    }
    SetTitleAt(2, nullptr);
}

} // namespace
