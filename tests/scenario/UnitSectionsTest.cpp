/** @file UnitSectionsTest.cpp The armies and divisions of a country block: reading them, their fatal errors and the blocks a save writes. */
#include "scenario/UnitSections.h"

#include "CountryBlockWorld.h"

#include "core/GameState.h"
#include "data/Keywords.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

/// The dynamic kind of the objects this machine makes.
constexpr std::uint16_t kDynamicKind = 4712;

/// The provinces of a path, head first.
std::vector<int> PathOf(const CTQUnit& unit)
{
    std::vector<int> path;
    for (const int province : unit.GetPath()) {
        path.push_back(province);
    }
    return path;
}

/// Country 1263 (its ruler of culture 14, its capital 12) reads its blocks here; a
/// scheduler takes the events they queue.
class UnitSectionsTest : public CountryBlockWorld {
protected:
    void SetUp() override
    {
        CountryBlockWorld::SetUp();
        CreateScheduler();
        // Read's prefix and the leader lines below name the ruler as type 6 id 9, so this id has
        // to stay 9 for those references to find him. Culture 14 is what a division without a
        // culture line is expected to end up with.
        ruler_.SetId(CTQID{kCharacterKind, 9});
        ruler_.SetCulture(14);
    }

    void TearDown() override
    {
        // The scheduler is deleted after the base class has cleaned up, so whatever that teardown
        // destroys, such as an army with a pending step, goes while the queue still exists.
        CountryBlockWorld::TearDown();
        DeleteScheduler();
        // The query is global and outlives the fixture; left set, the client case below would make
        // later tests run as clients too.
        SetSessionConnectedQuery(nullptr);
    }

    /// A country that reads the text as the rest of its block, after a ruler and a capital.
    CTQCountry& Read(const std::string& text)
    {
        // The ruler and the capital come before the caller's text because divisions take their
        // missing culture and home from them. The country's opening brace is already read, so the
        // text must close it: in "unit = { } }" the last brace ends the country.
        return CountryBlockWorld::Read(1263, "ruler = { character = { type = 6 id = 9 } } capital = 12 " + text);
    }

    /// The only army the text gives the country.
    CTQUnit& ReadUnit(const std::string& text)
    {
        // The army stays in the country's list and the caller gets a reference to it, which is
        // good for as long as the country and its army live.
        CTQCountry& country = Read(text);
        EXPECT_EQ(country.GetUnits().GetCount(), 1U);
        return *country.GetUnits().GetHead()->data;
    }

    /// Every queued event of the type.
    static std::vector<CTQEvent*> Queued(std::uint32_t type)
    {
        // Walks the queue without taking anything out. The pointers are borrowed from the
        // scheduler, so use them before it is cleared.
        std::vector<CTQEvent*> events;
        GetScheduler()->ForEach([&](CTQEvent* event) {
            if (event->GetType() == type) {
                events.push_back(event);
            }
        });
        return events;
    }

    CCharacter ruler_;
};

TEST_F(UnitSectionsTest, AnArmyAndItsDivisionsTakeWhatTheBlocksNameAndTheCountryGivesTheRest)
{
    // The first division names nearly everything a division can hold, the second little more than
    // its flags, so one read covers both given and inherited values. "banner" is a key the army
    // reader passes over, while the same key inside a division is fatal. The text runs on past the
    // country's brace with "next = 1" for the check below.
    CTQCountry& country = Read("unit = { id = { type = 4712 id = 40 } name = \"Host of the north\" location = 7 "
                               "prevprov = 6 banner = red "
                               "division = { id = { type = 4712 id = 41 } name = \"Axes\" location = 7 "
                               "date = { year = 1099 month = june day = 3 } leader = { type = 6 id = 9 } "
                               "culture = saxon home = 5 strength = { heavy_inf = 300 archers = 20 } "
                               "morale = 0.75 maxspeed = 1.5 siege_train = yes winter_equipment = yes "
                               "mercenaries = yes } "
                               "division = { siege_train = no winter_equipment = maybe mercenaries = no } } } next = 1");
    // Getting "next" here proves that the country's block ended at its own closing brace: one
    // brace too few or too many taken by the nested blocks would leave the reader somewhere else.
    EXPECT_EQ(NextKey(), "next");
    ASSERT_EQ(country.GetUnits().GetCount(), 1U);
    CTQUnit& unit = *country.GetUnits().GetHead()->data;
    EXPECT_EQ(unit.GetId(), (CTQID{kDynamicKind, 40}));
    EXPECT_EQ(unit.GetOwnerCountry(), &country);
    EXPECT_EQ(unit.GetProvinceId(), 7U);
    EXPECT_EQ(unit.GetPreviousProvince(), 6U);
    // It stands in its province's army list, where battles and sieges look for it.
    ASSERT_NE(GetProvince(7), nullptr);
    EXPECT_EQ(GetProvince(7)->GetUnits().GetCount(), 1U);
    EXPECT_TRUE(GetProvince(7)->GetUnits().Contains(&unit));
    EXPECT_FALSE(unit.IsMoving());
    EXPECT_EQ(unit.GetStatusBarValue(), 16); // 320 troops / 20
    ASSERT_EQ(unit.GetDivisionCount(), 2U);

    const CDivision& named = *unit.GetHead()->data;
    EXPECT_EQ(named.GetId(), (CTQID{kDynamicKind, 41}));
    EXPECT_STREQ(named.GetName(), "Axes");
    EXPECT_EQ(named.GetLocation(), 7);
    // Months count from 0 in CDate, so june is 5, while the day is kept as the block writes it:
    // "month = june day = 3" gives CDate(3, 5, 1099).
    EXPECT_EQ(named.GetRaised(), CDate(3, 5, 1099));
    EXPECT_EQ(named.GetLeaderId(), ruler_.GetId());
    // The leader link runs both ways: the division keeps the character's id, and the character
    // points back at the division he commands.
    EXPECT_EQ(ruler_.GetCommandedUnit(), &named);
    EXPECT_EQ(named.GetHome(), 5);
    EXPECT_EQ(named.GetTroops().GetCount(HEAVY_INF), 300);
    EXPECT_EQ(named.GetTroops().GetCount(ARCHERS), 20);
    EXPECT_FLOAT_EQ(named.GetMorale(), 0.75F);
    EXPECT_FLOAT_EQ(named.GetMaxSpeed(), 1.5F);
    EXPECT_TRUE(named.IsSiegeTrain());
    EXPECT_TRUE(named.HasWinterEquipment());
    EXPECT_TRUE(named.IsMercenary());

    // What the block leaves out comes from the army: its owner, the ruler's culture,
    // the starting capital as home; only "yes" sets a flag.
    const CDivision& plain = *unit.GetTail()->data;
    EXPECT_EQ(plain.GetCountry(), &country);
    EXPECT_EQ(plain.GetUnit(), &unit);
    EXPECT_EQ(plain.GetCulture(), 14);
    EXPECT_EQ(plain.GetHome(), 12);
    EXPECT_FALSE(plain.IsSiegeTrain());
    EXPECT_FALSE(plain.HasWinterEquipment());
    EXPECT_FALSE(plain.IsMercenary());
    // Unlike culture and home, the leader has no fallback: a division that names none keeps the
    // empty id and does not take the country's ruler.
    EXPECT_EQ(plain.GetLeaderId(), CTQID{});
}

TEST_F(UnitSectionsTest, ObjectsReadWithoutAnIdGetNewIdsOfTheFirstDynamicKind)
{
    // An army and two divisions without id lines make three objects, each of which must be given
    // an id while it is read.
    CTQUnit& unit = ReadUnit("unit = { division = { } division = { } } }");
    std::vector<CTQID> ids = {unit.GetId()};
    for (const CDivision* division : unit) {
        ids.push_back(division->GetId());
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].type, kDynamicKind) << i;
        // A new id must also be registered, so that later references by id, as in events, can find
        // the object.
        EXPECT_EQ(FindDynamicObject(ids[i]) != nullptr, true) << i;
        // Compares each id with those before it: three objects give the pairs (1,0), (2,0) and
        // (2,1). The kinds are equal, so the numbers must differ.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(ids[i].number, ids[j].number) << i << " " << j;
        }
    }
}

TEST_F(UnitSectionsTest, ADivisionLeaderWhoIsNoCharacterLeavesItWithoutALeaderAndANegativeMoraleReadsNought)
{
    // Number 77 belongs to no character here. The reader drops such a leader and raises a morale
    // of -0.5 to 0; neither is a fatal error.
    CTQUnit& unit = ReadUnit("unit = { division = { leader = { type = 6 id = 77 } morale = -0.5 } } }");
    const CDivision& division = *unit.GetHead()->data;
    EXPECT_EQ(division.GetLeaderId(), CTQID{});
    EXPECT_FLOAT_EQ(division.GetMorale(), 0.0F);
    EXPECT_EQ(ruler_.GetCommandedUnit(), nullptr);
}

TEST_F(UnitSectionsTest, AMarchingArmyTakesItsPathAndOnlyTheAuthoritativeMachineQueuesItsNextStep)
{
    struct Case {
        const char* what;
        bool client;
        const char* retreat;
        bool retreating;
    };
    // The first two cases differ in the retreat word and show that it sets the flag and nothing
    // else checked here. The third repeats the first as a client, so any difference in the queue
    // comes from the session alone.
    const std::vector<Case> cases = {
        {"single player, retreating", false, "yes", true},
        {"single player, marching", false, "no", false},
        {"client of a session", true, "yes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each round as single player; the client case then puts its own query in place
        // before the army is read, since the reading decides whether a step is queued.
        SetSessionConnectedQuery(nullptr);
        if (c.client) {
            SetSessionConnectedQuery([] { return true; });
        }
        CTQUnit& unit = ReadUnit(std::string("unit = { location = 4 movement = { 5 6 9 } retreat = ") + c.retreat +
                                 " movetime = { year = 1100 month = june day = 3 } division = { } } }");
        EXPECT_EQ(unit.GetProvinceId(), 4U);
        EXPECT_EQ(PathOf(unit), (std::vector<int>{5, 6, 9}));
        EXPECT_EQ(unit.GetArrivalDate(), CDate(3, 5, 1100));
        EXPECT_EQ(unit.IsRetreating(), c.retreating);
        EXPECT_EQ(unit.GetHandler(), CTQUnit::Handler::kMoving);
        const std::vector<CTQEvent*> steps = Queued(CTQEVT_UNITSERVERUPDATE);
        if (c.client) {
            // A client still loads the path, the arrival date and the retreat flag, but holds no
            // step of its own.
            EXPECT_TRUE(steps.empty());
            EXPECT_EQ(unit.GetPendingStep(), nullptr);
        } else {
            ASSERT_EQ(steps.size(), 1U);
            EXPECT_EQ(unit.GetPendingStep(), steps[0]) << "a cancel must be able to drop it";
            // The queued event is generic; this wrapper gives typed access to its fields. The
            // value is the head of the path, the next province to enter: 5 for the path 5 6 9. The
            // event is dated with the block's movetime.
            const CTQUnitServerMoveUpdateEvent step(*steps[0]);
            EXPECT_EQ(step.GetReceiver(), kUnitServerId);
            EXPECT_EQ(step.GetDate(), CDate(3, 5, 1100));
            EXPECT_EQ(step.Get(CTQUnitServerMoveUpdateEventData::unit), unit.GetId());
            EXPECT_EQ(step.Get(CTQUnitServerMoveUpdateEventData::value), 5);
        }
        // Empties the queue between rounds, so that the count of one step in the next round covers
        // that round's army alone.
        GetScheduler()->Clear();
    }
}

TEST_F(UnitSectionsTest, AnArmyWithAnEmptyPathStandsWhereItsBlockPutsItAndQueuesNothing)
{
    // The path decides whether an army marches. With no province in it, the retreat and movetime
    // lines have no effect: the army is idle in province 4, and the whole scheduler stays empty,
    // not just the queue of move steps.
    CTQUnit& unit = ReadUnit("unit = { location = 4 movement = { } retreat = yes "
                             "movetime = { year = 1100 month = june day = 3 } } }");
    EXPECT_EQ(unit.GetProvinceId(), 4U);
    EXPECT_FALSE(unit.IsMoving());
    EXPECT_FALSE(unit.IsRetreating());
    EXPECT_EQ(unit.GetHandler(), CTQUnit::Handler::kIdle);
    EXPECT_TRUE(GetScheduler()->IsAllEmpty());
}

TEST_F(UnitSectionsTest, EachFaultOfAnArmyOrDivisionBlockHasItsFatalError)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // Every province id of an army or a division indexes the table of provinces 0..1003.
    const std::vector<Case> cases = {
        {"unit = { location = 1004 } }", "(illegal province id)"},
        {"unit = { location = -1 } }", "(illegal province id)"},
        {"unit = { prevprov = 1004 } }", "(illegal province id)"},
        {"unit = { movement = { 3 1004 } } }", "(illegal province id)"},
        {"unit = { movement = { -7 } } }", "(illegal province id)"},
        {"unit = { division = { home = 1004 } } }", "(illegal province id)"},
        {"unit = { division = { location = 99999999999 } } }", "(illegal province id)"},
        {"division = { home = -3 } }", "(illegal province id)"},
        {"unit = { division = 3 } }", "(No left curly)"},
        {"unit = { division = { banner = red } } }", "(Unknown )"},
        {"division = { leader = { type = 6 rank = 2 } } }", "(Unknown )"},
        {"unit = { id = { type = 4712 rank = 2 } } }", "(unknown key in the id of a unit)"},
        {"unit = { location = 3", "(end of file inside a unit)"},
        {"unit = { division = { morale = 1", "(end of file inside a division)"},
    };
    // The province cases try both sides of the range, 1004 and negative ids, in each key that
    // takes a province, and 99999999999, which does not fit in 32 bits. The last two texts break
    // off inside an open block. Just the part of the message in brackets is compared, so the
    // wording around it may change.
    for (const Case& c : cases) {
        EXPECT_THAT(FailureOf(1263, c.text), HasSubstr(c.message)) << c.text;
    }
    // The ends of the table are provinces.
    CTQCountry& country = Read("unit = { location = 1003 prevprov = 0 movement = { 0 1003 } "
                               "division = { home = 0 location = 1003 } } }");
    // Reaching this line is most of the check: a range test off by one at either end would have
    // failed while reading 0 or 1003 as location, prevprov, path step or home.
    EXPECT_EQ(country.GetUnits().GetHead()->data->GetProvinceId(), 1003U);
}

TEST_F(UnitSectionsTest, ArmiesAreSavedInTheirCountrysBlockAndReadBackWithPathAndMoveTime)
{
    // Three things are read: a marching army with a division, a bare standing army, and a division
    // in no army. The bare army shows which keys are left out, the loose division that it is not
    // written.
    CTQCountry& country = Read("unit = { id = { type = 4712 id = 40 } name = \"North\" location = 4 prevprov = 3 "
                               "movement = { 5 6 } retreat = yes movetime = { year = 1100 month = june day = 3 } "
                               "division = { id = { type = 4712 id = 41 } name = \"Axes\" location = 4 "
                               "date = { year = 1099 } leader = { type = 6 id = 9 } culture = saxon home = 5 "
                               "strength = { archers = 20 } morale = 0.5 maxspeed = 2 mercenaries = yes "
                               "advances = { } } } "
                               "unit = { id = { type = 4712 id = 50 } location = 8 } "
                               "division = { id = { type = 4712 id = 60 } } }");
    const std::vector<std::uint32_t> countryKeys = KeysOf(WriteCountryBlock(country));
    // The armies close the block; a division in no army is not saved.
    const std::vector<std::uint32_t> tail(countryKeys.end() - 3, countryKeys.end());
    EXPECT_EQ(tail, (std::vector<std::uint32_t>{kw_controlledprovinces, kw_unit, kw_unit}));

    CTQUnit& marching = *country.GetUnits().GetHead()->data;
    CTQUnit& standing = *country.GetUnits().GetTail()->data;
    // Key order is part of the format checked here. An army that does not march and has no
    // divisions leaves out prevprov, movetime, movement, retreat and division, but still writes
    // its name, even when its block gave none.
    EXPECT_EQ(KeysOf(marching.Write()), (std::vector<std::uint32_t>{kw_id, kw_name, kw_location, kw_prevprov,
                                                                    kw_movetime, kw_movement, kw_retreat,
                                                                    kw_division}));
    EXPECT_EQ(KeysOf(standing.Write()), (std::vector<std::uint32_t>{kw_id, kw_name, kw_location}));
    EXPECT_EQ(KeysOf(marching.GetHead()->data->Write()),
              (std::vector<std::uint32_t>{kw_id, kw_name, kw_location, kw_date, kw_leader, kw_culture, kw_home,
                                          kw_strength, kw_morale, kw_siege_train, kw_winter_equipment,
                                          kw_mercenaries, kw_advances}));

    // Saved and read again by a country of its own (the first one's objects gone), it
    // writes the same block.
    std::string saved;
    // The text has to be gathered before the armies are deleted below, as it is written from the
    // live objects.
    for (CTQUnit* unit : country.GetUnits()) {
        saved += Written(kw_unit, unit->Write());
    }
    // Deleting the armies frees the ids 40, 41 and 50 for the second reading. The list holds plain
    // pointers and is not changed by the loop, so it must be emptied right after, before anything
    // walks it again.
    for (CTQUnit* unit : country.GetUnits()) {
        delete unit;
    }
    country.GetUnits().RemoveAll();
    // Drops the first army's step, so that the single step counted further down is the one queued
    // by reading the saved text.
    GetScheduler()->Clear();
    CTQCountry& loaded = Read(saved + "}");
    ASSERT_EQ(loaded.GetUnits().GetCount(), 2U);
    CTQUnit& reread = *loaded.GetUnits().GetHead()->data;
    EXPECT_EQ(reread.GetId(), (CTQID{kDynamicKind, 40}));
    EXPECT_EQ(PathOf(reread), (std::vector<int>{5, 6}));
    EXPECT_EQ(reread.GetArrivalDate(), CDate(3, 5, 1100));
    EXPECT_TRUE(reread.IsRetreating());
    EXPECT_EQ(Queued(CTQEVT_UNITSERVERUPDATE).size(), 1U);
    std::string again;
    for (CTQUnit* unit : loaded.GetUnits()) {
        again += Written(kw_unit, unit->Write());
    }
    // Equal text covers the fields not checked one by one: a value lost or changed in reading
    // would show up in the second writing.
    EXPECT_EQ(again, saved);
}

TEST_F(UnitSectionsTest, ADivisionReadInNoArmyGoesWithItsCountryUnlessAnArmyTookItOver)
{
    CTQCountry& country = Read("division = { id = { type = 4712 id = 60 } } "
                               "division = { id = { type = 4712 id = 61 } } }");
    // The lookup returns a general object, so the cast also proves that the id belongs to a
    // division. The country's list of armies cannot reach these two.
    auto* loose = dynamic_cast<CDivision*>(FindDynamicObject(CTQID{kDynamicKind, 60}));
    auto* taken = dynamic_cast<CDivision*>(FindDynamicObject(CTQID{kDynamicKind, 61}));
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(loose->GetCountry(), &country);
    EXPECT_EQ(loose->GetUnit(), nullptr);
    EXPECT_EQ(country.GetUnits().GetCount(), 0U);

    // Joining an army takes both steps: AddTail puts the division in the army's list, and SetUnit
    // gives it the way back. That second link is what tells a taken division from a loose one.
    auto army = std::make_unique<CTQUnit>(&country);
    army->AddTail(taken);
    taken->SetUnit(army.get());
    // Destroys the country. Division 60, in no army, goes with it and its id is no longer found;
    // 61 now belongs to the army and must survive as the same object.
    countries_.clear();
    EXPECT_EQ(FindDynamicObject(CTQID{kDynamicKind, 60}), nullptr);
    EXPECT_EQ(FindDynamicObject(CTQID{kDynamicKind, 61}), taken);
}

} // namespace
