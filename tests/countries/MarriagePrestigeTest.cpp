/** @file MarriagePrestigeTest.cpp Tests of the prestige a marriage brings the spouses and their rulers. */
#include "countries/MarriagePrestige.h"

#include "RequestWorld.h"

#include <gtest/gtest.h>

namespace {

/// Two countries, each with a ruler and a courtier of set prestige.
class MarriagePrestigeTest : public RequestWorld {
protected:
    void SetUp() override
    {
        // The base world must stand before Place, which enters each country in the country table
        // and gives it a titled ruler. a_ and b_ are therefore courtiers beside those rulers.
        RequestWorld::SetUp();
        first_ = &Place(1);
        second_ = &Place(2);
        a_ = Person(first_);
        b_ = Person(second_);
    }
    // AddScore adds, so the difference to the present prestige is handed over: going from 200 to
    // 600 adds 400. A character can thus be set again in each case.
    static void SetPrestige(CCharacter& character, float prestige)
    {
        character.AddScore(CSimpleScore(0.0F, prestige - character.GetScore().GetPrestige(), 0.0F));
    }

    CTQCountry* first_ = nullptr;
    CTQCountry* second_ = nullptr;
    CCharacter* a_ = nullptr;
    CCharacter* b_ = nullptr;
};

TEST_F(MarriagePrestigeTest, TheRulerGainsATenthOfTheOtherSpouseAndOfHisRuler)
{
    CCharacter& rb = *second_->GetRuler();
    // The ruler of a_ must not count here: his 100 would add another 10.
    SetPrestige(*first_->GetRuler(), 100.0F);
    SetPrestige(*b_, 50.0F);
    // The limits apply to the sum: 600 gives 60 + 5 = 65, cut to 50, and -300 gives -30 + 5 = -25,
    // raised to 0.
    const struct {
        const char* what;
        float rbPrestige;
        CCharacter* b;
        float expected;
    } cases[] = {
        {"a courtier of another realm", 200.0F, b_, 25.0F},      // 20 + 5
        {"the other realm's ruler himself", 200.0F, &rb, 40.0F}, // 20 + 20
        {"at most 50", 600.0F, b_, 50.0F},
        {"never below 0", -300.0F, b_, 0.0F},
    };
    for (const auto& c : cases) {
        SetPrestige(rb, c.rbPrestige);
        EXPECT_FLOAT_EQ(GetMarriageRulerPrestige(a_, c.b), c.expected) << c.what;
    }
    // The last case left him at -300. The reversed form takes the spouses in the other order, so
    // (b_, a_) gives the 20 + 5 of (a_, b_).
    SetPrestige(rb, 200.0F);
    EXPECT_FLOAT_EQ(GetMarriageRulerPrestigeReversed(b_, a_), 25.0F);

    EXPECT_FLOAT_EQ(GetMarriageRulerPrestige(a_, Person(first_)), 0.0F) << "one country";
    EXPECT_FLOAT_EQ(GetMarriageRulerPrestige(nullptr, b_), 0.0F);
    EXPECT_FLOAT_EQ(GetMarriageRulerPrestige(a_, nullptr), 0.0F);
    // Done last, as the cases above need this ruler. Without him even the tenth of b_'s prestige,
    // 5, is not paid.
    second_->SetRuler(nullptr);
    EXPECT_FLOAT_EQ(GetMarriageRulerPrestige(a_, b_), 0.0F) << "the other country has no ruler";
}

TEST_F(MarriagePrestigeTest, TheSpouseGainsAFifthOfTheOtherSpouseAndOfHisOwnRuler)
{
    CCharacter& player = *first_->GetRuler();
    SetPrestige(*b_, 50.0F);
    SetPrestige(player, 100.0F);
    // Were this ruler's 300 used in place of the 100, the sum would be 60 + 10 = 70, cut to 50,
    // and not 30.
    SetPrestige(*second_->GetRuler(), 300.0F);
    // Every machine gives the same, whichever country its player has selected.
    EXPECT_FLOAT_EQ(GetMarriageSpousePrestige(a_, b_), 30.0F) << "no local player";
    SetCountryController(2, kLocalPlayerController);
    EXPECT_FLOAT_EQ(GetMarriageSpousePrestige(a_, b_), 30.0F) << "the other country selected";
    // A ruler gets no fifth of his own prestige, which leaves b_'s 10; a character paired with
    // himself gets only the ruler's 20. The sums 80 + 10 and -80 + 10 meet the limits.
    const struct {
        const char* what;
        float playerPrestige;
        CCharacter* a;
        CCharacter* b;
        float expected;
    } cases[] = {
        {"a courtier", 100.0F, a_, b_, 30.0F},           // 20 + 10
        {"the player's ruler himself", 100.0F, &player, b_, 10.0F},
        {"a character and himself", 100.0F, a_, a_, 20.0F},
        {"at most 50", 400.0F, a_, b_, 50.0F},
        {"never below 0", -400.0F, a_, b_, 0.0F},
    };
    for (const auto& c : cases) {
        SetPrestige(player, c.playerPrestige);
        EXPECT_FLOAT_EQ(GetMarriageSpousePrestige(c.a, c.b), c.expected) << c.what;
    }
    SetPrestige(player, 100.0F);
    EXPECT_FLOAT_EQ(GetMarriageSpousePrestigeReversed(b_, a_), 30.0F);
    EXPECT_FLOAT_EQ(GetMarriageSpousePrestige(nullptr, b_), 0.0F);
    first_->SetRuler(nullptr);
    EXPECT_FLOAT_EQ(GetMarriageSpousePrestige(a_, b_), 0.0F) << "a's country has no ruler";
}

} // namespace
