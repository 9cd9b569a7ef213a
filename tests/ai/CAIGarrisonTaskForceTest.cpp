/** @file CAIGarrisonTaskForceTest.cpp Tests of the garrison minister's task force: whom it picks, where it is sent, how it gathers and when its expedition ends. */
#include "ai/CAIGarrisonMinister.h"

#include "CAIGarrisonWorld.h"
#include "countries/GlobalWarList.h"
#include "realm/ReligionTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

/// Far above the ids the agents and armies of a test take.
constexpr std::int32_t kWarIds = 90000;

/// Seeds the game's generator so that the draws the test makes in `accept` all hold,
/// then rewinds it to give them again.
template <typename Accept>
void SeedDrawsWhere(Accept accept)
{
    for (std::uint32_t seed = 1;; ++seed) {
        GameSrand(seed);
        if (accept()) {
            GameSrand(seed);
            return;
        }
    }
}

/// Every draw by 3 gives 0 for the next `count` draws; draws by 100 are then below 100.
void SeedNoJitter(int count)
{
    SeedDrawsWhere([count] {
        for (int i = 0; i < count; ++i) {
            if (GameRand() % 3 != 0) {
                return false;
            }
        }
        return true;
    });
}

/// Country a's garrison minister with a reckless ruler, so that every army it draws
/// joins; country b's ruler is its enemy's in the war list. Provinces lie 1.005 apart
/// for each step of their id.
class TaskForceTest : public GarrisonWorld {
protected:
    void SetUp() override
    {
        GarrisonWorld::SetUp();
        SetGlobalWarList(&wars_);
        rulerA_.SetTrait(CCharacter::kTraitReckless, true);
    }
    void TearDown() override
    {
        garrison_.reset();
        extraKings_.clear();
        SetGlobalWarList(nullptr);
        DeleteWars(wars_);
        GarrisonWorld::TearDown();
    }

    /// The two rulers' war, listed, and their countries at war.
    void Fight(CTQCountry& x, CTQCountry& y)
    {
        ListedWar(wars_, kWarIds + static_cast<std::int32_t>(wars_.GetCount()), x.GetRuler(), y.GetRuler());
        War(x, y);
    }

    /// An army of the owner in the province with one division of the militia, homed as
    /// given, listed by its country and commanded by the minister.
    CTQUnit& Garrisoned(CTQCountry* owner, std::uint32_t province, float militia = 100.0F, std::int32_t home = 0,
                        CAIGarrisonMinister* minister = nullptr)
    {
        CTQUnit& unit = MakeUnit(owner, province);
        AddDivision(unit, TroopsOf(MILITIA, militia), home);
        owner->GetUnits().AddTail(&unit);
        (minister != nullptr ? minister : garrison_.get())->TakeUnit(&unit);
        return unit;
    }

    /// An army of the owner in the province that no agent commands.
    CTQUnit& Standing(CTQCountry* owner, std::uint32_t province, float militia = 100.0F)
    {
        CTQUnit& unit = MakeUnit(owner, province);
        AddDivision(unit, TroopsOf(MILITIA, militia));
        owner->GetUnits().AddTail(&unit);
        return unit;
    }

    static std::vector<CTQUnit*> TaskForce(const CAIGarrisonMinister& minister)
    {
        std::vector<CTQUnit*> units;
        for (const CTQID id : minister.GetTaskForce()) {
            units.push_back(CTQCountry::FindUnit(id));
        }
        return units;
    }
    std::vector<CTQUnit*> TaskForce() const { return TaskForce(*garrison_); }

    /// The armies halt where they are, and a think at peace gives up the task force; the
    /// scheduler is emptied.
    void StandDown(std::initializer_list<CTQUnit*> armies)
    {
        for (CTQUnit* army : armies) {
            army->CancelAllMovement();
        }
        a_.SetAtWar(false);
        garrison_->RunTaskForce();
        a_.SetAtWar(true);
        ClearQueued();
    }

    /// The province the army marches to; 0 when it stands.
    static int Heading(const CTQUnit& unit)
    {
        int last = 0;
        for (const int id : unit.GetPath()) {
            last = id;
        }
        return unit.IsMoving() ? last : 0;
    }

    CList<CWar*> wars_;
    std::vector<std::unique_ptr<CAIKing>> extraKings_;
};

TEST_F(TaskForceTest, AtPeaceItKeepsNoTaskForceAndPeaceEndsTheOneItHas)
{
    Hold(&a_, {1, 2, 3});
    Hold(&b_, {8, 9});
    Garrisoned(&a_, 1);
    Garrisoned(&a_, 2);
    garrison_->RunTaskForce();
    EXPECT_TRUE(TaskForce().empty());

    Fight(a_, b_);
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    EXPECT_FALSE(TaskForce().empty());
    EXPECT_EQ(garrison_->GetTargetProvince(), 8);

    a_.SetAtWar(false);
    garrison_->RunTaskForce();
    EXPECT_TRUE(TaskForce().empty());
    EXPECT_EQ(garrison_->GetTargetProvince(), 0);
    EXPECT_EQ(garrison_->GetAssemblyProvince(), 0);
    ClearQueued();
}

TEST_F(TaskForceTest, WithNoEnemyArmyInSightTheFirstArmyOfSomeStrengthIsEnough)
{
    Hold(&a_, {1, 2, 3});
    Hold(&b_, {8, 9});
    Fight(a_, b_);
    // The latest taken stands first in its list.
    Garrisoned(&a_, 3);
    CTQUnit& second = Garrisoned(&a_, 2);
    CTQUnit& empty = Garrisoned(&a_, 1, 0.0F);
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&empty, &second}));
    // 8 lies nearer than 9; of the realm, 2 has 0.25 x 6.03 + 0.75 x 0.5025 = 1.884,
    // against 2.136 for 1 and 2.387 for 3.
    EXPECT_EQ(garrison_->GetTargetProvince(), 8);
    EXPECT_EQ(garrison_->GetAssemblyProvince(), 2);
    ClearQueued();
}

TEST_F(TaskForceTest, WithNothingToFightTheIdleArmiesGoHome)
{
    struct Case {
        const char* what;
        bool enemyHoldsProvinces;
        bool enemyHasCountry;
    };
    const Case cases[] = {
        {"an enemy country without provinces", false, true},
        {"an enemy without a country", true, false},
    };
    for (const Case& c : cases) {
        Hold(&a_, {1, 2, 3, 4});
        if (c.enemyHoldsProvinces) {
            Hold(&b_, {8, 9});
        }
        CCharacter landless;
        landless.SetId(CTQID{kCharacterKind, 9});
        ListedWar(wars_, kWarIds, &rulerA_, c.enemyHasCountry ? &rulerB_ : &landless);
        War(a_, b_);
        CTQUnit& away = Garrisoned(&a_, 1, 100.0F, 4);
        CTQUnit& home = Garrisoned(&a_, 3, 100.0F, 3);
        CTQUnit& homeless = Garrisoned(&a_, 2);
        garrison_->RunTaskForce();
        EXPECT_TRUE(TaskForce().empty()) << c.what;
        EXPECT_EQ(Heading(away), 4) << c.what;
        EXPECT_EQ(Heading(home), 0) << c.what;
        EXPECT_EQ(Heading(homeless), 0) << c.what;
        for (CTQUnit* unit : {&away, &home, &homeless}) {
            garrison_->DropUnit(unit);
            unit->CancelAllMovement();
        }
        DeleteWars(wars_);
        ClearQueued();
    }
}

TEST_F(TaskForceTest, ItGathersInTheAssemblyProvinceThenMarchesUntilTheExpeditionIsOver)
{
    Hold(&a_, {2});
    Hold(&b_, {7, 8});
    Fight(a_, b_);
    CTQUnit& second = Garrisoned(&a_, 2);
    CTQUnit& first = Garrisoned(&a_, 2);
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    ASSERT_EQ(TaskForce(), (std::vector<CTQUnit*>{&first}));
    ASSERT_EQ(garrison_->GetAssemblyProvince(), 2) << "its only realm province";
    ASSERT_EQ(garrison_->GetTargetProvince(), 7);

    // Gathered: on to the target, under way while it marches.
    garrison_->RunTaskForce();
    EXPECT_EQ(garrison_->GetAssemblyProvince(), 0);
    EXPECT_EQ(Heading(first), 7);
    EXPECT_EQ(Heading(second), 0);
    garrison_->RunTaskForce();
    EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&first}));

    // Standing in a province of the enemy ends it, and a new task force is formed.
    first.CancelAllMovement();
    first.SetInProvince(8);
    garrison_->RunTaskForce();
    EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&second})) << "the army in 8 is no candidate";
    EXPECT_EQ(garrison_->GetTargetProvince(), 7);

    // When the last one stands there too, no task force is left to send, and no target.
    garrison_->RunTaskForce();
    second.CancelAllMovement();
    second.SetInProvince(8);
    garrison_->RunTaskForce();
    EXPECT_TRUE(TaskForce().empty());
    EXPECT_EQ(garrison_->GetTargetProvince(), 0);
    ClearQueued();
}

TEST_F(TaskForceTest, TheTaskForceWaitsForItsStragglersAndCallsThemAgain)
{
    Hold(&a_, {2, 3});
    Hold(&b_, {9});
    Fight(a_, b_);
    CTQUnit& near = Garrisoned(&a_, 3);
    CTQUnit& far = Garrisoned(&a_, 1);
    // An enemy army of 150 in 9 lets the force grow to 225.
    Standing(&b_, 9, 150.0F);
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    ASSERT_EQ(TaskForce(), (std::vector<CTQUnit*>{&far, &near}));
    ASSERT_EQ(garrison_->GetTargetProvince(), 9);
    // 3 has 0.25 x 6.03 + 0.75 x 1.005 = 2.261 against 2.513 for 2.
    ASSERT_EQ(garrison_->GetAssemblyProvince(), 3);
    EXPECT_EQ(Heading(far), 3);

    // Halted on the way, it is called again, and the army already there waits.
    far.CancelAllMovement();
    garrison_->RunTaskForce();
    EXPECT_EQ(Heading(far), 3);
    EXPECT_EQ(Heading(near), 0);
    EXPECT_EQ(garrison_->GetAssemblyProvince(), 3);

    // Taken by a front, it leaves the task force, and the rest marches on.
    far.CancelAllMovement();
    Agent("front").TakeUnit(&far);
    garrison_->RunTaskForce();
    EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&near}));
    EXPECT_EQ(garrison_->GetAssemblyProvince(), 0);
    EXPECT_EQ(Heading(near), 9);
    ClearQueued();
}

TEST_F(TaskForceTest, AnOwnTargetIsKeptWhileBesiegedAndAnEnemysOnlyWhileTheWarLasts)
{
    Hold(&a_, {1, 2, 3});
    Fight(a_, b_);
    GetProvince(3)->SetOccupied(0.5F);
    CTQUnit& army = Garrisoned(&a_, 1);
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    ASSERT_EQ(garrison_->GetTargetProvince(), 3) << "b holds nothing: the besieged province is the one target";

    GetProvince(3)->SetOccupied(0.001F);
    garrison_->RunTaskForce();
    EXPECT_EQ(garrison_->GetTargetProvince(), 3) << "0.001 is still a siege";

    GetProvince(3)->SetOccupied(0.0009F);
    garrison_->RunTaskForce();
    EXPECT_EQ(garrison_->GetTargetProvince(), 0) << "the siege is over and nothing else calls";
    EXPECT_TRUE(TaskForce().empty());
    army.CancelAllMovement();
    ClearQueued();

    // A province of b is dropped once a is no longer at war with b.
    GetProvince(3)->SetOccupied(0.0F);
    Hold(&b_, {8});
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    ASSERT_EQ(garrison_->GetTargetProvince(), 8);
    DeleteWars(wars_);
    a_.SetAtWarWith(b_.GetId().number, false);
    garrison_->RunTaskForce();
    EXPECT_EQ(garrison_->GetTargetProvince(), 0);
    ClearQueued();
}

TEST_F(TaskForceTest, OutweighedAndNotRecklessItDefendsOnlyTheRealm)
{
    Hold(&a_, {1, 2});
    Hold(&b_, {8, 9});
    Fight(a_, b_);
    Garrisoned(&a_, 1);
    // b's armies, far from a, outweigh a's four times over: r = 100 / 400.001.
    Standing(&b_, 15, 400.0F);
    struct Case {
        const char* what;
        bool reckless;
        std::int32_t target;
    };
    for (const Case c : {Case{"a reckless ruler still attacks", true, 8}, Case{"any other ruler stays", false, 0}}) {
        rulerA_.SetTrait(CCharacter::kTraitReckless, c.reckless);
        SeedDrawsWhere([] { return GameRand() % 100 < 80 && GameRand() % 3 == 0 && GameRand() % 3 == 0; });
        garrison_->RunTaskForce();
        EXPECT_EQ(garrison_->GetTargetProvince(), c.target) << c.what;
        EXPECT_EQ(TaskForce().size(), 1U) << c.what << ": without a target the task force stays";
        StandDown({});
    }
}

TEST_F(TaskForceTest, EachBesiegedRealmProvinceEmboldensTheTaskForceForTheProvincesAfterIt)
{
    Hold(&a_, {1, 2, 3, 4, 5});
    Fight(a_, b_);
    CTQUnit& force = Garrisoned(&a_, 3);
    // 85 militia in 4 weigh 0.85 of the task force: above 0.8, not above 0.8 x 1.1.
    Standing(&b_, 4, 85.0F);
    struct Case {
        const char* what;
        std::int32_t besieged;
        std::int32_t target;
    };
    const Case cases[] = {
        // 4 scores 0.5 x 1.005 = 0.5025 against (0.5 x 1.005) / 0.85 = 0.59 for 2.
        {"a siege of 2 before it makes 4 worth attacking", 2, 4},
        {"a siege of 5 after it does not", 5, 5},
    };
    for (const Case& c : cases) {
        GetProvince(c.besieged)->SetOccupied(0.5F);
        SeedNoJitter(8);
        garrison_->RunTaskForce();
        EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&force})) << c.what;
        EXPECT_EQ(garrison_->GetTargetProvince(), c.target) << c.what;
        GetProvince(c.besieged)->SetOccupied(0.0F);
        StandDown({&force});
    }
}

TEST_F(TaskForceTest, TheKnightlyOrdersAllRideWhenAMoslemArmyFightsTheChristianHolderOfTheHolyProvince)
{
    // A pagan ruler's armies join by 10 in 100: the draws below are all 10 or more.
    KillRecordingCountry hospitallers{1349};
    KillRecordingCountry templars{1400};
    KillRecordingCountry teutons{1365};
    GetProvince(774)->SetProvinceId(774);
    GetProvince(774)->SetTerrain(kTerrainPlains);
    Owned(774, &a_);
    Hold(&b_, {8});
    rulerB_.SetReligion(kReligionMuslim);
    // b's army in 8 makes the threat M = 100: the force stops once above 150.
    Standing(&b_, 8);
    Standing(&b_, 774);

    struct Case {
        const char* what;
        KillRecordingCountry* country;
        std::int32_t armyReligion;
        std::int32_t holderReligion;
        bool atWarWithHolder;
        std::size_t joined;
    };
    const Case cases[] = {
        {"the Hospitallers", &hospitallers, kReligionMuslim, kReligionCatholic, true, 2},
        {"the Templars", &templars, kReligionMuslim, kReligionCatholic, true, 2},
        {"the Teutons are not called", &teutons, kReligionMuslim, kReligionCatholic, true, 0},
        {"an army of another faith", &hospitallers, kReligionJewish, kReligionCatholic, true, 0},
        {"an Orthodox holder", &hospitallers, kReligionMuslim, kReligionOrthodox, true, 0},
        {"an army at peace with the holder", &hospitallers, kReligionMuslim, kReligionCatholic, false, 0},
    };
    for (const Case& c : cases) {
        CTQCountry* order = c.country;
        CCharacter master;
        master.SetReligion(kReligionPagan);
        SeatRuler(*order, master, CTQID{kCharacterKind, 7});
        rulerB_.SetReligion(c.armyReligion);
        rulerA_.SetReligion(c.holderReligion);
        b_.SetAtWarWith(a_.GetId().number, c.atWarWithHolder);
        ListedWar(wars_, kWarIds, &master, &rulerB_);
        War(*order, b_);
        extraKings_.push_back(std::make_unique<CAIKing>(order));
        extraKings_.back()->AssignNewId();
        auto minister = std::make_unique<CAIGarrisonMinister>(extraKings_.back().get());
        minister->Attach(extraKings_.back().get());
        std::vector<CTQUnit*> armies;
        for (std::uint32_t province = 11; province <= 14; ++province) {
            armies.push_back(&Garrisoned(order, province, 100.0F, 0, minister.get()));
        }
        SeedDrawsWhere([] {
            for (int i = 0; i < 4; ++i) {
                if (GameRand() % 100 < 10) {
                    return false;
                }
            }
            return true;
        });
        minister->RunTaskForce();
        EXPECT_EQ(TaskForce(*minister).size(), c.joined) << c.what;
        if (c.joined == 2) {
            EXPECT_EQ(TaskForce(*minister), (std::vector<CTQUnit*>{armies[3], armies[2]})) << "the latest taken first";
        }
        // Gone while its country still stands in the table, so that no army keeps it.
        minister.reset();
        order->GetUnits().RemoveAll();
        b_.SetAtWarWith(order->GetId().number, false);
        order->SetRuler(nullptr);
        SetCountryAt(order->GetId().number, nullptr);
        DeleteWars(wars_);
        ClearQueued();
    }
}

TEST_F(TaskForceTest, ATaskForceGatheredInItsTargetEndsItsExpeditionAtOnce)
{
    Hold(&a_, {1, 2, 3});
    Fight(a_, b_);
    GetProvince(3)->SetOccupied(0.5F);
    CTQUnit& army = Garrisoned(&a_, 3);
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    ASSERT_EQ(garrison_->GetTargetProvince(), 3);
    ASSERT_EQ(garrison_->GetAssemblyProvince(), 3) << "0.25 x 0 + 0.75 x 0";
    // Gathered where it is to fight, it is there already: the next task force forms the same think.
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&army}));
    EXPECT_EQ(garrison_->GetTargetProvince(), 3);
    EXPECT_EQ(garrison_->GetAssemblyProvince(), 3);
    EXPECT_EQ(Heading(army), 0);
    ClearQueued();
}

TEST_F(TaskForceTest, TheRealmTakesInTheVassalsProvincesAndTheirArmies)
{
    MakeVassal();
    a_.RebuildVassals();
    Hold(&a_, {1, 2});
    Hold(&c_, {4, 5});
    Hold(&b_, {9});
    Fight(a_, b_);
    // The vassal's army in 5 is a candidate; b's weak army in the vassal's 4 the one target.
    CTQUnit& vassals = Garrisoned(&c_, 5);
    Standing(&b_, 4, 50.0F);
    SeedNoJitter(8);
    garrison_->RunTaskForce();
    EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&vassals}));
    EXPECT_EQ(garrison_->GetTargetProvince(), 4);
    // 4 itself: 0.25 x 0 + 0.75 x 1.005 against 5's 0.25 x 1.005 + 0.
    EXPECT_EQ(garrison_->GetAssemblyProvince(), 5);
    ClearQueued();
}

TEST_F(TaskForceTest, BelowABalanceOfOneThirdOnlyARecklessRulerAttacks)
{
    Hold(&a_, {1, 2});
    Hold(&b_, {8, 9});
    Fight(a_, b_);
    rulerA_.SetTrait(CCharacter::kTraitReckless, false);
    CTQUnit& army = Garrisoned(&a_, 1, 30.0F);
    Standing(&b_, 15, 90.0F);
    struct Case {
        const char* what;
        float enemyReinforcement;
        std::int32_t target;
    };
    const Case cases[] = {
        {"30 / 90.001 is above 0.33", 0.0F, 8},
        {"30 / 91.001 is not", 1.0F, 0},
    };
    for (const Case& c : cases) {
        if (c.enemyReinforcement > 0.0F) {
            Standing(&b_, 15, c.enemyReinforcement);
        }
        SeedDrawsWhere([] { return GameRand() % 100 < 80 && GameRand() % 3 == 0 && GameRand() % 3 == 0; });
        garrison_->RunTaskForce();
        EXPECT_EQ(TaskForce(), (std::vector<CTQUnit*>{&army})) << c.what;
        EXPECT_EQ(garrison_->GetTargetProvince(), c.target) << c.what;
        StandDown({&army});
    }
}

TEST_F(TaskForceTest, TheRulersCharacterSetsEachArmysChanceToJoin)
{
    Hold(&a_, {1, 2});
    Hold(&b_, {8});
    Fight(a_, b_);
    CTQUnit& army = Garrisoned(&a_, 1);
    struct Case {
        const char* what;
        bool reckless;
        bool coward;
        std::int32_t religion;
        int draw; ///< the draw by 100
        bool joins;
    };
    const Case cases[] = {
        {"80 in 100", false, false, kReligionCatholic, 79, true},
        {"not 80", false, false, kReligionCatholic, 80, false},
        {"reckless, 100", true, false, kReligionCatholic, 99, true},
        {"a coward, 50", false, true, kReligionCatholic, 49, true},
        {"a coward, not 50", false, true, kReligionCatholic, 50, false},
        {"a reckless coward is a coward", true, true, kReligionCatholic, 50, false},
        {"a pagan, 10", true, false, kReligionPagan, 9, true},
        {"a pagan, not 10", true, false, kReligionPagan, 10, false},
    };
    for (const Case& c : cases) {
        rulerA_.SetTrait(CCharacter::kTraitReckless, c.reckless);
        rulerA_.SetTrait(CCharacter::kTraitCoward, c.coward);
        rulerA_.SetReligion(c.religion);
        SeedNextDraw(100, c.draw);
        garrison_->RunTaskForce();
        EXPECT_EQ(TaskForce().size(), c.joins ? 1U : 0U) << c.what;
        StandDown({&army});
    }
    // A coward keeps the army that stands in his capital.
    rulerA_.SetTrait(CCharacter::kTraitCoward, true);
    rulerA_.SetReligion(kReligionCatholic);
    a_.SetCapitalId(1);
    SeedNextDraw(100, 0);
    garrison_->RunTaskForce();
    EXPECT_TRUE(TaskForce().empty());
    ClearQueued();
}

TEST_F(TaskForceTest, TheNearestTargetWinsByItsDistanceAndTheDrawOfUpToTwo)
{
    Hold(&a_, {1, 2});
    Hold(&b_, {8, 9});
    Fight(a_, b_);
    Garrisoned(&a_, 1);
    // 8 lies 7.035 away, 9 8.04: a draw of 2 for 8 and 0 for 9 gives 9.
    SeedNextDraws(3, {0, 2, 0});
    garrison_->RunTaskForce();
    EXPECT_EQ(garrison_->GetTargetProvince(), 9);
    ClearQueued();
}

TEST_F(TaskForceTest, OfTheBesiegedRealmProvincesTheNearestIsRelieved)
{
    Hold(&a_, {1, 2, 3, 4});
    Fight(a_, b_);
    rulerA_.SetTrait(CCharacter::kTraitReckless, false);
    // Outweighed, it looks at the realm alone: 2 scores 0.5 x 1.005 / 0.85, 4 three times that.
    Standing(&b_, 15, 400.0F);
    GetProvince(2)->SetOccupied(0.5F);
    GetProvince(4)->SetOccupied(0.5F);
    Garrisoned(&a_, 1);
    SeedDrawsWhere([] { return GameRand() % 100 < 80 && GameRand() % 3 == 0 && GameRand() % 3 == 0; });
    garrison_->RunTaskForce();
    EXPECT_EQ(garrison_->GetTargetProvince(), 2);
    ClearQueued();
}

TEST_F(TaskForceTest, ItsThinkMovesTheTaskForceOnOnlyWhileItIsActive)
{
    Hold(&a_, {1, 2});
    Hold(&b_, {8});
    Fight(a_, b_);
    Garrisoned(&a_, 1);
    garrison_->Stop();
    SeedNoJitter(8);
    garrison_->Think(0);
    EXPECT_TRUE(TaskForce().empty());
    garrison_->Start();
    SeedNoJitter(8);
    garrison_->Think(0);
    EXPECT_EQ(garrison_->GetTargetProvince(), 8);
    ClearQueued();
}

} // namespace
