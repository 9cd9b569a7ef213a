/** @file CTQCountryFocusTest.cpp Tests of a country's development focus and of taking another country's laws. */
#include "countries/CTQCountry.h"

#include "realm/AdvanceFixture.h"
#include "realm/AdvanceTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Both tests load a small category table first, because a focus is set by group id alone and the
// category holding that group decides which of the three values receives it.
class CountryFocusTest : public AdvanceFixture {
protected:
    // The member order matters: FocusOf and the expected values in the case table fill it by
    // position.
    struct Focus {
        std::int32_t warfare;
        std::int32_t production;
        std::int32_t culture;
    };
    static Focus FocusOf(const CTQCountry& country)
    {
        return {country.GetWarfareFocus(), country.GetProductionFocus(), country.GetCultureFocus()};
    }
};

TEST_F(CountryFocusTest, AGroupSetsTheFocusOfItsCategoryOnly)
{
    // Categories 0, 1 and 2 feed warfare, production and culture in that order; category 3 feeds
    // none of them.
    Load("category = { id = 0 group = { id = 3 shortbow = { } } }\n"
         "category = { id = 1 group = { id = 14 two_field_system = { } } }\n"
         "category = { id = 2 group = { id = 25 divine_rights = { } } }\n"
         "category = { id = 3 group = { id = 40 critical_thinking = { } } }");

    struct Case {
        std::int32_t group;
        Focus expected;
        bool isFocus; // the group of the case counts as a focus afterwards
    };
    // A new country's focus is warfare 0, production 12, culture 22.
    const Case cases[] = {
        {3, {3, 12, 22}, true},
        {14, {0, 14, 22}, true},
        {25, {0, 12, 25}, true},
        {40, {0, 12, 22}, false}, // a category that is no kind of focus
        {7, {0, 12, 22}, false},  // no such group
        {-1, {0, 12, 22}, false},
    };
    for (const Case& c : cases) {
        // A new country for each case, since a focus set by one row would otherwise still be there
        // in the next. Group 14 lies in category 1, so only production moves, from 12 to 14.
        CTQCountry country(5);
        country.SetDevelopmentFocus(c.group);
        const Focus focus = FocusOf(country);
        EXPECT_EQ(focus.warfare, c.expected.warfare) << c.group;
        EXPECT_EQ(focus.production, c.expected.production) << c.group;
        EXPECT_EQ(focus.culture, c.expected.culture) << c.group;
        EXPECT_EQ(country.IsFocusAdvance(GetAdvanceTypeGroup(c.group)), c.isFocus) << c.group;
    }
}

TEST_F(CountryFocusTest, AnHeirTakesTheLawsGovernmentAndFocusOfTheRealm)
{
    Load("category = { id = 0 group = { id = 3 shortbow = { } } }\n"
         "category = { id = 2 group = { id = 25 divine_rights = { } } }");
    CTQCountry kingdom(1300);
    kingdom.SetLaw(0, true);
    kingdom.SetLaw(14, true);
    kingdom.SetGovernment(2);
    kingdom.SetDevelopmentFocus(3);
    kingdom.SetDevelopmentFocus(25);

    CTQCountry duchy(1001);
    // Law 5 is set on the heir alone, so that the copy has something to clear: it must replace the
    // heir's laws, not add to them.
    duchy.SetLaw(5, true);
    duchy.CopyLawsFrom(kingdom);

    for (int law = 0; law < 15; ++law) {
        EXPECT_EQ(duchy.HasLaw(law), kingdom.HasLaw(law)) << law;
    }
    EXPECT_TRUE(duchy.HasLaw(0));
    EXPECT_FALSE(duchy.HasLaw(5));
    EXPECT_EQ(duchy.GetGovernment(), 2);
    const Focus focus = FocusOf(duchy);
    EXPECT_EQ(focus.warfare, 3);
    // The realm never set a production focus, so both countries stand at the starting 12.
    EXPECT_EQ(focus.production, 12);
    EXPECT_EQ(focus.culture, 25);
}

} // namespace
