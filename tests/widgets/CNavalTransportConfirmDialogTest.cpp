/** @file CNavalTransportConfirmDialogTest.cpp Tests of the orders behind the confirm dialogs: the sea crossing's cost, its question, its move orders and payment; the cancelled construction. */
#include "widgets/CNavalTransportConfirmDialog.h"

#include "countries/CCrusade.h"
#include "data/CScriptReader.h"
#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "military/CTQUnitList.h"
#include "military/MilitaryWorld.h"
#include "military/RecordingUnitServer.h"
#include "widgets/CCancelProvincialBuildConfirmDialog.h"
#include "world/ProvinceLinks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// These numbers go to SetReligion. The cost treats 0 and 1 as one faith; 2 is the infidel to a's
// Catholic ruler.
constexpr std::int32_t kCatholic = 0;
constexpr std::int32_t kOrthodox = 1;
constexpr std::int32_t kMoslem = 2;
// Not a religion: Destination answers it with province 7 and leaves rulerB_ as it was.
constexpr std::int32_t kNoOwner = -1;

// Static storage lets the captureless lambda in SetUp return its address. It outlives each test,
// so its orders have to be cleared before the next one counts them.
RecordingUnitServer g_server;

/// Provinces 1 to 4 in a row, and 1, 5, 6, 7; 4 held by b, 7 by none, both in region 3
/// as 10 is; 11 in region 5. Country a plays, its ruler Catholic, at war with b.
class NavalTransportTest : public MilitaryWorld {
protected:
    void SetUp() override
    {
        MilitaryWorld::SetUp();
        // Both chains start at 1, where the armies stand, so 4 and 7 are each three provinces away
        // (2, 3, 4 and 5, 6, 7). The start is not counted, and the costs for either destination
        // can be compared directly.
        Chain({1, 2, 3, 4});
        Chain({1, 5, 6, 7});
        Owned(4, &b_);
        // The crossing is bought to land the armies in b's province.
        a_.SetAtWarWith(b_.GetId().number, true);
        b_.SetAtWarWith(a_.GetId().number, true);
        // Province 10 shares the destinations' region without being one itself, so a crusade
        // against it tests the match by region, not by province.
        for (const std::int32_t id : {4, 7, 10}) {
            GetProvince(id)->SetRegionIndex(3);
        }
        GetProvince(11)->SetRegionIndex(5);
        GetProvince(4)->SetName("Vellmark");
        rulerA_.SetReligion(kCatholic);
        SetServerLookup([]() -> CTQStaticObject* { return &g_server; });
        g_server.orders.clear();
        // The texts have to be on disk before LoadTextDatabase reads them. The %s and %.1f take
        // the province's name and the cost to one decimal.
        folder_.Write("config/text.csv", "CONFIRMNAVALTRA;Ship them to %s for %.1f gold?;;;;;;;;;;x\r\n"
                                         "CONFIRMCANCELBUILDING;Stop the %s in %s?;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
    }
    void TearDown() override
    {
        // The crusade is reached through free functions, not held by the fixture, so it would
        // otherwise last into the next test.
        DeleteCrusade();
        SetServerLookup(nullptr);
        MilitaryWorld::TearDown();
    }

    /// Armies of a in province 1, one division of militia each.
    CTQUnitList Armies(std::initializer_list<float> troops)
    {
        // The list refers to units that the fixture keeps in units_; emptying the one does not
        // empty the other.
        CTQUnitList list;
        for (const float count : troops) {
            CTQUnit& unit = MakeUnit(&a_, 1);
            AddDivision(unit, TroopsOf(MILITIA, count));
            list.AddTail(&unit);
        }
        return list;
    }
    /// The crusade as a game file holds it; target 0 is none.
    void Crusade(bool active, std::int32_t target)
    {
        // The crusade has to exist before GetCrusade()->Read fills it. The text ends with a
        // closing brace but has no opening one, since Read starts directly on the block's
        // contents.
        CreateCrusade();
        folder_.Write("db/crusade.txt", std::string("active = ") + (active ? "yes" : "no") +
                                            " target = " + std::to_string(target) + " }\n");
        CScriptReader reader;
        reader.Open("db\\crusade.txt", "r");
        GetCrusade()->Read(reader);
        reader.Close();
    }
    /// Province 4, b's ruler of the faith; 7, which no one holds, for kNoOwner.
    CProvince& Destination(std::int32_t faith)
    {
        if (faith == kNoOwner) {
            return *GetProvince(7);
        }
        rulerB_.SetReligion(faith);
        return *GetProvince(4);
    }
    // Takes the whole queue, so other events are dropped and a second call finds only what was
    // posted since.
    static std::vector<float> GoldCharged(CTQID ruler)
    {
        std::vector<float> charged;
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_GOLD) {
                const CTQCharacterFloatEvent gold(*event);
                EXPECT_EQ(gold.Get(CTQCharacterFloatEventData::character), ruler);
                EXPECT_EQ(event->GetReceiver(), kCharacterServerId);
                charged.push_back(gold.Get(CTQCharacterFloatEventData::amount));
            }
        }
        return charged;
    }
};

// The cost is max(1, troops / 250) for each province, times 5 for an infidel's land. 600 + 400
// gives 4 x 3 = 12, or 60 with the factor; 100 gives 0.4, raised to 1, so 3 or 15.
TEST_F(NavalTransportTest, AProvinceOfThePathCostsTheTroopsOver250AndFiveTimesIntoAnInfidelsLandOutsideACrusade)
{
    enum class Crusading { kNone, kActive, kOffHere, kOffElsewhere, kOffNoTarget };
    struct Case {
        std::initializer_list<float> troops;
        std::int32_t ownerFaith;
        Crusading crusade;
        float cost; // both paths have three provinces
    };
    const Case cases[] = {
        {{100}, kNoOwner, Crusading::kNone, 3.0F},
        {{600, 400}, kNoOwner, Crusading::kNone, 12.0F},
        {{20, 30}, kNoOwner, Crusading::kNone, 3.0F}, // never less than 1 a province
        {{100}, kCatholic, Crusading::kNone, 3.0F},
        {{100}, kOrthodox, Crusading::kNone, 3.0F}, // one faith with the Catholics
        {{100}, kMoslem, Crusading::kNone, 15.0F},
        {{600, 400}, kMoslem, Crusading::kNone, 60.0F},
        {{600, 400}, kMoslem, Crusading::kActive, 12.0F},
        {{100}, kMoslem, Crusading::kActive, 3.0F},
        {{100}, kMoslem, Crusading::kOffHere, 3.0F},
        {{100}, kMoslem, Crusading::kOffElsewhere, 15.0F},
        {{100}, kMoslem, Crusading::kOffNoTarget, 15.0F},
    };
    for (const Case& c : cases) {
        // Cases with kNone create nothing, so the crusade of the case before has to go first.
        DeleteCrusade();
        CProvince& destination = Destination(c.ownerFaith);
        switch (c.crusade) {
        case Crusading::kNone: break;
        // The target's region is not the destination's: being active is enough to lift the factor
        // of five.
        case Crusading::kActive: Crusade(true, 11); break;
        // Not active, but its target lies in the destination's region, which lifts the factor as
        // well.
        case Crusading::kOffHere: Crusade(false, 10); break;
        case Crusading::kOffElsewhere: Crusade(false, 11); break;
        case Crusading::kOffNoTarget: Crusade(false, 0); break;
        }
        const CTQUnitList units = Armies(c.troops);
        const CNavalTransportConfirmDialog dialog(a_, units, destination, false);
        EXPECT_FLOAT_EQ(dialog.GetCost(), c.cost)
            << *c.troops.begin() << " troops first, faith " << c.ownerFaith << ", crusade "
            << static_cast<int>(c.crusade);
    }
}

TEST_F(NavalTransportTest, TheQuestionNamesTheDestinationAndTheCost)
{
    const CTQUnitList units = Armies({500});
    const CNavalTransportConfirmDialog dialog(a_, units, *GetProvince(4), false);
    EXPECT_EQ(dialog.GetText(), "Ship them to Vellmark for 6.0 gold?");
}

TEST_F(NavalTransportTest, NoPathCostsNothingAndNoUnitsAtAll)
{
    // Province 15 is in neither chain. With a path, 1000 troops would cost 4 a province, so 0
    // shows that the minimum of 1 is not charged either.
    const CTQUnitList cut = Armies({1000});
    EXPECT_FLOAT_EQ(CNavalTransportConfirmDialog(a_, cut, *GetProvince(15), false).GetCost(), 0.0F);
    const CTQUnitList none;
    EXPECT_FLOAT_EQ(CNavalTransportConfirmDialog(a_, none, *GetProvince(4), false).GetCost(), 0.0F);
}

TEST_F(NavalTransportTest, OkOrdersTheUnitsStillThereAndChargesTheRuler)
{
    struct Case {
        bool shift;
        bool replace;
    };
    // The order's replace flag is the opposite of shift: without shift the new move replaces, with
    // it the move does not.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        g_server.orders.clear();
        // Drops what is still queued, so that GoldCharged sees this round's payment alone.
        TakeQueued();
        const CTQUnitList units = Armies({600, 400});
        CNavalTransportConfirmDialog dialog(a_, units, *GetProvince(4), c.shift);
        // The ids stand in the list's order; the assertion stops the test before they are indexed
        // below.
        ASSERT_EQ(dialog.GetUnitIds(), (std::vector<CTQID>{units.GetHead()->data->GetId(),
                                                           units.GetHead()->next->data->GetId()}));
        dialog.OnConfirm();
        using Order = RecordingUnitServer::Order;
        EXPECT_EQ(g_server.orders, (std::vector<Order>{{dialog.GetUnitIds()[0], 4, c.replace, CDate{}},
                                                       {dialog.GetUnitIds()[1], 4, c.replace, CDate{}}}))
            << "shift " << c.shift;
        // A payment is a negative amount: 1000 / 250 x 3 = 12 taken from the ruler.
        EXPECT_EQ(GoldCharged(rulerA_.GetId()), std::vector<float>{-12.0F});
    }
}

TEST_F(NavalTransportTest, TheGoldIsChargedWhenEveryUnitHasGone)
{
    CTQUnitList units = Armies({100, 100});
    CNavalTransportConfirmDialog dialog(a_, units, *GetProvince(4), false);
    // The dialog knows its units by id, so both the list and the units can go before OnConfirm.
    // The 3 gold (200 troops, the minimum of 1 x 3) is still charged, not worked out again from no
    // units.
    units.RemoveAll();
    units_.clear();
    dialog.OnConfirm();
    EXPECT_TRUE(g_server.orders.empty());
    EXPECT_EQ(GoldCharged(rulerA_.GetId()), std::vector<float>{-3.0F});

    // Only the units left are ordered.
    CTQUnitList two = Armies({100, 100});
    CNavalTransportConfirmDialog second(a_, two, *GetProvince(4), false);
    // Read before the first unit is erased; units_ holds them in the order they were made, so the
    // second id is the one left.
    const CTQID kept = second.GetUnitIds()[1];
    units_.erase(units_.begin());
    second.OnConfirm();
    // The first confirm left no orders, so the single one here comes from the second dialog.
    ASSERT_EQ(g_server.orders.size(), 1U);
    EXPECT_EQ(g_server.orders[0].unit, kept);
}

TEST_F(NavalTransportTest, CancellingAConstructionPostsTheProvinceToTheHost)
{
    CCancelProvincialBuildConfirmDialog dialog(a_, *GetProvince(4));
    // The empty name leaves two spaces in the question.
    EXPECT_EQ(dialog.GetText(), "Stop the  in Vellmark?") << "nothing under construction: no name";
    TakeQueued();
    dialog.OnConfirm();
    const auto queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetType(), CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT);
    // The event carries the province's number, not the building's.
    EXPECT_EQ(CTQIntEvent(*queued[0]).Get(CTQIntData::value), 4);
}

} // namespace
