/** @file CCharacterPeaceTest.cpp A scripted peace ends a ruler's last war against another character, and only that. */
#include "realm/CCharacter.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "countries/GlobalWarList.h"
#include "events/EventTypes.h"
#include "events/WarEvents.h"
#include "military/CWar.h"
#include "platform/sound/PlaySample.h"
#include "support/ListValues.h"
#include "support/TestWars.h"
#include "world/MapDisplay.h"

#include "../countries/RealmWorld.h"

#include <vector>

namespace {

// The hooks installed in SetUp capture nothing, so they report through these two globals; SetUp
// zeroes both so that no count carries over from an earlier test.
int g_tableUpdates = 0;
int g_mapRepaints = 0;

} // namespace

/// Rulers of countries 1..4 with ids, the war list with its rebuild counted, and a map
/// display that counts its repaints.
class CCharacterPeaceTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            // Peace names both rulers by id, so each needs a distinct one: slots 1 to 4 get 11 to
            // 14, clear of the 50 and 60 used further down.
            Ruler(slot).SetId(CTQID{6, 10 + slot});
        }
        g_tableUpdates = 0;
        g_mapRepaints = 0;
        SetGlobalWarList(&wars_);
        SetWarTablesUpdate([] { ++g_tableUpdates; });
        // Both callbacks raise the same counter, so a count of 2 does not tell which of them ran.
        SetMapDisplay(MapDisplay{[] { ++g_mapRepaints; }, [] { ++g_mapRepaints; }});
    }
    void TearDown() override
    {
        DeleteWars(wars_);
        // The global pointer refers to a member of this fixture and must not outlive it.
        SetGlobalWarList(nullptr);
        SetWarTablesUpdate(nullptr);
        SetMapDisplay(MapDisplay{});
        RealmWorld::TearDown();
    }

    // The number n ends up in the war's id, as in {4712, 2} for War(2, ...), so it has to differ
    // between wars of one test.
    CWar* War(std::int32_t n, CCharacter* attacker, CCharacter* defender)
    {
        return ListedWar(wars_, n, attacker, defender);
    }

    // The ruler is both the receiver and the first party; the other is named only as the second.
    // Only the return value is checked here, the effects are left to the caller.
    static void Peace(CCharacter& ruler, const CCharacter& other)
    {
        CTQSetPeaceEvent event;
        event.SetType(CTQEVT_SET_PEACE);
        event.SetReceiver(ruler.GetId());
        event.Set(CTQSetPeaceEventData::first, ruler.GetId());
        event.Set(CTQSetPeaceEventData::second, other.GetId());
        EXPECT_EQ(ruler.HandleEvent(&event), 0);
    }

    CList<CWar*> wars_;
};

TEST_F(CCharacterPeaceTest, OfTwoWarsAgainstTheOtherOnlyTheLastEnds)
{
    CCharacter& a = Ruler(1);
    CCharacter& b = Ruler(2);
    CWar* first = War(1, &a, &b);
    // The sides are swapped against the first war, so the last war is found with the receiver as
    // defender too.
    War(2, &b, &a);
    CWar* unrelated = War(3, &a, &Ruler(3));
    Country(1).SetAtWarWith(2, true);
    Country(2).SetAtWarWith(1, true);
    // A copy taken before the peace: comparing the whole tally with one entry raised also catches
    // a war counted under another reason.
    auto ended = GetWarsEnded();
    ++ended[static_cast<std::size_t>(WarEnd::kScriptedPeace)];

    Peace(a, b);
    EXPECT_EQ(GetWarsEnded(), ended) << "one war ended by the scripted peace, and by nothing else";
    EXPECT_EQ(ListValues(wars_), (std::vector<CWar*>{first, unrelated}));
    // The ended war is gone from the ids too.
    EXPECT_EQ(CRef<CWar>(CTQID{4712, 2}).Get(), nullptr);
    // The flags drop on both sides even though the first war between the two is still listed.
    EXPECT_FALSE(Country(1).IsAtWarWith(2));
    EXPECT_FALSE(Country(2).IsAtWarWith(1));
    EXPECT_EQ(g_tableUpdates, 1);
    EXPECT_EQ(g_mapRepaints, 2);
}

TEST_F(CCharacterPeaceTest, NoDirectWarOrNoCountryOfHisOwnEndsNothing)
{
    CCharacter& a = Ruler(1);
    CCharacter& b = Ruler(2);
    // b fights a's enemy, not a.
    War(1, &a, &Ruler(3));
    War(2, &Ruler(3), &b);
    Peace(a, b);
    EXPECT_EQ(wars_.GetCount(), 2U);

    // A courtier rules no country and has no wars of his own.
    CCharacter courtier;
    courtier.SetId(CTQID{6, 50});
    courtier.SetCountry(&Country(3));
    // This war is fought by the ruler of the courtier's country, so it would end if the peace went
    // by country instead of by the person.
    War(3, &b, &Ruler(3));
    Peace(courtier, b);
    EXPECT_EQ(wars_.GetCount(), 3U);
    EXPECT_EQ(g_tableUpdates, 0);
    courtier.SetCountry(nullptr);
}

TEST_F(CCharacterPeaceTest, PeaceWithTheRebelsOnlyTakesTheWarFromTheList)
{
    CCharacter& a = Ruler(1);
    CTQCountry rebels(kRebelSlot);
    CCharacter leader;
    SeatRuler(rebels, leader, CTQID{6, 60});
    War(1, &leader, &a);
    Country(1).SetAtWarWith(kRebelSlot, true);

    Peace(a, leader);
    EXPECT_TRUE(wars_.IsEmpty());
    // An ordinary peace gives 1 update and 2 repaints; here both stay at 0 although the war leaves
    // the list.
    EXPECT_EQ(g_tableUpdates, 0);
    EXPECT_EQ(g_mapRepaints, 0);
    leader.SetCountry(nullptr);
    // The rebel country is a local, so its slot is emptied before it goes out of scope.
    SetCountryAt(kRebelSlot, nullptr);
}

TEST_F(CCharacterPeaceTest, ThePeaceSoundsOnlyWhenOneSideIsTheLocalPlayersCountry)
{
    const struct {
        const char* what;
        std::int32_t local; ///< the local player's slot, 0: none
        int sounds;
    } cases[] = {{"the computer's on both sides", 0, 0}, {"the receiver's", 1, 1}, {"his enemy's", 2, 1}};
    // Counts on across the cases, giving wars 1, 2 and 3, so no id is used twice.
    std::int32_t war = 0;
    for (const auto& c : cases) {
        CCharacter& a = Ruler(1);
        CCharacter& b = Ruler(2);
        War(++war, &a, &b);
        ResetCountryControl();
        if (c.local != 0) {
            SetCountryController(c.local, kLocalPlayerController);
        }
        // Cleared for each case, so a sound from the previous one is not counted again; -1 is what
        // a cleared record holds as its last sample.
        GetPlayedSamples() = PlayedSamples{};
        Peace(a, b);
        EXPECT_TRUE(wars_.IsEmpty()) << c.what;
        EXPECT_EQ(GetPlayedSamples().count, c.sounds) << c.what;
        EXPECT_EQ(GetPlayedSamples().last, c.sounds > 0 ? 22 : -1) << c.what;
    }
    ResetCountryControl();
}
