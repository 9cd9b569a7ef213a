/** @file CTQAIFamilyTest.cpp Tests of a computer country's marriages, alliances and council seats. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/ControllerTable.h"
#include "core/CSimpleScore.h"
#include "countries/COfferAllianceRequest.h"
#include "events/CharacterEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "game/CTQGlobal.h"
#include "realm/CAttributeTuple.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "ComputerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kGerman = 14; // of the German group
constexpr int kDutch = 15;  // of the German group too
constexpr int kEnglish = 9; // of another group
constexpr int kMongol = 36;

/// The computer country (6) and the plain one (5) of the request world, with the game's
/// global data for its brides and a province table for capitals. The computer's ruler
/// is a man of 30, German, Catholic.
class FamilyWorld : public ComputerWorld {
protected:
    void SetUp() override
    {
        ComputerWorld::SetUp();
        global_ = CreateGlobal();
        CreateProvinceTable();
        Born(*computer_->GetRuler(), CCharacter::kMale, 30);
        Born(*sender_->GetRuler(), CCharacter::kMale, 40);
    }
    void TearDown() override
    {
        DeleteProvinceTable();
        DeleteGlobal();
        ComputerWorld::TearDown();
    }

    static void Born(CCharacter& character, std::uint32_t gender, int age, int culture = kGerman)
    {
        character.SetGender(gender);
        character.SetBirthDate(CDate(10, 5, 1100 - age));
        character.SetCulture(culture);
    }
    /// Someone at the court, of the age, with the sum of his attributes all in fertility.
    CCharacter& Member(CTQCountry& court, std::uint32_t gender, int age, float attributes = 0.0F)
    {
        CCharacter& character = *Person(&court);
        Born(character, gender, age);
        character.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, attributes));
        return character;
    }
    /// A woman at the court, listed among today's brides.
    CCharacter& Bride(CTQCountry& court, int age, float attributes = 100.0F)
    {
        CCharacter& bride = Member(court, CCharacter::kFemale, age, attributes);
        global_->GetBrides().AddTail(&bride);
        return bride;
    }

    struct Proposal {
        std::int32_t sender;
        std::int32_t receiver;
        CTQID groom;
        CTQID bride;
        friend bool operator==(const Proposal&, const Proposal&) = default;
    };
    static std::vector<Proposal> Proposals()
    {
        using D = CTQTwoIdRequestEventData;
        std::vector<Proposal> proposals;
        for (CTQEvent* event : QueuedOfType(CTQEVT_REQUEST_OFFER_MARRIGE)) {
            const CTQTwoIdRequestEvent record(*event);
            proposals.push_back({record.Get(D::sender), record.Get(D::receiver), record.Get(D::first), record.Get(D::second)});
        }
        return proposals;
    }
    /// The receivers of the alliance offers, in order.
    static std::vector<std::int32_t> Offers()
    {
        std::vector<std::int32_t> receivers;
        for (CTQEvent* event : QueuedOfType(CTQEVT_REQUEST_OFFER_ALLIANCE)) {
            receivers.push_back(CTQSimpleRequestEvent(*event).Get(CTQSimpleRequestEventData::receiver));
        }
        return receivers;
    }
    /// The court positions asked for: (character, position), in order.
    static std::vector<std::pair<CTQID, std::int32_t>> SeatChanges()
    {
        using D = CTQChangeCourtPosEventData;
        std::vector<std::pair<CTQID, std::int32_t>> changes;
        for (CTQEvent* event : QueuedOfType(CTQEVT_CHANGE_COURT_POS)) {
            const CTQChangeCourtPosEvent record(*event);
            changes.emplace_back(record.Get(D::character), record.Get(D::position));
        }
        return changes;
    }

    /// The country's capital: province `id` at (x, 0), in the region "france" (5) and
    /// its area 40.
    static void Capital(CTQCountry& country, std::int32_t id, std::int32_t x)
    {
        CProvince& province = *GetProvince(id);
        province.SetProvinceId(static_cast<std::uint32_t>(id));
        province.SetCentrePoint({x, 0});
        province.SetRegionIndex(5);
        province.SetAreaIndex(40);
        country.SetCapitalId(id);
    }

    CTQGlobal* global_ = nullptr;
};

// ------------------------------------------------ marriages

using FamilyMarriageTest = FamilyWorld;

TEST_F(FamilyMarriageTest, TheRulerMarriesUntilHeHasThreeLegitimateSonsThenHisEldestSonAtCourt)
{
    struct Case {
        const char* name;
        int sons;
        bool firstIsBastard;
        bool rulerMarries;
    };
    const Case kCases[] = {
        {"two sons", 2, false, true},
        {"three sons", 3, false, false},
        {"three sons, one a bastard", 3, true, true},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        CCharacter& ruler = *computer_->GetRuler();
        std::vector<CCharacter*> sons;
        for (int i = 0; i < test.sons; ++i) {
            CCharacter& son = Member(*computer_, CCharacter::kMale, 18 - i);
            son.SetParentIds(ruler.GetId(), CTQID{});
            ruler.AddChild(&son);
            sons.push_back(&son);
        }
        if (test.firstIsBastard) {
            sons[0]->SetTrait(CCharacter::kTraitBastard, true);
        }
        const CCharacter& bride = Bride(*sender_, 18);
        computer_->DecideMarriages();
        const CTQID groom = test.rulerMarries ? ruler.GetId() : sons[0]->GetId();
        EXPECT_EQ(Proposals(), (std::vector<Proposal>{{kComputer, kSender, groom, bride.GetId()}}));
    }
}

TEST_F(FamilyMarriageTest, OfTheKinAtCourtAChildComesBeforeASiblingBeforeAParentAndNoneUnderAHumanPlayer)
{
    // The ruler has a wife: one of his kin at court must marry.
    CCharacter& ruler = *computer_->GetRuler();
    CCharacter& wife = Member(*computer_, CCharacter::kFemale, 28);
    Relate(CRelation::kMarriage, &ruler, &wife);
    CCharacter& father = Member(*computer_, CCharacter::kMale, 55);
    ruler.SetParentIds(father.GetId(), CTQID{});
    CCharacter& brother = Member(*computer_, CCharacter::kMale, 25);
    brother.SetParentIds(father.GetId(), CTQID{});
    Member(*computer_, CCharacter::kMale, 30); // no kin of the ruler
    CCharacter& son = Member(*computer_, CCharacter::kMale, 17);
    son.SetParentIds(ruler.GetId(), wife.GetId());

    SetCountryController(kComputer, kLocalPlayerController);
    Bride(*sender_, 19);
    computer_->DecideMarriages();
    EXPECT_TRUE(Proposals().empty()) << "a human plays the country";
    SetCountryController(kComputer, kComputerController);

    // Each wed in turn, his wife dead since: a widower is not married off again.
    std::int32_t slot = 7;
    for (CCharacter* groom : {&son, &brother, &father}) {
        SCOPED_TRACE(groom->GetAge());
        GetScheduler()->Clear();
        global_->GetBrides().RemoveAll();
        const CCharacter& bride = Bride(Place(slot), 19);
        computer_->DecideMarriages();
        EXPECT_EQ(Proposals(), (std::vector<Proposal>{{kComputer, slot, groom->GetId(), bride.GetId()}}));
        Relate(CRelation::kMarriage, groom, &Member(*sender_, CCharacter::kFemale, 30))->End();
        ++slot;
    }
    GetScheduler()->Clear();
    Bride(Place(slot), 19);
    computer_->DecideMarriages();
    EXPECT_TRUE(Proposals().empty()) << "no kin left";
}

TEST_F(FamilyMarriageTest, ABrideIsNotAskedForWhenSheDoesNotQualify)
{
    struct Case {
        const char* name;
        std::function<void(CCharacter& bride)> make;
        bool asked;
    };
    const Case kCases[] = {
        {"42 years old", [](CCharacter&) {}, true},
        {"43 years old", [](CCharacter& bride) { bride.SetBirthDate(CDate(10, 5, 1100 - 43)); }, false},
        {"of another religion", [](CCharacter& bride) { bride.SetReligion(kReligionMuslim); }, false},
        {"married", [this](CCharacter& bride) { Relate(CRelation::kMarriage, &bride, Person(sender_)); }, false},
        {"her country asked lately", [this](CCharacter&) { computer_->RememberContact(kSender); }, false},
        {"a request to her country waiting",
         [this](CCharacter&) { computer_->GetRequests().AddTail(new COfferAllianceRequest(kComputer, kSender)); },
         false},
        {"the ruler's sister",
         [this](CCharacter& bride) {
             const CCharacter& father = *Person(nullptr);
             bride.SetParentIds(father.GetId(), CTQID{});
             computer_->GetRuler()->SetParentIds(father.GetId(), CTQID{});
         },
         false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        // At 42, and the groom 50, she still scores above nothing: 200 - 170 + 2.
        Born(*computer_->GetRuler(), CCharacter::kMale, 50);
        CCharacter& bride = Bride(*sender_, 42, 200.0F);
        test.make(bride);
        computer_->DecideMarriages();
        EXPECT_EQ(Proposals().size(), test.asked ? 1U : 0U);
    }
}

TEST_F(FamilyMarriageTest, OurTopLiegeIsAskedOnlyForABrideWeighedAndTheAskingMendsARulerWhoIsHisOwnLiege)
{
    // The ruler is his own liege: finding his realm's top liege clears that liege. A walk
    // of the brides asks for it only while it weighs one.
    CCharacter& ruler = *computer_->GetRuler();
    Born(ruler, CCharacter::kMale, 50);
    rulerTitles_.MakeVassal(ruler, &ruler);
    ASSERT_EQ(ruler.GetLiege(), &ruler);

    computer_->DecideMarriages();
    EXPECT_EQ(ruler.GetLiege(), &ruler) << "no bride";
    Bride(*sender_, 43, 200.0F);
    computer_->DecideMarriages();
    EXPECT_EQ(ruler.GetLiege(), &ruler) << "a bride too old to be weighed";
    Bride(*sender_, 42, 200.0F);
    computer_->DecideMarriages();
    EXPECT_EQ(Proposals().size(), 1U);
    EXPECT_EQ(ruler.GetLiege(), nullptr) << "a bride weighed";
}

TEST_F(FamilyMarriageTest, PastTwentyTheScoreFallsTenfoldAndPastThirtyAHundredfoldMore)
{
    struct Case {
        const char* name;
        int groomAge;
        int youngerAge;
        float younger;
        int olderAge;
        float older;
    };
    // With the draws 0: at 20, (3 x 10 + 2) / 20 = 1.6 against (3 x 50 + 2) / 21 / 10 =
    // 0.72 at 21; at 30, (28 - 20 + 2) / 30 / 10 = 0.033 against (100 - 50 - 20 + 2) /
    // 31 / 10 / 100 = 0.001 at 31 (the groom older than both). Without the falls, or
    // with them a year early, the older one wins.
    const Case kCases[] = {
        {"20 against 21", 30, 20, 10.0F, 21, 50.0F},
        {"30 against 31", 40, 30, 28.0F, 31, 100.0F},
    };
    for (const Case& test : kCases) {
        for (const bool olderFirst : {false, true}) {
            SCOPED_TRACE(std::string(test.name) + (olderFirst ? ", older first" : ""));
            TearDown();
            SetUp();
            Born(*computer_->GetRuler(), CCharacter::kMale, test.groomAge);
            CTQCountry& other = Place(7);
            CCharacter* younger = nullptr;
            if (olderFirst) {
                Bride(other, test.olderAge, test.older);
                younger = &Bride(*sender_, test.youngerAge, test.younger);
            } else {
                younger = &Bride(*sender_, test.youngerAge, test.younger);
                Bride(other, test.olderAge, test.older);
            }
            SeedNextDraws(8, {0, 0});
            computer_->DecideMarriages();
            const std::vector<Proposal> proposals = Proposals();
            ASSERT_EQ(proposals.size(), 1U);
            EXPECT_EQ(proposals[0].bride, younger->GetId());
        }
    }
}

TEST_F(FamilyMarriageTest, ABrideOfAnotherCultureGroupCountsAFifthAndOfTheSameGroupFully)
{
    // With the draws 0, the English one with 30 at 20: (3 x 30 / 5 + 2) / 20 = 1.0; the
    // Dutch one with 10: (3 x 10 + 2) / 20 = 1.6.
    CTQCountry& other = Place(7);
    CCharacter& english = Bride(*sender_, 20, 30.0F);
    english.SetCulture(kEnglish);
    CCharacter& dutch = Bride(other, 20, 10.0F);
    dutch.SetCulture(kDutch);
    SeedNextDraws(8, {0, 0});
    computer_->DecideMarriages();
    const std::vector<Proposal> proposals = Proposals();
    ASSERT_EQ(proposals.size(), 1U);
    EXPECT_EQ(proposals[0].bride, dutch.GetId());
}

TEST_F(FamilyMarriageTest, OfTwoBridesWhoScoreAlikeTheFirstInTheListIsAskedFor)
{
    // With the draws 0, both at 20 with 10 and of one culture: (3 x 10 + 2) / 20 = 1.6
    // each. Only a strictly higher score replaces the best so far, so the walk keeps the
    // first, whichever court she is of.
    for (const bool otherFirst : {false, true}) {
        SCOPED_TRACE(otherFirst ? "the second court's bride listed first" : "the sender's bride listed first");
        TearDown();
        SetUp();
        CTQCountry& other = Place(7);
        const CCharacter& first = Bride(otherFirst ? other : *sender_, 20, 10.0F);
        Bride(otherFirst ? *sender_ : other, 20, 10.0F);
        SeedNextDraws(8, {0, 0});
        computer_->DecideMarriages();
        const std::vector<Proposal> proposals = Proposals();
        ASSERT_EQ(proposals.size(), 1U);
        EXPECT_EQ(proposals[0].bride, first.GetId());
        EXPECT_EQ(proposals[0].receiver, otherFirst ? 7 : kSender);
    }
}

TEST_F(FamilyMarriageTest, EveryBrideOfAVassalsCourtCountsAsOfOurRealmTheSecondToo)
{
    // With the draws 0, all at 20 and of one culture: the first of the vassal's court
    // with 10, (3 x 10 x 1.1 + 2) / 20 = 1.75; the stranger with 10.5, (3 x 10.5 + 2) / 20
    // = 1.675; the vassal's second with 10.2, (3 x 10.2 x 1.1 + 2) / 20 = 1.783, or 1.63
    // were she not counted of our realm.
    CTQCountry& vassal = Place(8);
    rulerTitles_.MakeVassal(*vassal.GetRuler(), computer_->GetRuler());
    ASSERT_EQ(vassal.GetTopLiege(), computer_);
    Bride(vassal, 20, 10.0F);
    Bride(Place(7), 20, 10.5F);
    const CCharacter& second = Bride(vassal, 20, 10.2F);
    SeedNextDraws(8, {0, 0, 0});
    computer_->DecideMarriages();
    const std::vector<Proposal> proposals = Proposals();
    ASSERT_EQ(proposals.size(), 1U);
    EXPECT_EQ(proposals[0].bride, second.GetId());
}

TEST_F(FamilyMarriageTest, TheChosenBrideLeavesTheDaysBridesSoALaterCountryCannotAskForHer)
{
    CTQAI& third = Place<CTQAI>(7);
    Born(*third.GetRuler(), CCharacter::kMale, 25);
    const CCharacter& bride = Bride(*sender_, 18);
    CCharacter& second = Bride(*sender_, 19, 10.0F);
    const std::uint32_t sent = GetAIStats().sent[CAIStats::kMarriage];

    computer_->DecideMarriages();
    // One proposal a run, for the better of the two; her country is remembered.
    EXPECT_EQ(Proposals(), (std::vector<Proposal>{{kComputer, kSender, computer_->GetRuler()->GetId(), bride.GetId()}}));
    EXPECT_TRUE(computer_->WasContacted(kSender));
    EXPECT_EQ(GetAIStats().sent[CAIStats::kMarriage], sent + 1);
    // Looked at as the countries do, without the handle that would change the list.
    const CTQGlobal& global = *global_;
    EXPECT_EQ(ListValues(global.GetBrides()), (std::vector<CCharacter*>{&second}));

    GetScheduler()->Clear();
    third.DecideMarriages();
    EXPECT_EQ(Proposals(), (std::vector<Proposal>{{7, kSender, third.GetRuler()->GetId(), second.GetId()}}));
    EXPECT_TRUE(global.GetBrides().IsEmpty());
}

TEST_F(FamilyMarriageTest, ALaterWalkThatDaySeesTheBridesFaithAgeAndListAsTheyAreThen)
{
    // The first country's groom is Orthodox and asks for nobody; the second's, a Catholic
    // of 50, asks for her while she may be asked (at 42 she scores 200 - 170 + 2).
    struct Case {
        const char* name;
        std::int32_t religion;
        std::function<void(CCharacter& bride)> change;
        bool asked;
    };
    const Case kCases[] = {
        {"nothing", kReligionCatholic, [](CCharacter&) {}, true},
        {"she takes the groom's faith", kReligionMuslim,
         [](CCharacter& bride) { bride.SetReligion(kReligionCatholic); }, true},
        {"she leaves it", kReligionCatholic, [](CCharacter& bride) { bride.SetReligion(kReligionMuslim); }, false},
        {"a day later she is 43", kReligionCatholic, [this](CCharacter&) { today_ = CDate(11, 5, 1100); }, false},
        {"the month's list leaves her out", kReligionCatholic,
         [this](CCharacter&) { global_->GetBrides().RemoveAll(); }, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        Born(*computer_->GetRuler(), CCharacter::kMale, 50);
        computer_->GetRuler()->SetReligion(kReligionOrthodox);
        CTQAI& third = Place<CTQAI>(7);
        Born(*third.GetRuler(), CCharacter::kMale, 50);
        CCharacter& bride = Bride(*sender_, 42, 200.0F);
        bride.SetBirthDate(CDate(11, 5, 1100 - 43)); // 43 tomorrow
        bride.SetReligion(test.religion);

        computer_->DecideMarriages();
        EXPECT_TRUE(Proposals().empty());
        test.change(bride);
        third.DecideMarriages();
        EXPECT_EQ(Proposals().size(), test.asked ? 1U : 0U);
    }
}

TEST_F(FamilyMarriageTest, ABridesScoreFollowsHerAgeGiftsCultureRealmKinshipAndTheMatchsPrestige)
{
    // The computer's ruler, German, 30, is the groom unless a case names a vassal; the
    // bride's attributes are shared evenly; the draw is 0 unless given.
    struct Case {
        const char* name;
        int age;
        float attributes;
        std::function<void(CCharacter& bride, CCharacter*& groom)> make;
        float score;
        int draw = 0;
    };
    const auto none = [](CCharacter&, CCharacter*&) {};
    const Case kCases[] = {
        {"20", 20, 10.0F, none, (3 * 10 + 2) / 20.0F},
        {"20, with a draw of 5", 20, 10.0F, none, (3 * 15 + 2) / 20.0F, 5},
        {"17", 17, 10.0F, none, (3 * 10 + 2) / 17.0F},
        {"16", 16, 30.0F, none, (30 - 25 + 2) / 16.0F},
        {"24", 24, 10.0F, none, (3 * 10 + 2) / 24.0F / 10.0F},
        {"25", 25, 40.0F, none, (40 + 2) / 25.0F / 10.0F},
        {"26", 26, 40.0F, none, (40 - 20 + 2) / 26.0F / 10.0F},
        {"31, a year older than him", 31, 200.0F, none, (200 - 20 - 50 - 20 + 2) / 31.0F / 10.0F / 100.0F},
        {"41, eleven years older", 41, 300.0F, none, (300 - 20 - 100 - 100 - 50 - 20 + 2) / 41.0F / 1000.0F},
        {"of another culture group", 20, 50.0F, [](CCharacter& bride, CCharacter*&) { bride.SetCulture(kEnglish); },
         (3 * 50 / 5.0F + 2) / 20.0F},
        {"of our own realm", 20, 10.0F, [this](CCharacter& bride, CCharacter*&) { bride.SetCountry(computer_); },
         (3 * 11.0F + 2) / 20.0F},
        {"of prestige 50", 20, 10.0F,
         [](CCharacter& bride, CCharacter*&) { bride.AddScore(CSimpleScore(0.0F, 50.0F, 0.0F)); },
         (3 * 10 + 2 * 5.0F) / 20.0F},
        {"of prestige 50 to a groom of 20", 20, 10.0F,
         [](CCharacter& bride, CCharacter*& groom) {
             bride.AddScore(CSimpleScore(0.0F, 50.0F, 0.0F));
             groom->AddScore(CSimpleScore(0.0F, 20.0F, 0.0F));
         },
         // 5 against the 2 + 2 the match brings her ruler from the groom.
         (3 * 10 + 2 * 5.0F / 4.0F) / 20.0F},
        {"the ruler's sister, for his vassal", 20, 10.0F,
         [this](CCharacter& bride, CCharacter*& groom) {
             bride.SetCountry(computer_);
             const CCharacter& father = *Person(nullptr);
             bride.SetParentIds(father.GetId(), CTQID{});
             computer_->GetRuler()->SetParentIds(father.GetId(), CTQID{});
             groom = &Member(*computer_, CCharacter::kMale, 30);
             rulerTitles_.MakeVassal(*groom, computer_->GetRuler());
         },
         (3 * 11.0F * 25 + 2) / 20.0F},
        {"the ruler's daughter, for his vassal", 20, 10.0F,
         [this](CCharacter& bride, CCharacter*& groom) {
             bride.SetCountry(computer_);
             bride.SetParentIds(computer_->GetRuler()->GetId(), CTQID{});
             groom = &Member(*computer_, CCharacter::kMale, 30);
             rulerTitles_.MakeVassal(*groom, computer_->GetRuler());
         },
         (3 * 11.0F * 2 + 2) / 20.0F},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        CCharacter& bride = Member(*sender_, CCharacter::kFemale, test.age);
        const float sixth = test.attributes / 6.0F;
        bride.SetBaseAttributes(CAttributeTuple(sixth, sixth, sixth, sixth, sixth, sixth));
        CCharacter* groom = computer_->GetRuler();
        test.make(bride, groom);
        SeedNextDraw(8, test.draw);
        EXPECT_NEAR(computer_->GetBrideScore(*groom, bride), test.score, test.score * 1e-5F);
    }
}

// ------------------------------------------------ alliances

/// The computer's capital at 0, the partner's 500 pixels away (distance 5): a county
/// looks 10 far. Our levy L is 100.
class AllianceWorld : public FamilyWorld {
protected:
    void SetUp() override
    {
        FamilyWorld::SetUp();
        Capital(*computer_, 1, 0);
        Capital(*sender_, 2, 500);
        computer_->SetLevyTotal(100.0F);
        sender_->SetLevyTotal(100.0F);
    }
};

TEST_F(AllianceWorld, APartnerQualifiesWithALevyFromATenthToFiveTimesOursAndWithinReach)
{
    struct Case {
        const char* name;
        float levy;
        std::int32_t x;
        bool offered;
    };
    const Case kCases[] = {
        {"exactly 5 x L", 500.0F, 500, true},         {"above 5 x L", 501.0F, 500, false},
        {"exactly L / 10", 10.0F, 500, true},         {"below L / 10", 9.9F, 500, false},
        {"at the county's reach", 100.0F, 1000, true}, {"beyond it", 100.0F, 1100, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        sender_->SetLevyTotal(test.levy);
        GetProvince(2)->SetCentrePoint({test.x, 0});
        const std::uint32_t sent = GetAIStats().sent[CAIStats::kAlliance];
        computer_->DecideAlliances();
        EXPECT_EQ(Offers(), test.offered ? std::vector<std::int32_t>{kSender} : std::vector<std::int32_t>{});
        EXPECT_EQ(computer_->WasContacted(kSender), test.offered);
        EXPECT_EQ(GetAIStats().sent[CAIStats::kAlliance], sent + (test.offered ? 1U : 0U));
    }
}

TEST_F(AllianceWorld, NoOfferToAnEnemyAnAllyAContactAnAlliedRulerNorFromAnAlliedRuler)
{
    struct Case {
        const char* name;
        std::function<void()> make;
        bool offered;
    };
    const Case kCases[] = {
        {"qualifies", [] {}, true},
        {"at war", [this] { computer_->SetAtWarWith(kSender, true); }, false},
        {"allied already", [this] { computer_->GetRuler()->GetOrCreateAlliance(sender_->GetRuler()); }, false},
        {"asked lately", [this] { computer_->RememberContact(kSender); }, false},
        {"his ruler has an ally", [this] { sender_->GetRuler()->GetAllies().AddTail(Person(nullptr)); }, false},
        {"our ruler has an ally", [this] { computer_->GetRuler()->GetAllies().AddTail(Person(nullptr)); }, false},
        {"a steppe khan", [this] { sender_->GetRuler()->SetCulture(kMongol); }, false},
        {"we are a steppe khan", [this] { computer_->GetRuler()->SetCulture(kMongol); }, false},
        {"a request waiting",
         [this] { computer_->GetRequests().AddTail(new COfferAllianceRequest(kComputer, kSender)); }, false},
        // The region counts, not the finer area.
        {"of another faith in our region, another area",
         [this] {
             sender_->GetRuler()->SetReligion(kReligionMuslim);
             GetProvince(2)->SetAreaIndex(41);
         },
         true},
        {"of another faith in another region, our area",
         [this] {
             sender_->GetRuler()->SetReligion(kReligionMuslim);
             GetProvince(2)->SetRegionIndex(6);
         },
         false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        test.make();
        computer_->DecideAlliances();
        EXPECT_EQ(Offers(), test.offered ? std::vector<std::int32_t>{kSender} : std::vector<std::int32_t>{});
    }
}

TEST_F(AllianceWorld, TheBestDrawWinsOneOfferARunAClaimDividingTheValueByFive)
{
    // Levies so small that no draw is added: the draw is a quarter of the value. Our
    // levy 1, at distance 5: 5 (German) 1 x 2 + 1 / 5 = 2.2, 7 (Dutch) 2.4 + 0.2 = 2.6,
    // claimed 0.52.
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed ? "claimed" : "unclaimed");
        TearDown();
        SetUp();
        computer_->SetLevyTotal(1.0F);
        sender_->SetLevyTotal(1.0F);
        CTQCountry& seven = Place(7);
        Born(*seven.GetRuler(), CCharacter::kMale, 40, kDutch);
        Capital(seven, 3, 500);
        seven.SetLevyTotal(2.4F);
        if (claimed) {
            Claim(*computer_, seven);
        }
        computer_->DecideAlliances();
        EXPECT_EQ(Offers(), std::vector<std::int32_t>{claimed ? kSender : 7});
    }
}

TEST_F(AllianceWorld, ThePartnersValueIsItsLevyByCultureAndFaithPlusOursByDistanceAClaimDividingByFive)
{
    // Our levy 100, both German and Catholic, 500 pixels apart (distance 5), his levy 100.
    struct Case {
        const char* name;
        std::function<void()> make;
        float value;
    };
    const Case kCases[] = {
        {"the same culture", [] {}, 100 * 2 + 100 / 5.0F},
        {"of the same group", [this] { sender_->GetRuler()->SetCulture(kDutch); }, 100 + 100 / 5.0F},
        {"of another group", [this] { sender_->GetRuler()->SetCulture(kEnglish); }, 100 / 5.0F + 100 / 5.0F},
        {"of another faith", [this] { sender_->GetRuler()->SetReligion(kReligionMuslim); }, 100 * 2 / 10.0F + 100 / 5.0F},
        {"claimed by our ruler", [this] { Claim(*computer_, *sender_); }, (100 * 2 + 100 / 5.0F) / 5.0F},
        {"half a hundred pixels away", [] { GetProvince(2)->SetCentrePoint({50, 0}); }, 100 * 2 + 100 / 1.0F},
        {"beyond our reach", [] { GetProvince(2)->SetCentrePoint({1100, 0}); }, 0.0F},
        {"without a capital", [this] { sender_->SetCapitalId(-1); }, 0.0F},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        test.make();
        EXPECT_NEAR(computer_->GetAllianceValue(*sender_, 100.0F, 10.0F), test.value, 1e-4F);
    }
}

TEST_F(AllianceWorld, OfTwoPartnersOfOneValueTheDrawChooses)
{
    // Our levy 20; each partner's 3, German, at distance 5: 3 x 2 + 20 / 5 = 10, so each
    // draws 2.5 + rand() mod 7.
    struct Case {
        int fifth;
        int seventh;
        std::int32_t winner;
    };
    for (const Case& test : {Case{0, 5, 7}, Case{5, 0, kSender}, Case{3, 3, kSender}}) {
        SCOPED_TRACE(test.winner);
        TearDown();
        SetUp();
        computer_->SetLevyTotal(20.0F);
        sender_->SetLevyTotal(3.0F);
        CTQCountry& seven = Place(7);
        Born(*seven.GetRuler(), CCharacter::kMale, 40);
        Capital(seven, 3, 500);
        seven.SetLevyTotal(3.0F);
        SeedNextDraws(7, {test.fifth, test.seventh});
        computer_->DecideAlliances();
        EXPECT_EQ(Offers(), std::vector<std::int32_t>{test.winner});
    }
}

// ------------------------------------------------ court positions

using FamilyCourtTest = FamilyWorld;

TEST_F(FamilyCourtTest, ASittingCouncillorKeepsHisSeatUnlessTheChallengerBeatsHisValueTimes105Over12)
{
    struct Case {
        const char* name;
        float challenger;
        bool challengerFirst;
        bool replaced;
    };
    // The chancellor's diplomacy 10 counts 10.5; the challenger's is divided by 1.2.
    const Case kCases[] = {
        {"equal, challenger first", 10.0F, true, false},
        {"equal, challenger last", 10.0F, false, false},
        {"12.5 / 1.2 = 10.42", 12.5F, true, false},
        {"12.7 / 1.2 = 10.58", 12.7F, true, true},
        {"12.7, challenger last", 12.7F, false, true},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        CCharacter* challenger = nullptr;
        if (test.challengerFirst) {
            challenger = &Member(*computer_, CCharacter::kMale, 30);
        }
        CCharacter& chancellor = Member(*computer_, CCharacter::kMale, 40);
        chancellor.SetBaseAttributes(CAttributeTuple(0.0F, 10.0F, 0.0F, 0.0F, 0.0F, 0.0F));
        chancellor.OnChangeCourtPosition(CCharacter::kChancellor);
        if (!test.challengerFirst) {
            challenger = &Member(*computer_, CCharacter::kMale, 30);
        }
        challenger->SetBaseAttributes(CAttributeTuple(0.0F, test.challenger, 0.0F, 0.0F, 0.0F, 0.0F));
        const std::uint32_t filled = GetAIStats().courtPositionsFilled;
        computer_->DecideCourtPositions();
        using Changes = std::vector<std::pair<CTQID, std::int32_t>>;
        // The sitting chancellor is asked to step down first.
        const Changes replaced = {{chancellor.GetId(), CCharacter::kCourtier},
                                  {challenger->GetId(), CCharacter::kChancellor}};
        EXPECT_EQ(SeatChanges(), test.replaced ? replaced : Changes());
        EXPECT_EQ(GetAIStats().courtPositionsFilled, filled + (test.replaced ? 1U : 0U));
    }
}

TEST_F(FamilyCourtTest, ACouncillorTakesAnotherSeatOnlyAtAThousandTimesHisOwnValue)
{
    struct Case {
        const char* name;
        float diplomacy;
        bool chancellorSeated;
        bool moves;
    };
    // His stewardship 5 counts 5.25 in his own seat.
    const Case kCases[] = {
        {"5251 / 1000, seat empty", 5251.0F, false, true},
        {"5249 / 1000, seat empty", 5249.0F, false, false},
        {"6301 / 1000 / 1.2, seat held", 6301.0F, true, true},
        {"6299 / 1000 / 1.2, seat held", 6299.0F, true, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        CCharacter& steward = Member(*computer_, CCharacter::kMale, 40);
        steward.SetBaseAttributes(CAttributeTuple(0.0F, test.diplomacy, 0.0F, 5.0F, 0.0F, 0.0F));
        steward.OnChangeCourtPosition(CCharacter::kSteward);
        if (test.chancellorSeated) {
            // A chancellor of diplomacy 1: the steward's value beats his.
            CCharacter& chancellor = Member(*computer_, CCharacter::kMale, 40);
            chancellor.SetBaseAttributes(CAttributeTuple(0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 0.0F));
            chancellor.OnChangeCourtPosition(CCharacter::kChancellor);
        }
        computer_->DecideCourtPositions();
        const std::vector<std::pair<CTQID, std::int32_t>> changes = SeatChanges();
        const bool moved = !changes.empty() && changes.back() == std::make_pair(steward.GetId(), CCharacter::kChancellor);
        EXPECT_EQ(moved, test.moves);
    }
}

TEST_F(FamilyCourtTest, AHolderWhoIsNoUntitledCourtierFallsToAnEqualChallengerAndWhenTitledToAWeakerOne)
{
    struct Case {
        const char* name;
        bool titled; // else he has left for another court
        float challenger;
        bool replaced;
    };
    // The holder's diplomacy is 10 and counts as it is: an equal challenger's 10 / 1.2
    // takes the seat, a weaker one's value goes to 0 against him. A titled holder may
    // not hold the office: his value is -1, and any challenger beats it.
    const Case kCases[] = {
        {"titled, equal", true, 10.0F, true},
        {"left the court, equal", false, 10.0F, true},
        {"titled, weaker", true, 9.0F, true},
        {"left the court, weaker", false, 9.0F, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        CCharacter& chancellor = Member(*computer_, CCharacter::kMale, 40);
        chancellor.SetBaseAttributes(CAttributeTuple(0.0F, 10.0F, 0.0F, 0.0F, 0.0F, 0.0F));
        if (test.titled) {
            // Titled after he took the seat, as a game loaded may have him.
            GiveTitle(chancellor);
            chancellor.OnChangeCourtPosition(CCharacter::kChancellor);
        } else {
            chancellor.OnChangeCourtPosition(CCharacter::kChancellor);
            // Still seated, as when the seat is not yet emptied, but at another court.
            chancellor.SetRealmIndex(kSender);
            computer_->RemoveCharacter(&chancellor);
        }
        CCharacter& challenger = Member(*computer_, CCharacter::kMale, 30);
        challenger.SetBaseAttributes(CAttributeTuple(0.0F, test.challenger, 0.0F, 0.0F, 0.0F, 0.0F));
        ASSERT_EQ(computer_->GetCouncillor(CCharacter::kChancellor), &chancellor);
        computer_->DecideCourtPositions();
        const std::vector<std::pair<CTQID, std::int32_t>> changes = SeatChanges();
        const bool replaced = !changes.empty()
            && changes.back() == std::make_pair(challenger.GetId(), CCharacter::kChancellor);
        EXPECT_EQ(replaced, test.replaced);
    }
}

TEST_F(FamilyCourtTest, EmptySeatsGoToTheBestFitAndTheMarshalToAMan)
{
    // She is the best at everything but the marshal's seat is no woman's; each courtier
    // takes the one seat where he counts most.
    CCharacter& lady = Member(*computer_, CCharacter::kFemale, 30);
    lady.SetBaseAttributes(CAttributeTuple(20.0F, 9.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    CCharacter& knight = Member(*computer_, CCharacter::kMale, 30);
    knight.SetBaseAttributes(CAttributeTuple(3.0F, 8.0F, 0.0F, 2.0F, 0.0F, 0.0F));
    CCharacter& child = Member(*computer_, CCharacter::kMale, 12);
    child.SetBaseAttributes(CAttributeTuple(50.0F, 50.0F, 50.0F, 50.0F, 0.0F, 0.0F));
    computer_->DecideCourtPositions();
    using Changes = std::vector<std::pair<CTQID, std::int32_t>>;
    // The lady: chancellor 9. The knight: chancellor 8 against her 9 goes to 0, so
    // the marshal's 3 is his best.
    EXPECT_EQ(SeatChanges(), (Changes{{lady.GetId(), CCharacter::kChancellor}, {knight.GetId(), CCharacter::kMarshal}}));
}

} // namespace
