/** @file CCharacterLoyaltyTest.cpp A vassal's loyalty: its thresholds, the eleven terms of its monthly change and their sum, its bands and its texts. */
#include "realm/CCharacter.h"

#include "CharacterMonthWorld.h"
#include "core/CountrySlots.h"
#include "data/FormatText.h"
#include "data/Keywords.h"
#include "countries/CRelation.h"
#include "military/CDivision.h"
#include "realm/CLiegeHeirs.h"
#include "realm/LawTable.h"
#include "realm/CultureTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kLiegeSlot = 1300;
constexpr std::int32_t kVassalSlot = 5;
constexpr std::int32_t kOtherSlot = 6;
constexpr std::int32_t kOtherKingdomSlot = 1301;

constexpr const char* kTermKeys[] = {
    "DESC_LOY_SCUTAGE",  "DESC_LOY_GENERALOPINION", "DESC_LOY_FAMILY",         "DESC_LOY_SUCCESSION",
    "DESC_LOY_LAWS",     "DESC_LOY_PRESTIGE",       "DESC_LOY_PIETY",          "DESC_LOY_LIEGE_INTRIGUE",
    "DESC_LOY_BYZANTINE", "DESC_LOY_REGIMENT",      "DESC_LOY_REPUTATION",
};

/// A liege who rules the kingdom slot and his vassal, who rules a county slot; each
/// term's line reads as its key and the term in loyalty points ("DESC_LOY_LAWS 1.00").
/// The liege's diplomacy is 10, so that his council adds nothing until a test says so.
class LoyaltyTest : public CharacterMonthWorld {
protected:
    void SetUp() override
    {
        CharacterMonthWorld::SetUp();
        std::string table;
        for (const char* key : kTermKeys) {
            table += std::string(key) + ";" + key + " %.2f;;;;;;;;;;x\r\n";
        }
        table += "DESC_LOY_CHANGE;change %.1f;;;;;;;;;;x\r\n";
        for (int band = 0; band <= 9; ++band) {
            table += "LOYALTY_" + std::to_string(band) + ";band " + std::to_string(band) + ";;;;;;;;;;x\r\n";
        }
        for (const char* key : {"DESC_MAYACCEPTOFFERVASSALIZATION", "DESC_MAYPLESGEALLEGIENCE", "DESC_MAYDOWLIEGE",
                                "DESC_MAYRECRUIT"}) {
            table += std::string(key) + ";" + key + ";;;;;;;;;;x\r\n";
        }
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);

        liege_ = Ruler(kLiegeSlot);
        liege_->SetBaseAttributes(CAttributeTuple(0.0F, 10.0F, 0.0F, 0.0F, 0.0F, 0.0F));
        vassal_ = Ruler(kVassalSlot);
        rulerTitles_.MakeVassal(*vassal_, liege_);
    }
    void TearDown() override
    {
        division_.reset();
        CharacterMonthWorld::TearDown();
    }

    /// The breakdown line of the term, without its line feed; "" when it has none.
    std::string Line(const char* key, const CCharacter* who = nullptr) const
    {
        std::istringstream lines((who != nullptr ? who : vassal_)->GetLoyaltyBreakdownText());
        const std::string prefix = std::string(key) + " ";
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(prefix, 0) == 0) {
                return line;
            }
        }
        return "";
    }

    /// A division of the country that has stood in the province since so many months
    /// before today, as the province's own.
    void Quarter(std::int32_t province, CTQCountry* owner, int months)
    {
        division_ = std::make_unique<CDivision>(CTQID{4712, 1});
        division_->SetCountry(owner);
        CDate raised = today_;
        raised.AddMonths(-months);
        division_->SetRaised(raised);
        GetProvince(province)->SetDivisionId(division_->GetId());
    }

    /// The vassal becomes the liege's son, born in 1070.
    void MakeSon(CCharacter& son)
    {
        son.SetParentIds(liege_->GetId(), CTQID{});
        son.SetBirthDate(CDate(0, 0, 1070));
        liege_->AddChild(&son);
    }

    CCharacter* liege_ = nullptr;
    CCharacter* vassal_ = nullptr;
    std::unique_ptr<CDivision> division_;
};

TEST_F(LoyaltyTest, TheThresholdsAndTheEffectsTheyAllow)
{
    CCharacter* free = Ruler(kOtherSlot);
    const struct Case {
        const CCharacter* who;
        float loyalty;
        bool high, veryLow, low, belowHalf;
        const char* effects;
    } cases[] = {
        {vassal_, 0.79F, false, false, false, false, ""},
        {vassal_, 0.8F, true, false, false, false, "DESC_MAYRECRUIT\n"},
        {vassal_, 0.5F, false, false, false, false, ""},
        {vassal_, 0.49F, false, false, false, true, "DESC_MAYACCEPTOFFERVASSALIZATION\n"},
        {vassal_, 0.3F, false, false, false, true, "DESC_MAYACCEPTOFFERVASSALIZATION\n"},
        {vassal_, 0.29F, false, false, true, true, "DESC_MAYACCEPTOFFERVASSALIZATION\nDESC_MAYPLESGEALLEGIENCE\n"},
        {vassal_, 0.1F, false, false, true, true, "DESC_MAYACCEPTOFFERVASSALIZATION\nDESC_MAYPLESGEALLEGIENCE\n"},
        {vassal_, 0.09F, false, true, true, true,
         "DESC_MAYACCEPTOFFERVASSALIZATION\nDESC_MAYPLESGEALLEGIENCE\nDESC_MAYDOWLIEGE\n"},
        // Without a liege only the first two lines, whatever the loyalty.
        {free, 1.0F, false, false, true, true, "DESC_MAYACCEPTOFFERVASSALIZATION\nDESC_MAYPLESGEALLEGIENCE\n"},
        {free, 0.0F, false, false, true, true, "DESC_MAYACCEPTOFFERVASSALIZATION\nDESC_MAYPLESGEALLEGIENCE\n"},
    };
    for (const Case& c : cases) {
        CCharacter& who = *const_cast<CCharacter*>(c.who);
        who.SetLoyalty(c.loyalty);
        EXPECT_EQ(who.IsHighLoyalty(), c.high) << c.loyalty;
        EXPECT_EQ(who.IsVeryLowLoyalty(), c.veryLow) << c.loyalty;
        EXPECT_EQ(who.IsLowLoyalty(), c.low) << c.loyalty;
        EXPECT_EQ(who.IsLoyaltyBelowHalf(), c.belowHalf) << c.loyalty;
        EXPECT_EQ(who.GetLoyaltyEffectsText(), c.effects) << c.loyalty;
    }
}

TEST_F(LoyaltyTest, TheLoyaltyBandsCountBandTwoFromPointTwo)
{
    const struct {
        float loyalty;
        const char* band;
    } cases[] = {
        {1.0F, "band 9"},  {0.99F, "band 8"}, {0.9F, "band 8"}, {0.8F, "band 7"},  {0.7F, "band 6"},
        {0.6F, "band 5"},  {0.5F, "band 4"},  {0.4F, "band 3"}, {0.39F, "band 2"}, {0.35F, "band 2"},
        {0.2F, "band 2"},  {0.19F, "band 1"}, {0.1F, "band 1"}, {0.09F, "band 0"}, {0.0F, "band 0"},
    };
    for (const auto& c : cases) {
        vassal_->SetLoyalty(c.loyalty);
        EXPECT_STREQ(GetLoyaltyText(*vassal_), c.band) << c.loyalty;
    }
}

TEST_F(LoyaltyTest, TheFathersFirstHeirGainsScutageFamilyAndSuccessionWithTheCouncilsTerm)
{
    // Scutage 0.5: 0.005; the liege is his father: 0.02; his first heir: 2 x 0.01;
    // opinion 0.5 and prestige 0: nothing. The liege's diplomacy 20 and his
    // chancellor's 10 make 30: (30 - 10) / 200 = 0.1, halved when positive: 0.05.
    MakeSon(*vassal_);
    liege_->GetCountry()->SetScutageRate(0.5F);
    liege_->SetBaseAttributes(CAttributeTuple(0.0F, 20.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    CCharacter* chancellor = Person(liege_->GetCountry());
    chancellor->SetBaseAttributes(CAttributeTuple(0.0F, 10.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    liege_->GetCountry()->SetCouncillor(CCharacter::kChancellor, chancellor);

    EXPECT_NEAR(vassal_->GetLoyaltyChange(), 0.045F + 0.05F, 1e-7F);
    EXPECT_EQ(vassal_->GetLoyaltyBreakdownText(),
              "DESC_LOY_SCUTAGE 0.50\nDESC_LOY_FAMILY 2.00\nDESC_LOY_SUCCESSION 2.00\nDESC_LOY_LIEGE_INTRIGUE 5.00\n");
    EXPECT_EQ(vassal_->GetLoyaltyChangeText(), "change 9.5");

    // Without his chancellor the council's diplomacy is 20: (20 - 10) / 200 / 2.
    liege_->GetCountry()->SetCouncillor(CCharacter::kChancellor, nullptr);
    EXPECT_NEAR(vassal_->GetLoyaltyChange(), 0.045F + 0.025F, 1e-7F);
}

TEST_F(LoyaltyTest, KinshipAndThePlaceAmongTheHeirs)
{
    // A younger son is the second heir: 2 x 0.8 x 0.01.
    Child(liege_, CCharacter::kMale, 40);
    MakeSon(*vassal_);
    EXPECT_EQ(Line("DESC_LOY_FAMILY"), "DESC_LOY_FAMILY 2.00");
    EXPECT_EQ(Line("DESC_LOY_SUCCESSION"), "DESC_LOY_SUCCESSION 1.60");

    // A son-in-law is kin but no heir.
    CCharacter* inLaw = Ruler(kOtherSlot);
    rulerTitles_.MakeVassal(*inLaw, liege_);
    CCharacter* wife = Child(liege_, CCharacter::kFemale, 25);
    Relate(CRelation::kMarriage, inLaw, wife);
    EXPECT_EQ(Line("DESC_LOY_FAMILY", inLaw), "DESC_LOY_FAMILY 2.00");
    EXPECT_EQ(Line("DESC_LOY_SUCCESSION", inLaw), "");

    // The liege his mother and his wife's mother: both count.
    liege_->SetGender(CCharacter::kFemale);
    inLaw->SetParentIds(CTQID{}, liege_->GetId());
    wife->SetParentIds(CTQID{}, liege_->GetId());
    EXPECT_EQ(Line("DESC_LOY_FAMILY", inLaw), "DESC_LOY_FAMILY 4.00");
}

TEST_F(LoyaltyTest, OneHeirListHandedToTheVassalsOfTwoLiegesFollowsEachVassalsLiege)
{
    // Each vassal is the only son, so the first heir, of his own liege and of no other.
    MakeSon(*vassal_);
    CCharacter* otherLiege = Ruler(kOtherKingdomSlot);
    CCharacter* otherVassal = Ruler(kOtherSlot);
    rulerTitles_.MakeVassal(*otherVassal, otherLiege);
    otherVassal->SetParentIds(otherLiege->GetId(), CTQID{});
    otherVassal->SetBirthDate(CDate(0, 0, 1070));
    otherLiege->AddChild(otherVassal);
    for (const CCharacter* who : {vassal_, otherVassal}) {
        EXPECT_EQ(Line("DESC_LOY_SUCCESSION", who), "DESC_LOY_SUCCESSION 2.00"); // 2 x 0.01
    }
    // Asked in turn through one list, each change counts his place among his own
    // liege's heirs, as asked alone.
    CLiegeHeirs heirs;
    for (CCharacter* who : {vassal_, otherVassal, vassal_}) {
        EXPECT_EQ(who->GetLoyaltyChange(&heirs), who->GetLoyaltyChange()) << who->GetId().number;
    }
}

TEST_F(LoyaltyTest, TheLiegesPrestigeIsCappedAndFlooredAndTinyTermsShowNoLine)
{
    const struct {
        float prestige;
        const char* line;
    } cases[] = {
        {5000.0F, "DESC_LOY_PRESTIGE 1.00"},   // capped at 0.01
        {-5000.0F, "DESC_LOY_PRESTIGE -2.00"}, // floored at -0.02
        {500.0F, "DESC_LOY_PRESTIGE 0.50"},
        {200.0F, "DESC_LOY_PRESTIGE 0.20"}, // a term of 0.002
        {50.0F, ""},                        // 0.0005: within +-0.001
        {-50.0F, ""},
    };
    for (const auto& c : cases) {
        liege_->AddScore(CSimpleScore(0.0F, c.prestige - liege_->GetScore().GetPrestige(), 0.0F));
        EXPECT_EQ(Line("DESC_LOY_PRESTIGE"), c.line) << c.prestige;
    }
}

TEST_F(LoyaltyTest, LawsChurchPietyEmpireAndReputation)
{
    CTQCountry* realm = liege_->GetCountry();
    EXPECT_EQ(Line("DESC_LOY_LAWS"), "");
    realm->SetLaw(kFeudalContractLaw, true);
    EXPECT_EQ(Line("DESC_LOY_LAWS"), "DESC_LOY_LAWS 1.00");
    realm->SetLaw(kRoyalPrerogativeLaw, true);
    EXPECT_EQ(Line("DESC_LOY_LAWS"), "DESC_LOY_LAWS -1.00");

    // The liege's piety counts for the ruler of a church realm alone, within +-0.02.
    liege_->AddScore(CSimpleScore(0.0F, 0.0F, 150.0F));
    EXPECT_EQ(Line("DESC_LOY_PIETY"), "");
    vassal_->GetCountry()->SetGovernment(CTQCountry::kEcclesiastical);
    EXPECT_EQ(Line("DESC_LOY_PIETY"), "DESC_LOY_PIETY 1.50");
    liege_->AddScore(CSimpleScore(0.0F, 0.0F, 850.0F));
    EXPECT_EQ(Line("DESC_LOY_PIETY"), "DESC_LOY_PIETY 2.00");
    liege_->AddScore(CSimpleScore(0.0F, 0.0F, -2000.0F));
    EXPECT_EQ(Line("DESC_LOY_PIETY"), "DESC_LOY_PIETY -2.00");

    // The reputation of a liege country that a person plays: -(badboy / 25 x 0.1).
    realm->SetBadboy(10.0F);
    EXPECT_EQ(Line("DESC_LOY_REPUTATION"), "");
    SetCountryController(kLiegeSlot, kRemotePlayerController);
    EXPECT_EQ(Line("DESC_LOY_REPUTATION"), "DESC_LOY_REPUTATION -4.00");

    // Byzantines under the emperor's realm.
    vassal_->SetCulture(GetCultureIndex("byzantine"));
    EXPECT_EQ(Line("DESC_LOY_BYZANTINE"), "");
    CCharacter* emperor = Ruler(kEmpireSlot);
    rulerTitles_.MakeVassal(*liege_, emperor);
    EXPECT_EQ(Line("DESC_LOY_BYZANTINE"), "DESC_LOY_BYZANTINE 1.00");
    vassal_->SetCulture(GetCultureIndex("norse"));
    EXPECT_EQ(Line("DESC_LOY_BYZANTINE"), "");
}

TEST_F(LoyaltyTest, ForeignTroopsLongInTheDemesneOfAPlayedCountry)
{
    // A played country without demesne has no one to mind the troops.
    SetCountryController(kVassalSlot, kLocalPlayerController);
    ASSERT_TRUE(vassal_->GetDemesne().IsEmpty());
    EXPECT_EQ(Line("DESC_LOY_REGIMENT"), "");

    vassal_->GetDemesne().AddTail(7);
    const struct {
        int months;
        bool foreign;
        const char* line;
    } cases[] = {
        {12, true, "DESC_LOY_REGIMENT -2.20"}, // (6 / 6) x 0.02 + 0.002, mean and worst alike
        {30, true, "DESC_LOY_REGIMENT -5.00"}, // 0.082, held at 0.05
        {7, true, "DESC_LOY_REGIMENT -0.53"},  // the first month beyond: (1 / 6) x 0.02 + 0.002
        {6, true, ""},                         // six months are borne
        {30, false, ""},                       // his own country's division
    };
    for (const auto& c : cases) {
        Quarter(7, c.foreign ? liege_->GetCountry() : vassal_->GetCountry(), c.months);
        EXPECT_EQ(Line("DESC_LOY_REGIMENT"), c.line) << c.months << " " << c.foreign;
    }

    // Over two demesne provinces the mean halves: (0.022 / 2) x 0.5 + 0.022 x 0.5.
    Quarter(7, liege_->GetCountry(), 12);
    vassal_->GetDemesne().AddTail(8);
    EXPECT_EQ(Line("DESC_LOY_REGIMENT"), "DESC_LOY_REGIMENT -1.65");

    // A computer country's vassal does not mind; a division gone leaves nothing.
    SetCountryController(kVassalSlot, kComputerController);
    EXPECT_EQ(Line("DESC_LOY_REGIMENT"), "");
    SetCountryController(kVassalSlot, kLocalPlayerController);
    division_.reset();
    EXPECT_EQ(Line("DESC_LOY_REGIMENT"), "");
}

TEST_F(LoyaltyTest, TheSumIsBitExactInItsGrouping)
{
    // Every term at work, with values whose float sum differs when taken from first
    // to last or from last to first, and an opinion term that differs when computed
    // in floats.
    // First his opinion alone (scutage 1.0, the other terms 0): (0.56 - 0.5) x 2 x
    // 0.05, worked in double and rounded once.
    LoadTraits("lustful = { opinion_of = 6 }");
    liege_->SetTrait(GetTraitIndex(kw_lustful), true);
    liege_->GetCountry()->SetScutageRate(1.0F);
    const float opinion = (0.0F + 6.0F + 50.0F) / 100.0F;
    const float general = static_cast<float>((static_cast<double>(opinion) - 0.5) * 2.0 * 0.05);
    EXPECT_EQ(vassal_->GetLoyaltyChange(), general);

    CCharacter* emperor = Ruler(kEmpireSlot);
    // The liege rules the emperor's realm itself, a person plays it.
    liege_ = emperor;
    rulerTitles_.MakeVassal(*vassal_, liege_);
    CTQCountry* realm = liege_->GetCountry();
    realm->SetScutageRate(0.3F);
    realm->SetLaw(kFeudalContractLaw, true);
    realm->SetBadboy(3.3F);
    SetCountryController(kEmpireSlot, kLocalPlayerController);
    liege_->SetTrait(GetTraitIndex(kw_lustful), true);
    liege_->SetBaseAttributes(CAttributeTuple(0.0F, 13.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    liege_->AddScore(CSimpleScore(0.0F, 777.0F, 123.0F));
    Child(liege_, CCharacter::kMale, 40);
    MakeSon(*vassal_);
    vassal_->SetCulture(GetCultureIndex("byzantine"));
    vassal_->GetCountry()->SetGovernment(CTQCountry::kEcclesiastical);
    SetCountryController(kVassalSlot, kRemotePlayerController);
    vassal_->GetDemesne().AddTail(7);
    vassal_->GetDemesne().AddTail(8);
    Quarter(7, realm, 9);

    // The terms as the rules give them, in 32-bit floats (the opinion in double).
    const float scutage = (1.0F - 0.3F) * 0.01F;
    const float family = 2.0F * 0.01F;
    const float succession = 2.0F * 0.8F * 0.01F;
    const float laws = 0.01F;
    const float prestige = 777.0F / 1000.0F * 0.01F;
    const float piety = 123.0F / 100.0F * 0.01F;
    const float intrigue = (13.0F - 10.0F) / 200.0F * 0.5F;
    const float byzantine = 0.01F;
    const float stay = (3.0F / 6.0F) * 0.02F;
    const float weight = stay + 0.002F;
    const float mean = (weight / 2.0F) * 0.5F;
    const float worst = weight * 0.5F;
    const float regiment = -(mean + worst);
    const float reputation = -(3.3F / 25.0F * 0.1F);

    float a = scutage + general;
    a = a + family;
    a = a + succession;
    float b = laws + a;
    b = b + prestige;
    b = b + piety;
    b = b + byzantine;
    b = b + regiment;
    b = b + reputation;
    const float expected = intrigue + b;

    const float change = vassal_->GetLoyaltyChange();
    EXPECT_EQ(change, expected) << change - expected;
    // Every term shows.
    for (const char* key : kTermKeys) {
        EXPECT_NE(Line(key), "") << key;
    }
}

TEST_F(LoyaltyTest, AVassalWhoseLiegeHasNoCountryOrWhoHasNoLiegeStillGetsAnAnswer)
{
    // The liege's slot emptied: the terms of his country count nothing, the rest stand.
    MakeSon(*vassal_);
    SetCountryAt(kLiegeSlot, nullptr);
    EXPECT_EQ(vassal_->GetLoyaltyBreakdownText(), "DESC_LOY_FAMILY 2.00\n");

    rulerTitles_.MakeVassal(*vassal_, nullptr);
    EXPECT_EQ(vassal_->GetLoyaltyChange(), 0.0F);
    EXPECT_EQ(vassal_->GetLoyaltyBreakdownText(), "");
}

TEST_F(LoyaltyTest, TheTraitOpinionOfTheLiegeIsHeldWithinZeroAndOne)
{
    // (opinion towards his traits + what every character thinks of them + 50) / 100.
    LoadTraits("lustful = { opinion_of = 60 }\nchaste = { opinion_of = -70 }");
    const struct {
        bool lustful;
        bool chaste;
        float opinion;
    } cases[] = {
        {false, false, 0.5F}, {true, false, 1.0F}, {false, true, 0.0F}, {true, true, 0.4F},
    };
    for (const auto& c : cases) {
        liege_->SetTrait(GetTraitIndex(kw_lustful), c.lustful);
        liege_->SetTrait(GetTraitIndex(kw_chaste), c.chaste);
        EXPECT_FLOAT_EQ(vassal_->GetTraitOpinionOf(*liege_), c.opinion) << c.lustful << " " << c.chaste;
    }
}

} // namespace
