/** @file CTQCountryDemesneTest.cpp Tests of the demesne: the limit, the efficiency it leaves, its tooltip, and the province income that carries it. */
#include "RealmWorld.h"

#include "core/CCompositeScore.h"
#include "realm/CModifier.h"
#include "realm/CTier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

/// Allocations while counting: the demesne factor is asked for every province income.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};

} // namespace

// The program's plain allocations are counted here; every form of them is replaced, so
// that what one form allocates another may free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_counting) {
        ++g_allocations;
    }
    return std::malloc(size != 0 ? size : 1);
}

void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace {

using DemesneTest = RealmWorld;

TEST_F(DemesneTest, TheLimitAndTheFactorFollowIntrigueGovernmentEraAndTier)
{
    enum Tier { kCounty, kDuchy, kKingdom };
    struct Case {
        const char* what;
        std::int32_t slot;
        Tier tier;
        std::int32_t government;
        std::int32_t culture;
        float intrigue;
        int year;
        int provinces;
        float bonus;
        float limit;
        float factor;
    };
    const Case cases[] = {
        {"feudal duchy, 1250", 5, kDuchy, 0, 0, 8.0F, 1250, 7, 0.0F, 5.0F, 0.8F},
        {"the same with 15 provinces", 5, kDuchy, 0, 0, 8.0F, 1250, 15, 0.0F, 5.0F, 0.0F},
        {"the same as a kingdom", 5, kKingdom, 0, 0, 8.0F, 1250, 7, 0.0F, 10.0F, 1.0F},
        {"county, intrigue 0, before 1100", 5, kCounty, 0, 0, 0.0F, 1090, 2, 0.0F, 1.0F, 0.9F},
        {"republican duchy", 5, kDuchy, 1, 0, 0.0F, 1090, 1003, 0.0F, 99999.0F, 1.0F},
        {"Mongol ruler", 5, kDuchy, 0, 36, 0.0F, 1090, 1003, 0.0F, 1004.0F, 1.0F},
        {"Mongol slot 1347, republican", 1347, kDuchy, 1, 0, 0.0F, 1090, 1003, 0.0F, 1004.0F, 1.0F},
        {"Mongol slot 1351 as a county", 1351, kCounty, 0, 0, 0.0F, 1090, 502, 0.0F, 502.0F, 1.0F},
        {"the emperor, 1320", 1271, kKingdom, 0, 0, 10.0F, 1320, 26, 0.0F, 26.0F, 1.0F},
        {"a bonus 0.3 on 0.9", 5, kCounty, 0, 0, 0.0F, 1090, 2, 0.3F, 1.0F, 1.0F},
        {"a bonus 0.3 on -0.5", 5, kCounty, 0, 0, 0.0F, 1090, 16, 0.3F, 1.0F, 0.0F},
    };
    const CTier* const tiers[] = {GetCountyTier(), GetDuchyTier(), GetKingdomTier()};
    for (const Case& c : cases) {
        today_ = CDate(0, 0, c.year);
        CTQCountry country(c.slot);
        CCharacter ruler;
        ruler.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, c.intrigue, 0.0F, 0.0F, 0.0F));
        ruler.SetCulture(c.culture);
        for (int id = 1; id <= c.provinces; ++id) {
            ruler.GetDemesne().AddTail(id);
        }
        country.SetRuler(&ruler);
        country.SetTier(tiers[c.tier]);
        country.SetGovernment(c.government);
        EXPECT_EQ(country.GetDemesneLimit(), c.limit) << c.what;
        EXPECT_NEAR(country.GetDemesneFactor(c.bonus), c.factor, 1e-6F) << c.what;
    }
}

TEST_F(DemesneTest, TheFactorAllocatesNothing)
{
    GiveDemesne(Ruler(1), {1, 2, 3});
    g_allocations = 0;
    g_counting = true;
    const float factor = Country(1).GetDemesneFactor(0.0F);
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_FLOAT_EQ(factor, 0.8F); // limit 1
}

TEST_F(DemesneTest, TheTooltipShowsTheTruncatedLimitButComputesWithTheWholeOne)
{
    LoadTexts({{"DEMESNE_PENALTYINFO", "%.1f%% of %d in %d"}, {"DPA_STEWARDSHIP2", "[intrigue %d]"},
               {"DPA_EMPEROR2", "[emperor x%d]"}, {"DPA_TIME", "[era +%d]"}, {"DPA_KING", "[king]"},
               {"DPA_COUNTY", "[county]"}, {"DPA_DUCHY", "[duchy]"}});
    // A duchy, intrigue 9, before 1100: the limit 4.5; five provinces give 95%.
    today_ = CDate(0, 0, 1090);
    Ruler(1).SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 9.0F, 10.0F, 0.0F, 0.0F));
    Country(1).SetTier(GetDuchyTier());
    GiveDemesne(Ruler(1), {1, 2, 3, 4, 5});
    EXPECT_STREQ(Country(1).GetDemesnePenaltyInfo(), "95.0% of 5 in 4\n[intrigue 4][duchy]");

    // The emperor's kingdom in 1320, intrigue 10: (5 x 2 + 3) x 2 = 26; 30 provinces give 60%.
    today_ = CDate(0, 0, 1320);
    CTQCountry empire(1271);
    CCharacter emperor;
    emperor.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 10.0F, 0.0F, 0.0F, 0.0F));
    for (int id = 1; id <= 30; ++id) {
        emperor.GetDemesne().AddTail(id);
    }
    empire.SetRuler(&emperor);
    empire.SetTier(GetKingdomTier());
    EXPECT_STREQ(empire.GetDemesnePenaltyInfo(), "60.0% of 30 in 26\n[intrigue 5][emperor x2][era +3][king]");

    // A county far beyond its limit shows 0%; a country without a ruler counts as
    // intrigue 0 with no demesne.
    today_ = CDate(0, 0, 1150);
    GiveDemesne(Ruler(2), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_STREQ(Country(2).GetDemesnePenaltyInfo(), "0.0% of 12 in 1\n[intrigue 0][era +1][county]");
    CTQCountry rulerless(5);
    EXPECT_STREQ(rulerless.GetDemesnePenaltyInfo(), "100.0% of 0 in 1\n[intrigue 0][era +1][county]");
    EXPECT_EQ(rulerless.GetDemesneFactor(0.0F), 1.0F);
}

TEST_F(DemesneTest, AProvincesIncomeCarriesItsOwnersDemesneAndStewardship)
{
    // Owner 1: intrigue 0 in 1100, a county: limit 1; three demesne provinces give 0.8.
    // Stewardship 20 gives the factor 2. The estates' 5.5 become 5.5 x 0.8 x 2.
    Own(Country(1), {1});
    GiveDemesne(Ruler(1), {1, 2, 3});
    Ruler(1).SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 20.0F, 0.0F, 0.0F));
    EXPECT_FLOAT_EQ(GetProvinceStandsScore(P(1).GetModifier(), P(1)).GetGold(), 8.8F);
    // A steward adds his stewardship: 20 + 10 gives the factor 4.
    CCharacter steward;
    steward.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F));
    Country(1).SetCouncillor(CCharacter::kSteward, &steward);
    EXPECT_FLOAT_EQ(GetProvinceStandsScore(P(1).GetModifier(), P(1)).GetGold(), 17.6F);
}

} // namespace
