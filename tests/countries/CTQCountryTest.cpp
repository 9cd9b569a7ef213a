/** @file CTQCountryTest.cpp Tests of the country's answers about wars, its id and its player. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"

#include <gtest/gtest.h>

namespace {

TEST(CTQCountryTest, TheRebelsFightEveryoneAndNobodyFightsItself)
{
    CTQCountry a(1);
    CTQCountry rebels(kRebelSlot);
    a.SetAtWarWith(2, true);
    struct Case {
        const CTQCountry& country;
        std::int32_t other;
        bool atWar;
    };
    const Case cases[] = {
        {a, 2, true},           {a, 3, false},         {a, 1, false},
        {a, kRebelSlot, true},  {rebels, 0, true},     {rebels, 1421, true},
        {rebels, kRebelSlot, false}, {a, -1, false},   {a, 1423, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.country.IsAtWarWith(c.other), c.atWar) << c.country.GetId().number << " " << c.other;
    }
    a.SetAtWarWith(1, true); // a mark on its own slot changes nothing
    EXPECT_FALSE(a.IsAtWarWith(1));
    EXPECT_FALSE(a.IsFriendOf(2));
}

TEST(CTQCountryTest, ItsIdAndItsPlayer)
{
    ResetCountryControl();
    CTQCountry a(7);
    const CTQCountry outside;
    EXPECT_TRUE(a.IsId(7));
    EXPECT_FALSE(a.IsId(8));
    EXPECT_FALSE(outside.IsId(0)); // no slot at all
    EXPECT_FALSE(a.IsLocalPlayer());
    SetCountryController(7, kLocalPlayerController);
    EXPECT_TRUE(a.IsLocalPlayer());
    SetCountryController(7, kRemotePlayerController);
    EXPECT_FALSE(a.IsLocalPlayer());
    SetCountryController(0, kLocalPlayerController);
    EXPECT_FALSE(outside.IsLocalPlayer());
    ResetCountryControl();
}

} // namespace
