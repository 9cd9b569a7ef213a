/** @file CTQCountryTagChangeTest.cpp Tests of the tag change: the country moves to another slot and everything that names its slot follows. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "countries/COfferAllianceRequest.h"
#include "data/ByteOrder.h"
#include "data/FatalError.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/SystemReceivers.h"
#include "military/CTQCombatant.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "realm/CCharacterServer.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "HandlerWorld.h"
#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tests move the country in slot 5 to slot 20, with the country in slot 3 as the bystander.
// All three numbers differ from each other and from zero, so a field that ends up with the wrong
// slot, or was never written, can't pass for the right one.
constexpr std::int32_t kOld = 5;
constexpr std::int32_t kNew = 20;
constexpr std::int32_t kOther = 3;

/// Where the renumbering looks for a country's slot in a queued event: the event types
/// and the 32-bit words of their records (word 5 is the first field after the header).
struct RenumberedRow {
    // Indexes count from the start of the record, header included, so word 5 lies at byte 20.
    std::vector<std::uint32_t> words;
    std::vector<std::uint32_t> types;
};
// A type stands in one row only, and that row gives all the words renumbered for it: type 183 has
// both 19 and 20, while type 222 has word 6 alone.
const std::vector<RenumberedRow> kRows = {
    {{5}, {76, 126, 142, 143, 164, 177, 178, 189, 193, 194, 213, 214, 231, 263, 369, 378, 484, 485, 486, 487, 488}},
    {{6}, {222, 398, 444, 463, 465}},
    {{7}, {94, 95, 367}},
    {{8}, {124, 149, 441, 443}},
    {{5, 6}, {156, 190, 191, 192, 202, 203, 204, 230, 490}},
    {{7, 8}, {125, 182, 184, 185, 188, 196, 216, 255, 256, 358, 469, 471, 472, 473, 474, 475}},
    {{19, 20}, {183}},
    {{5, 12, 13}, {186, 197, 198, 217, 218}},
    {{5, 10, 11}, {195, 215}},
};
/// A word that no type's row names.
constexpr std::uint32_t kUnlistedWord = 21;

// Adds a character server, filled tag tables and a game that counts as started to the handler
// world. The tests arrange slots, events or titles, send the change through ChangeTag, then read
// the tables and objects back.
class TagChangeTest : public HandlerWorld {
protected:
    // The hasStarted answer is needed by all tests but the first, since a tag change before the
    // start raises a fatal error. The tag tables supply the texts, such as "PAPA" for slot 1323,
    // that some tests compare.
    void SetUp() override
    {
        HandlerWorld::SetUp();
        FillTagTables();
        server_ = std::make_unique<CCharacterServer>();
        GetSystemReceivers().game.hasStarted = [] { return true; };
    }
    // Undoes SetUp in reverse, so the character server is gone before the base fixture takes down
    // its own world.
    void TearDown() override
    {
        ResetSystemReceivers();
        server_.reset();
        ResetTagTables();
        HandlerWorld::TearDown();
    }

    // The event goes straight to the country's handler, not through the scheduler, so the whole
    // move is done on return. The receiver is read from the country at the call, which lets a test
    // move the same country several times in a row.
    static int ChangeTag(CTQCountry& country, std::int32_t slot)
    {
        CTQCountryEvent event;
        event.SetType(CTQEVT_CHANGE_TAG);
        event.SetReceiver(country.GetId());
        event.Set(CTQCountryEventData::country, slot);
        return country.HandleEvent(&event);
    }

    /// A queued event of the type, addressed to the receiver, whose record is long
    /// enough for every word of the table and holds the value in each word given.
    static CTQEvent* Queue(std::uint32_t type, CTQID receiver, std::initializer_list<std::uint32_t> words,
                           std::int32_t value)
    {
        // One event class serves all types, because the tests set and read the fields as raw
        // words. The type alone decides which of them are renumbered.
        auto* event = new CTQDiplomaticEvent;
        event->SetType(type);
        event->SetReceiver(receiver);
        for (const std::uint32_t word : words) {
            StoreU32(event->GetData() + 4 * word, static_cast<std::uint32_t>(value));
        }
        // Tests go on writing fields through the returned pointer after this post, and read it
        // again after the tag change, so the queue has to hold this very object.
        GetScheduler()->PostEvent(event, true);
        return event;
    }
    // Reads back as signed what Queue stored as unsigned, so the result compares directly with the
    // slot constants.
    static std::int32_t Word(const CTQEvent* event, std::uint32_t word)
    {
        return static_cast<std::int32_t>(LoadU32(event->GetData() + 4 * word));
    }

    std::unique_ptr<CCharacterServer> server_;
};

TEST_F(TagChangeTest, BeforeTheGameHasStartedATagChangeIsFatal)
{
    // Drops the hasStarted answer that SetUp installed, which puts the game back before its start.
    ResetSystemReceivers();
    Country(kOld).SetTag("SAXO");
    try {
        ChangeTag(Country(kOld), 1323);
        // FAIL returns from the test instead of throwing, so the catch below can't swallow it.
        FAIL() << "no fatal error";
    } catch (const CFatalDataError&) {
        EXPECT_STREQ(GetFatalErrorText(), "Illegal tag-change before game has started.  (SAXO is changing tag to  PAPA)");
    }
    // The refusal must come before any table is touched: the country is still in slot 5 and slot
    // 1323 is still empty.
    EXPECT_EQ(GetCountryAt(kOld), &Country(kOld));
    EXPECT_EQ(GetCountryAt(1323), nullptr);
}

TEST_F(TagChangeTest, TheCountryItsCourtAndItsControllerMoveToTheNewSlot)
{
    CTQCountry& country = Country(kOld);
    auto* courtier = new CCharacter;
    server_->AddCharacter(courtier);
    courtier->SetCountry(&country);
    // The dead keep their court, and move with it; another court's man stays.
    auto* dead = new CCharacter;
    server_->AddCharacter(dead);
    dead->SetCountry(&country);
    dead->SetDeathDate(CDate(1, 1, 1070));
    auto* stranger = new CCharacter;
    server_->AddCharacter(stranger);
    stranger->SetCountry(&Country(kOther));
    // Two different controllers show that the slots exchange them. After the move slot 20 has the
    // computer and slot 5 the remote player; a plain copy would leave the computer in both.
    SetCountryController(kOld, kComputerController);
    SetCountryController(kNew, kRemotePlayerController);

    EXPECT_EQ(ChangeTag(country, kNew), 3);
    EXPECT_EQ(GetCountryAt(kOld), nullptr);
    EXPECT_EQ(GetCountryAt(kNew), &country);
    EXPECT_EQ(country.GetId(), (CTQID{3, kNew}));
    EXPECT_EQ(courtier->GetCountry(), &country);
    EXPECT_EQ(dead->GetRealmIndex(), kNew);
    EXPECT_EQ(stranger->GetRealmIndex(), kOther);
    // The fixture still finds the ruler under the number he began with, although his country now
    // sits in slot 20.
    EXPECT_EQ(Ruler(kOld).GetCountry(), &country);
    EXPECT_EQ(GetCountryController(kNew), kComputerController);
    EXPECT_EQ(GetCountryController(kOld), kRemotePlayerController);
}

TEST_F(TagChangeTest, EveryQueuedEventNamingTheOldSlotNamesTheNewOne)
{
    // Taken before the change, while the country's id still holds slot 5.
    const CTQID oldId = Country(kOld).GetId();
    struct Queued {
        CTQEvent* event;
        std::vector<std::uint32_t> words;
    };
    std::vector<Queued> queued;
    for (const RenumberedRow& row : kRows) {
        for (const std::uint32_t type : row.types) {
            // Posted without words, because a row's words are a vector and Queue takes an
            // initializer list; the loop below stores them instead.
            CTQEvent* event = Queue(type, oldId, {}, 0);
            for (const std::uint32_t word : row.words) {
                StoreU32(event->GetData() + 4 * word, static_cast<std::uint32_t>(kOld));
            }
            // This word holds 5 too but must keep it. Renumbering that replaced every 5 in a
            // record, whatever the type, would fail here.
            StoreU32(event->GetData() + 4 * kUnlistedWord, static_cast<std::uint32_t>(kOld));
            queued.push_back({event, row.words});
        }
    }
    // A field of another country stays; a type outside the table keeps its fields.
    CTQEvent* otherCountry = Queue(216, CTQID{3, kOther}, {7, 8}, kOther);
    // Type 300 is in no row, so its words 5 and 6 stay at 5, yet its receiver still moves to slot
    // 20: receivers are renumbered whatever the type.
    CTQEvent* unlisted = Queue(300, oldId, {5, 6}, kOld);
    // The battle and siege events list their losing countries: a count in word 8.
    std::vector<CTQEvent*> battles;
    for (const std::uint32_t type : {113U, 114U, 115U, 116U}) {
        // With a count of 3 the list is words 9, 10 and 11, holding 5, 3 and 5, which become 20, 3
        // and 20. Word 12 also holds 5 but lies past the count and stays.
        CTQEvent* battle = Queue(type, CTQID{3, kOther}, {9, 11, 12}, kOld);
        StoreU32(battle->GetData() + 4 * 10, static_cast<std::uint32_t>(kOther));
        // The count is 16 bits wide, unlike the slots after it, which fill a whole word each.
        StoreU16(battle->GetData() + 4 * 8, 3);
        battles.push_back(battle);
    }

    ChangeTag(Country(kOld), kNew);
    for (const Queued& q : queued) {
        SCOPED_TRACE(q.event->GetType());
        EXPECT_EQ(q.event->GetReceiver(), (CTQID{3, kNew}));
        for (const std::uint32_t word : q.words) {
            EXPECT_EQ(Word(q.event, word), kNew) << "word " << word;
        }
        EXPECT_EQ(Word(q.event, kUnlistedWord), kOld);
    }
    EXPECT_EQ(otherCountry->GetReceiver(), (CTQID{3, kOther}));
    EXPECT_EQ(Word(otherCountry, 7), kOther);
    EXPECT_EQ(unlisted->GetReceiver(), (CTQID{3, kNew}));
    EXPECT_EQ(Word(unlisted, 5), kOld);
    for (const CTQEvent* battle : battles) {
        SCOPED_TRACE(battle->GetType());
        EXPECT_EQ(Word(battle, 9), kNew);
        EXPECT_EQ(Word(battle, 10), kOther);
        EXPECT_EQ(Word(battle, 11), kNew);
        EXPECT_EQ(Word(battle, 12), kOld) << "past the count";
    }
}

TEST_F(TagChangeTest, WarMarksAndPendingRequestsFollowTheCountry)
{
    Country(kOther).SetAtWarWith(kOld, true);
    // The constructor takes the sender first, then the receiver. Each request lies in its sender's
    // list, so the one sent to the moving country is found only by going through other countries'
    // lists as well.
    auto* toIt = new COfferAllianceRequest(kOther, kOld);
    auto* fromIt = new COfferAllianceRequest(kOld, kOther);
    Country(kOther).GetRequests().AddTail(toIt);
    Country(kOld).GetRequests().AddTail(fromIt);

    ChangeTag(Country(kOld), kNew);
    EXPECT_TRUE(Country(kOther).IsAtWarWith(kNew));
    EXPECT_TRUE(Country(kOther).IsAtWarWith(kOld)) << "the old mark stays until the war tables are rebuilt";
    // Only the other country's mark was set above; the war is expected from this side too after
    // the change.
    EXPECT_TRUE(Recording(kOld).IsAtWarWith(kOther));
    EXPECT_EQ(toIt->GetReceiver(), kNew);
    EXPECT_EQ(fromIt->GetSender(), kNew);
    EXPECT_FALSE(Country(4).IsAtWarWith(kNew));
}

TEST_F(TagChangeTest, TheBattlesItFightsListItsNewSlot)
{
    Country(kOld).SetAtWarWith(kOther, true);
    Country(kOther).SetAtWarWith(kOld, true);
    CTQUnit mine(NewDynamicId(), &Country(kOld));
    CTQUnit theirs(NewDynamicId(), &Country(kOther));
    CProvince& field = *GetProvince(7);
    CTQLandCombat* battle = field.CreateLandCombat(CDate(), NewDynamicId());
    battle->JoinAttackers(&theirs);
    battle->JoinDefenders(&mine);
    // Proves that the battle listed slot 5 beforehand, so that finding 20 later shows a real
    // replacement.
    ASSERT_EQ(ListValues(battle->GetDefender().GetCountries()), std::vector<std::int32_t>{kOld});

    ChangeTag(Country(kOld), kNew);
    EXPECT_EQ(ListValues(battle->GetDefender().GetCountries()), std::vector<std::int32_t>{kNew});
    EXPECT_EQ(ListValues(battle->GetAttacker().GetCountries()), std::vector<std::int32_t>{kOther});
    // The battle refers to the two units, which are locals of this test, so it goes before they
    // do.
    field.DeleteCombat(battle);
}

TEST_F(TagChangeTest, TheChurchAndTheKnightlyOrdersSlotsGiveTheirGovernment)
{
    // The order of the rows matters, as one country walks through them and brings along the
    // government of the row before. Slot 30 yields a knight order only because slot 1400 came
    // first, and slot 31 a church only after the return to 1323.
    const struct {
        std::int32_t slot;
        const char* tag; ///< null: not asked
        std::int32_t government;
    } cases[] = {
        {1323, "PAPA", CTQCountry::kEcclesiastical},
        {1349, "HOSP", CTQCountry::kKnightOrder},
        {1365, "TEUT", CTQCountry::kKnightOrder},
        {1400, "TEMP", CTQCountry::kKnightOrder},
        {30, nullptr, CTQCountry::kKnightOrder}, // leaving an order keeps its government
        {1323, "PAPA", CTQCountry::kEcclesiastical},
        {31, nullptr, CTQCountry::kEcclesiastical}, // leaving the papacy keeps it too
    };
    CTQCountry& country = Country(kOld);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ChangeTag(country, c.slot);
        EXPECT_EQ(country.GetId().number, c.slot);
        if (c.tag != nullptr) {
            EXPECT_STREQ(country.GetTag(), c.tag);
        }
        EXPECT_EQ(country.GetGovernment(), c.government);
    }
    ChangeTag(country, kOld); // back, for the fixture's teardown
}

TEST_F(TagChangeTest, TheCountryTakesTheTierOfItsRulersPrimaryTitle)
{
    // A title is built from its index alone, which fixes its rank: 12 is a county, 1010 a duchy,
    // 1300 a kingdom. The tier can fall as well as rise, and a ruler without a title leaves it as
    // it was.
    const struct {
        const char* what;
        const CTier* before;
        std::int32_t title; ///< the ruler's one title; 0: none
        const CTier* after;
    } cases[] = {
        {"a county whose ruler holds a duchy", GetCountyTier(), 1010, GetDuchyTier()},
        {"a county whose ruler holds a kingdom", GetCountyTier(), 1300, GetKingdomTier()},
        {"a kingdom whose ruler holds a county", GetKingdomTier(), 12, GetCountyTier()},
        {"a duchy whose ruler holds a duchy", GetDuchyTier(), 1010, GetDuchyTier()},
        {"a duchy whose ruler holds nothing", GetDuchyTier(), 0, GetDuchyTier()},
    };
    CTQCountry& country = Country(kOld);
    CCharacter& ruler = Ruler(kOld);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CTitle> title;
        if (c.title != 0) {
            title = std::make_unique<CTitle>(static_cast<std::uint32_t>(c.title));
            title->Unregister();
            SetTitleAt(c.title, title.get());
            // The link is made from both ends: the title gets a holding for the ruler, and the
            // ruler lists the title.
            title->GetHoldings().Insert(new CTitleHolding(&ruler));
            ruler.AddTitle(*title);
        }
        country.SetTier(c.before);
        ChangeTag(country, kNew);
        EXPECT_EQ(country.GetTier(), c.after);
        // Each case starts from slot 5 again, so the next change is a real move.
        ChangeTag(country, kOld);
        if (title != nullptr) {
            // The title dies at the end of this pass, so the ruler and the title table must let go
            // of it first.
            ruler.RemoveTitle(*title);
            SetTitleAt(c.title, nullptr);
        }
    }
}

} // namespace
