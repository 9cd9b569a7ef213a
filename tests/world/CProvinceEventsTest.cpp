/** @file CProvinceEventsTest.cpp Tests of the province's event dispatcher: the field events, combats and constructions, the day and the start of a game. */
#include "ProvinceEventWorld.h"

#include "core/CCompositeScore.h"
#include "events/ClockEvents.h"
#include "events/CombatEvents.h"
#include "events/ConstructionEvents.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "military/CTQCombatList.h"
#include "military/CTQConstruction.h"
#include "military/CTQLandCombat.h"
#include "support/QueuedEvents.h"
#include "support/RecordingUnitDisplay.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

/// An event of the type for the province, made as a record of class E.
template <class E>
std::unique_ptr<E> EventFor(std::uint32_t type, const CProvince& province)
{
    // E must be the record class that belongs to the type, since the caller sets its fields
    // through that class's own data keys. The caller owns the event; when .get() is passed
    // straight into HandleEvent, the temporary lives until that full expression ends.
    auto event = std::make_unique<E>();
    event->SetType(type);
    event->SetReceiver(province.GetId());
    return event;
}

std::unique_ptr<CTQFloatEvent> FloatEvent(std::uint32_t type, const CProvince& province, float value)
{
    auto event = EventFor<CTQFloatEvent>(type, province);
    event->Set(CTQFloatEventData::value, value);
    return event;
}

/// A construction that counts the events it is handed.
class CountingConstruction : public CTQConstruction {
public:
    // The id is what the tests look the object up by, through FindDynamicObject, and what an
    // expiry event names.
    explicit CountingConstruction(CTQID id) : CTQConstruction(0, 0, CDate(), 5, 0, 0, false) { SetId(id); }
    // Replaces the base handling completely, so an event leaves no trace but the count.
    int HandleEvent(CTQEvent*) override
    {
        ++events;
        return 0;
    }
    int events = 0;
};

using ProvinceEventsTest = ProvinceEventWorld;

TEST_F(ProvinceEventsTest, RevoltRiskChangesByTheIntegerPartAndNeverGoesBelowZero)
{
    CProvince& p = Province(5, &a_);
    // The fraction is lost downwards: 3 + 2.7 gives 5, and 3 - 2.7 gives 0, not the 1 that cutting
    // the change to -2 would give. The last two rows push far beyond the range of the integer,
    // where the result must stop at the largest value or at 0 and not overflow.
    const struct {
        std::int32_t from;
        float change;
        std::int32_t to;
    } cases[] = {
        {0, -0.5F, 0},
        {3, 2.7F, 5},
        {3, -2.7F, 0},
        {4, -7.0F, 0},
        {std::numeric_limits<std::int32_t>::max() - 10, 1e30F, std::numeric_limits<std::int32_t>::max()},
        {5, -1e30F, 0},
    };
    for (const auto& c : cases) {
        p.SetRevoltRisk(c.from);
        auto event = EventFor<CTQProvinceIncomeEvent>(CTQEVT_CHANGE_PROVINCE_RRISK, p);
        event->Set(CTQProvinceIncomeData::amount, c.change);
        // The risk event returns 3, unlike the siege, fortress and estate events below, which
        // return 0.
        EXPECT_EQ(p.HandleEvent(event.get()), 3);
        EXPECT_EQ(p.GetRevoltRisk(), c.to) << c.from << " + " << c.change;
    }
}

TEST_F(ProvinceEventsTest, ASiegeChangeWorksOnlyOnASiegeUnderWayAndLeavesOneHundredth)
{
    CProvince& p = Province(5, &a_);
    // The change is subtracted, so a negative one advances the siege: 0.5 - (-0.01) = 0.51. A
    // siege under way never drops below 0.01, as 0.2 - 0.3 shows. At 0 there is no siege, and a
    // change in either direction must not start one.
    const struct {
        float occupied;
        float change;
        float to;
    } cases[] = {
        {0.2F, 0.3F, 0.01F},
        {0.01F, 0.3F, 0.01F},
        {0.0F, 0.3F, 0.0F},
        {0.0F, -0.3F, 0.0F},
        {0.5F, -0.01F, 0.51F},
    };
    for (const auto& c : cases) {
        p.SetOccupied(c.occupied);
        EXPECT_EQ(p.HandleEvent(FloatEvent(CTQEVT_CHANGE_SIEGE, p, c.change).get()), 0);
        EXPECT_FLOAT_EQ(p.GetOccupied(), c.to) << c.occupied << " - " << c.change;
    }
}

TEST_F(ProvinceEventsTest, FortressDamageLowersBothValuesToZeroAtMost)
{
    CProvince& p = Province(5, &a_);
    // Each damage is subtracted from its own value. A negative damage repairs: 2 - (-4) = 6. In
    // the third row 0 minus the smallest integer does not fit and must stop at the largest one; in
    // the fourth the largest damage stops at 0.
    const struct {
        std::int32_t level, second;
        std::int32_t first, secondDamage;
        std::int32_t toLevel, toSecond;
    } cases[] = {
        {2, 10, 5, 3, 0, 7},
        {2, 10, -4, 0, 6, 10},
        {0, 0, std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max(), 0},
        {7, 7, 0, std::numeric_limits<std::int32_t>::max(), 7, 0},
    };
    const auto damage = [&p](std::int32_t first, std::int32_t second) {
        auto event = EventFor<CTQFortressEvent>(CTQEVT_FORTRESS_DAMAGE, p);
        // The field named province carries the damage to the fortress level here, and the field
        // named damage carries that to the second value.
        event->Set(CTQFortressEventData::province, first);
        event->Set(CTQFortressEventData::damage, second);
        return p.HandleEvent(event.get());
    };
    for (const auto& c : cases) {
        // Down to 0, then up by a negative damage: nothing else sets the values.
        damage(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max());
        // Both values are 0 at this point, so a damage of -2 raises the level to exactly 2. This
        // makes every case independent of what the one before it left.
        damage(-c.level, -c.second);
        // The set-up uses the same event as the test itself, so it is checked first; a wrong start
        // would make the results below meaningless.
        ASSERT_EQ(p.GetFortressLevel(), c.level);
        ASSERT_EQ(p.GetSecondFortressValue(), c.second);

        EXPECT_EQ(damage(c.first, c.secondDamage), 0);
        EXPECT_EQ(p.GetFortressLevel(), c.toLevel) << c.first;
        EXPECT_EQ(p.GetSecondFortressValue(), c.toSecond) << c.secondDamage;
    }
}

TEST_F(ProvinceEventsTest, EstateEventsAddTheAmountAndLeaveTheBoundsToTheDay)
{
    CProvince& p = Province(5, &a_);
    p.SetLoyalty(CStandsTuple(1.0F, 0.1F, 1.0F, 1.0F));
    // Held at 0 after the first, the second would leave 0.25.
    p.HandleEvent(FloatEvent(CTQEVT_BURGHER_LOYALTY, p, -0.3F).get());
    // The raw sum is 0.1 - 0.3 + 0.25 = 0.05. It comes out right only if the -0.2 in between is
    // stored as it is.
    p.HandleEvent(FloatEvent(CTQEVT_BURGHER_LOYALTY, p, 0.25F).get());
    EXPECT_NEAR(p.GetLoyalty().GetBurghers(), 0.05F, 1e-6F);

    // Normalised after the first, the second would leave the peasants 0.03125 of 1.
    p.SetPrivileges(CStandsTuple(0.25F, 0.25F, 0.25F, 0.25F));
    // The peasants go from 0.25 to 0.85 and back to 0.35. With three others at 0.25 the sum is
    // 1.1, by which the day then divides all four.
    p.HandleEvent(FloatEvent(CTQEVT_PEASANT_PRIVILEGES, p, 0.6F).get());
    p.HandleEvent(FloatEvent(CTQEVT_PEASANT_PRIVILEGES, p, -0.5F).get());
    auto day = EventFor<CTQTimerEvent>(CTQEVT_TIMER_DAY, p);
    p.HandleEvent(day.get());
    EXPECT_NEAR(p.GetPrivileges().GetPeasants(), 0.35F / 1.1F, 1e-6F);
    EXPECT_NEAR(p.GetPrivileges().GetNobles(), 0.25F / 1.1F, 1e-6F);

    // Pairs every event type with the one estate and the one of the two tuples it may touch, so
    // that a mixed-up pairing in the dispatcher shows.
    const struct {
        std::uint32_t type;
        int estate;
        bool loyalty;
    } cases[] = {
        {CTQEVT_NOBLE_LOYALTY, CStandsTuple::kNobles, true},
        {CTQEVT_NOBLE_PRIVILEGES, CStandsTuple::kNobles, false},
        {CTQEVT_CLERGY_LOYALTY, CStandsTuple::kClergy, true},
        {CTQEVT_CLERGY_PRIVILEGES, CStandsTuple::kClergy, false},
        {CTQEVT_BURGHER_LOYALTY, CStandsTuple::kBurghers, true},
        {CTQEVT_BURGHER_PRIVILEGES, CStandsTuple::kBurghers, false},
        {CTQEVT_PEASANT_LOYALTY, CStandsTuple::kPeasants, true},
        {CTQEVT_PEASANT_PRIVILEGES, CStandsTuple::kPeasants, false},
    };
    for (const auto& c : cases) {
        // Both tuples are reset for each row, since the checks compare against fixed starting
        // values of 0.5 and 0.25.
        p.SetLoyalty(CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F));
        p.SetPrivileges(CStandsTuple(0.25F, 0.25F, 0.25F, 0.25F));
        EXPECT_EQ(p.HandleEvent(FloatEvent(c.type, p, 0.1F).get()), 0);
        for (int estate = 0; estate < CStandsTuple::kStandCount; ++estate) {
            const bool changed = estate == c.estate;
            EXPECT_FLOAT_EQ(p.GetLoyalty().GetStand(estate), c.loyalty && changed ? 0.6F : 0.5F) << c.type;
            // Reading the privileges normalises them, so a change to one estate shows in all four:
            // 0.35 / 1.1 for the estate itself and 0.25 / 1.1 for the others. After a loyalty
            // event the sum is still 1 and each stays at 0.25.
            EXPECT_FLOAT_EQ(p.GetPrivileges().GetStand(estate),
                            !c.loyalty ? (changed ? 0.35F : 0.25F) / 1.1F : 0.25F)
                << c.type;
        }
    }
}

TEST_F(ProvinceEventsTest, TheDayNormalisesThePrivilegesThatAChangeOfPrivilegesReadsNext)
{
    // Privileges summing to 0.6 become 0.5 and a sixth each; a rise of 0.6 then takes
    // the whole (smaller than 0.2) held privilege of each other estate from its loyalty.
    CProvince& p = Province(5, &a_);
    p.SetLoyalty(CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F));
    p.SetPrivileges(CStandsTuple(0.3F, 0.1F, 0.1F, 0.1F));
    auto day = EventFor<CTQTimerEvent>(CTQEVT_TIMER_DAY, p);
    // Must come before the change. From the raw 0.1 the other estates would lose 0.1 of loyalty
    // each and end at 0.4; from the normalised sixth they end at about 0.333.
    p.HandleEvent(day.get());
    p.ChangePrivileges(CStandsTuple::kPeasants, 0.6F);
    // 0.5 + 0.48 = 0.98 stays just under 1, so the upper bound does not hide the amount gained.
    EXPECT_NEAR(p.GetLoyalty().GetPeasants(), 0.5F + 0.6F * 0.8F, 1e-6F);
    for (const int estate : {CStandsTuple::kBurghers, CStandsTuple::kClergy, CStandsTuple::kNobles}) {
        EXPECT_NEAR(p.GetLoyalty().GetStand(estate), 0.5F - 1.0F / 6.0F, 1e-6F) << estate;
    }
}

TEST_F(ProvinceEventsTest, ACombatIsCreatedDatedAndDeletedOnlyFromThisProvince)
{
    CProvince& p = Province(5, &a_);
    CProvince& other = Province(6, &a_);
    auto create = EventFor<CTQCombatEvent>(CTQEVT_COMBAT_CREATE, p);
    // The sender of the event chooses the id, and the new combat must be found under exactly that
    // one.
    create->Set(CTQCombatEventData::combat, CTQID{4712, 40});
    create->Set(CTQCombatEventData::date, CDate(3, 4, 1101));
    EXPECT_EQ(p.HandleEvent(create.get()), 0);
    ASSERT_NE(p.GetCombats(), nullptr);
    // The cast checks the kind as well as the presence: another object under this id would give
    // null and stop the test.
    auto* combat = dynamic_cast<CTQLandCombat*>(FindDynamicObject(CTQID{4712, 40}));
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(combat->GetStartDate(), CDate(3, 4, 1101));
    EXPECT_EQ(&combat->GetProvince(), &p);

    // Another province's delete, and a delete of something that is no combat, leave it.
    auto createThere = EventFor<CTQCombatEvent>(CTQEVT_COMBAT_CREATE, other);
    // Province 6 gets a combat of its own, so it has a list to search when it is asked to delete
    // the combat of province 5.
    createThere->Set(CTQCombatEventData::combat, CTQID{4712, 42});
    other.HandleEvent(createThere.get());
    auto deleteThere = EventFor<CTQCombatEvent>(CTQEVT_COMBAT_DELETE, other);
    deleteThere->Set(CTQCombatEventData::combat, CTQID{4712, 40});
    EXPECT_EQ(other.HandleEvent(deleteThere.get()), 0);
    // Its own combat, on the other hand, does go, and the emptied list goes with it.
    deleteThere->Set(CTQCombatEventData::combat, CTQID{4712, 42});
    other.HandleEvent(deleteThere.get());
    EXPECT_EQ(other.GetCombats(), nullptr);
    // An object that really exists and hangs in this very province, but among the constructions.
    // The delete must tell by its kind, not only by its id, that it is none of its business.
    CountingConstruction notACombat(CTQID{4712, 41});
    p.GetConstructions().AddTail(&notACombat);
    auto deleteOther = EventFor<CTQCombatEvent>(CTQEVT_COMBAT_DELETE, p);
    deleteOther->Set(CTQCombatEventData::combat, CTQID{4712, 41});
    p.HandleEvent(deleteOther.get());
    // The construction lives on the stack, so it has to leave the province's list before the end
    // of the test, or the list would keep a pointer to a dead object.
    p.GetConstructions().RemoveAll();
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 40}), combat);
    ASSERT_NE(p.GetCombats(), nullptr);

    // The last combat takes the list with it; the next one makes a new list.
    auto remove = EventFor<CTQCombatEvent>(CTQEVT_COMBAT_DELETE, p);
    remove->Set(CTQCombatEventData::combat, CTQID{4712, 40});
    p.HandleEvent(remove.get());
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 40}), nullptr);
    EXPECT_EQ(p.GetCombats(), nullptr);
    // The same event object can be handled again, because the test still owns it, and the id is
    // free once the first combat is deleted.
    p.HandleEvent(create.get());
    ASSERT_NE(p.GetCombats(), nullptr);
    p.HandleEvent(remove.get());
    EXPECT_EQ(p.GetCombats(), nullptr);
}

TEST_F(ProvinceEventsTest, ABuildingStartedByItsCountryIsShownUntilItsCompletionDate)
{
    // Needed before the building starts, since the start queues the expiry that is looked for
    // below.
    CreateScheduler();
    Improvement(26, "construction_time = 2");
    CProvince& p = Province(5, &a_);
    const RecordedUnitDisplay display;
    p.SetCentrePoint(CPoint{400, 300});
    CTQIntIntEvent start;
    start.SetType(CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT);
    // The first number is the province and the second the improvement type.
    start.Set(CTQIntIntEventData::first, 5);
    start.Set(CTQIntIntEventData::second, 26);
    // The qualified name calls the handling of CTQCountry itself, bypassing virtual dispatch and
    // with it any override in the class of a_.
    a_.CTQCountry::HandleEvent(&start);

    ASSERT_TRUE(p.IsConstructing());
    ASSERT_EQ(p.GetConstructions().GetCount(), 1U);
    // Valid only until the expiry is executed below, which removes the construction; all checks on
    // it therefore come first.
    const CTQConstruction& shown = *p.GetConstructions().GetHead()->data;
    // The two months come from the construction time given to type 26 above, counted from the
    // current date.
    CDate due = today_;
    due.AddMonths(2);
    EXPECT_EQ(shown.GetStartDate(), today_);
    EXPECT_EQ(shown.GetEndDate(), due);
    EXPECT_EQ(shown.GetTag(), 1) << "the building country";
    EXPECT_EQ(shown.GetProvinceId(), 5);
    EXPECT_EQ(shown.GetFigure()->GetPosition().x, 400);
    EXPECT_EQ(shown.GetFigure()->GetPosition().y, 300);
    // The expiry finds the construction by its id, so it must have been given one other than the
    // default.
    EXPECT_NE(shown.GetId(), CTQID{});

    // Its expiry waits for the completion date, addressed to the province.
    const std::vector<CTQEvent*> expiries = QueuedOfType(CTQEVT_EXPIRE_CONSTRUCTION);
    ASSERT_EQ(expiries.size(), 1U);
    const CTQConstructionSpriteEvent expiry(*expiries[0]);
    EXPECT_EQ(expiry.GetDate(), due);
    EXPECT_EQ(expiry.GetReceiver(), p.GetId());
    EXPECT_EQ(expiry.Get(CTQConstructionSpriteEventData::construction), shown.GetId());
    EXPECT_EQ(expiry.Get(CTQConstructionSpriteEventData::value), 5);
    // Moving the date is what makes the expiry due. The scheduler then delivers it to the
    // province, which takes the construction off its list.
    today_ = due;
    GetScheduler()->ExecuteDue();
    EXPECT_TRUE(p.GetConstructions().IsEmpty());
    DeleteScheduler();
}

TEST_F(ProvinceEventsTest, AnExpiredConstructionOfThisProvinceGoesAndTheEventIsConsumedEitherWay)
{
    CProvince& p = Province(5, &a_);
    // Made with new because the province deletes it when it expires; the pointer must not be used
    // after that.
    auto* own = new CountingConstruction(CTQID{4712, 50});
    p.GetConstructions().AddTail(own);
    // Exists under its id but is not in the province's list. It lives on the stack, so a province
    // that deleted it by id alone would free memory it does not own.
    CountingConstruction elsewhere(CTQID{4712, 51});

    auto expire = EventFor<CTQConstructionSpriteEvent>(CTQEVT_EXPIRE_CONSTRUCTION, p);
    expire->Set(CTQConstructionSpriteEventData::construction, CTQID{4712, 51});
    EXPECT_EQ(p.HandleEvent(expire.get()), 3);
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 51}), &elsewhere);
    // No object has this id, so the lookup finds nothing. The event still returns 3 and the
    // province's own construction stays.
    expire->Set(CTQConstructionSpriteEventData::construction, CTQID{4712, 99});
    EXPECT_EQ(p.HandleEvent(expire.get()), 3);
    EXPECT_EQ(p.GetConstructions().GetCount(), 1U);

    // The frame's tick and the animation tick reach every construction.
    p.HandleEvent(EventFor<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, p).get());
    p.HandleEvent(EventFor<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, p).get());
    // One for each of the two ticks. The frame's tick carries no date, which is what sets it apart
    // from the one below.
    EXPECT_EQ(own->events, 2);
    // The day step's tick, dated, is the game's work: the bars do not move by it.
    auto dayTick = EventFor<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, p);
    // The date alone makes the difference, as type and receiver are the same as before. The count
    // has to stay at 2.
    dayTick->SetDate(CDate(0, 0, 1066));
    p.HandleEvent(dayTick.get());
    EXPECT_EQ(own->events, 2);

    expire->Set(CTQConstructionSpriteEventData::construction, CTQID{4712, 50});
    EXPECT_EQ(p.HandleEvent(expire.get()), 3);
    EXPECT_TRUE(p.GetConstructions().IsEmpty());
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 50}), nullptr);
}

TEST_F(ProvinceEventsTest, TheCapitalMovesToTheProvinceOfAnOwner)
{
    CProvince& p = Province(5, &a_);
    // Sets both the capital and the fallback capital of the owner, so the two are checked
    // together.
    EXPECT_EQ(p.HandleEvent(EventFor<CTQProvEvent>(CTQEVT_SET_CAPITAL, p).get()), 3);
    EXPECT_EQ(a_.GetCapitalId(), 5);
    EXPECT_EQ(a_.GetFallbackCapitalId(), 5);
    CProvince& unowned = Province(6, nullptr);
    // There is no owner whose capital could move, yet the event returns 3 as before, and the
    // country used above keeps province 5.
    EXPECT_EQ(unowned.HandleEvent(EventFor<CTQProvEvent>(CTQEVT_SET_CAPITAL, unowned).get()), 3);
    EXPECT_EQ(a_.GetCapitalId(), 5);
}

TEST_F(ProvinceEventsTest, TheStartOfAGameHandsControlToTheOwnerAndFillsTheLevyOfANewGameOnly)
{
    a_.SetLaw(7, true);
    rulerA_.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F));
    for (const bool saved : {false, true}) {
        SetLoadedFromSave(saved);
        // A fresh province for each round, so the levy filled in the first cannot be mistaken for
        // one filled in the second.
        CProvince& p = Province(saved ? 6 : 5, &a_, kTerrainPlains, false);
        EXPECT_EQ(p.HandleEvent(EventFor<CTQGenericEvent>(CTQEVT_GAME_STARTED, p).get()), 0);
        EXPECT_EQ(p.GetController(), &a_);
        // The maximum is worked out in both rounds. Only the current size and the stored total
        // depend on the save: a new game begins with all 2750 men, a loaded one is left at 0 here.
        EXPECT_EQ(p.GetMaximumRegimentSize().GetTotal(), 2750);
        EXPECT_EQ(p.GetCurrentRegimentSize().GetTotal(), saved ? 0 : 2750) << saved;
        EXPECT_FLOAT_EQ(p.GetLevyTotal(), saved ? 0.0F : 2750.0F) << saved;
    }
    // The province is not yet in the owner's list: the start sets the field alone.
    EXPECT_TRUE(a_.GetControlledProvinces().IsEmpty());
    // An occupier keeps what it holds.
    CProvince& occupied = Province(7, &a_, kTerrainPlains, false);
    // Linked before the start, so the province already has a controller when the event arrives,
    // and the owner must not displace it.
    occupied.LinkController(&b_);
    occupied.HandleEvent(EventFor<CTQGenericEvent>(CTQEVT_GAME_STARTED, occupied).get());
    EXPECT_EQ(occupied.GetController(), &b_);
}

TEST_F(ProvinceEventsTest, TheMonthStoresTheLevyBeforeItRegenerates)
{
    a_.SetLaw(7, true);
    rulerA_.SetBaseAttributes(CAttributeTuple(10.0F, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F));
    CProvince& p = Province(5, &a_);
    p.HandleEvent(EventFor<CTQTimerEvent>(CTQEVT_TIMER_MONTH, p).get());
    // The stored total is taken from the regiments as they stood before the month's growth, which
    // is 0 the first time, although the regiments themselves have grown by now.
    EXPECT_FLOAT_EQ(p.GetLevyTotal(), 0.0F);
    EXPECT_GT(p.GetCurrentRegimentSize().GetTotal(), 0);
    EXPECT_GT(rulerA_.GetScore().GetGold(), 0.0F);
    // The second month stores what the first one regenerated, so the total runs one month behind
    // the regiments.
    p.HandleEvent(EventFor<CTQTimerEvent>(CTQEVT_TIMER_MONTH, p).get());
    EXPECT_GT(p.GetLevyTotal(), 0.0F);
}

TEST_F(ProvinceEventsTest, UnknownTypesChangeNothing)
{
    CProvince& p = Province(5, &a_);
    // A value that a float event could disturb if it were taken for a siege change. CTQEVT_LOYALTY
    // is none of the eight estate events, and its 5.0 must end up nowhere.
    p.SetOccupied(0.3F);
    EXPECT_EQ(p.HandleEvent(FloatEvent(CTQEVT_LOYALTY, p, 5.0F).get()), 0);
    EXPECT_FLOAT_EQ(p.GetOccupied(), 0.3F);
    EXPECT_FLOAT_EQ(p.GetLoyalty().GetNobles(), 1.0F);
}

} // namespace
