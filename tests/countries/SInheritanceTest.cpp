/** @file SInheritanceTest.cpp An heir's record: its size in the event, its trip through the event, the choice of counties and the summary. */
#include "countries/SInheritance.h"

#include "countries/GlobalWarList.h"
#include "events/CTQInheritEvent.h"
#include "events/EventTypes.h"
#include "military/CWar.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "support/ListValues.h"
#include "support/TestWars.h"

#include "RealmWorld.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The three lists have different lengths, so that one left out or counted twice shows: 2 titles +
// 1 claim + 3 wars = 6 ids, and 6 * 8 = 48.
TEST(SInheritanceTest, IdBytesCountEightForEachId)
{
    SInheritance record;
    InheritanceAddTitle(record, CTQID{9, 1});
    InheritanceAddTitle(record, CTQID{9, 2});
    record.AddClaim(CTQID{13, 1});
    for (std::int32_t n = 1; n <= 3; ++n) {
        record.AddWar(CTQID{4712, n});
    }
    EXPECT_EQ(record.GetIdBytes(), 48U);
}

TEST(SInheritanceTest, RecordSurvivesTheEventsBytes)
{
    SInheritance record;
    record.SetGovernment(2);
    // These fractions are exact in binary, so the copy can be compared with EXPECT_EQ and not with
    // a tolerance.
    record.AddScore(CSimpleScore(12.5F, 3.0F, 0.25F));
    // Index 1000 goes in before 7, so a trip that sorted the titles would fail the comparison
    // below.
    InheritanceAddTitle(record, CTQID{9, 1000});
    InheritanceAddTitle(record, CTQID{9, 7});
    record.AddClaim(CTQID{13, 4});
    record.AddWar(CTQID{4712, 8});
    const std::vector<CTQID> titles = ListValues(record.GetTitles());
    const std::vector<CTQID> claims = ListValues(record.GetClaims());
    const std::vector<CTQID> wars = ListValues(record.GetWars());
    const CTQInheritEvent event(CTQEVT_INHERIT, CTQID{2, 10}, CTQID{6, 1}, CTQID{6, 2}, record.GetGovernment(),
                                record.GetScore(), {titles, claims, wars});

    const SInheritance copy(event);
    EXPECT_EQ(copy.GetGovernment(), 2U);
    EXPECT_EQ(copy.GetScore().GetGold(), 12.5F);
    EXPECT_EQ(copy.GetScore().GetPrestige(), 3.0F);
    EXPECT_EQ(copy.GetScore().GetPiety(), 0.25F);
    EXPECT_EQ(ListValues(copy.GetTitles()), titles);
    EXPECT_EQ(ListValues(copy.GetClaims()), claims);
    EXPECT_EQ(ListValues(copy.GetWars()), wars);
}

TEST(SInheritanceTest, CountsBeyondTheEntriesReadNoFurtherThanTheEntries)
{
    // Three entries a, b, c; the sender's counts are taken in order, titles first, and
    // stop where the entries end: an id past them would be read from beyond the record.
    const CTQID a{9, 1};
    const CTQID b{13, 2};
    const CTQID c{4712, 3};
    const std::array<CTQID, 1> one[] = {{a}, {b}, {c}};
    struct Case {
        std::uint32_t titles, claims, wars;
        std::vector<CTQID> readTitles, readClaims, readWars;
    };
    // Each count takes at most what the ones before it left. With {1, 7, 1} the titles take a, the
    // claims get the 2 remaining entries of the 7 they ask for, and the wars find nothing.
    const Case cases[] = {
        {5, 1, 1, {a, b, c}, {}, {}},
        {1, 7, 1, {a}, {b, c}, {}},
        {1, 1, 9, {a}, {b}, {c}},
        {0, 0, 4, {}, {}, {a, b, c}},
        {2, 0, 0, {a, b}, {}, {}}, // fewer than the entries: the rest is not read
    };
    for (const Case& t : cases) {
        CTQInheritEvent event(CTQEVT_INHERIT, CTQID{2, 10}, CTQID{6, 1}, CTQID{6, 2}, 0, CSimpleScore(),
                              {one[0], one[1], one[2]});
        // The event is built with true counts, one id of each kind. The cases hold only for three
        // entries, so the test stops here if there are not three; the lines below then overwrite
        // the counts but leave the entries as they are.
        ASSERT_EQ(event.Get(CTQInheritEventData::count), 3U);
        event.Set(CTQInheritEventData::titles, t.titles);
        event.Set(CTQInheritEventData::claims, t.claims);
        event.Set(CTQInheritEventData::wars, t.wars);
        const SInheritance read(event);
        EXPECT_EQ(ListValues(read.GetTitles()), t.readTitles) << t.titles << " " << t.claims << " " << t.wars;
        EXPECT_EQ(ListValues(read.GetClaims()), t.readClaims) << t.titles << " " << t.claims << " " << t.wars;
        EXPECT_EQ(ListValues(read.GetWars()), t.readWars) << t.titles << " " << t.claims << " " << t.wars;
    }
}

/// Four counties in provinces 1..4, the third held at the court of country 2, the
/// others at that of country 1, a duchy title
/// above none, and the summary's texts.
class SInheritanceWorld : public RealmWorld {
protected:
    // The base class must run first, as it makes the provinces and rulers used here. Own must come
    // before the loop, because LookupTitle finds the county titles that it sets up.
    void SetUp() override
    {
        RealmWorld::SetUp();
        Own(Country(1), {1, 2, 4});
        Own(Country(2), {3});
        // The helper keeps its titles out of the registry; these are the only ones of
        // their indexes, and a record names its titles by their ids.
        for (std::int32_t index = 1; index <= 4; ++index) {
            LookupTitle(index)->SetId(CTQID{kTitleKind, index});
            Ruler(index).SetId(CTQID{6, index}); // wars name their parties by id
        }
        LoadTexts({{"MSG_TITLES", "Titles:"},
                   {"MSG_CLAIMS", "Claims:"},
                   {"MSG_WARS", "Wars:"},
                   {"MSG_AND", "and"},
                   {"SCOREGOLD", "gold"}});
        // The fixture's own list serves as the global war list until TearDown takes it back.
        SetGlobalWarList(&wars_);
    }
    // The global pointer is dropped before the wars it leads to are deleted. The claims go while
    // the id registries still stand, since the base class clears those.
    void TearDown() override
    {
        SetGlobalWarList(nullptr);
        DeleteWars(wars_);
        claims_.clear();
        RealmWorld::TearDown();
    }

    // Builds a fresh list on each call, because TakeBestCounty removes the county it takes. The
    // order of the ids matters: it settles which of two equal counties comes first.
    CList<CTitle*> Counties(std::initializer_list<std::int32_t> ids)
    {
        CList<CTitle*> list;
        for (const std::int32_t id : ids) {
            list.AddTail(LookupTitle(id));
        }
        return list;
    }
    // Turns the record's title ids back into the indexes 1 to 4, in the record's order. Any other
    // title, such as a duchy, is skipped without a sign, so a test that holds one compares the ids
    // themselves.
    static std::vector<std::uint32_t> Indexes(const SInheritance& record)
    {
        std::vector<std::uint32_t> indexes;
        for (const CTQID& id : record.GetTitles()) {
            for (std::int32_t index = 1; index <= 4; ++index) {
                if (LookupTitle(index)->GetId() == id) {
                    indexes.push_back(static_cast<std::uint32_t>(index));
                }
            }
        }
        return indexes;
    }

    // The war belongs to wars_, which TearDown hands to DeleteWars, so a test must not delete it.
    CWar* War(std::int32_t n, CCharacter* attacker, CCharacter* defender)
    {
        return ListedWar(wars_, n, attacker, defender);
    }

    CList<CWar*> wars_;
    std::vector<std::unique_ptr<CClaim>> claims_;
};

TEST_F(SInheritanceWorld, CountiesAreTakenCapitalFirstThenUnderAHeldTitleThenByValue)
{
    // Counties 2 and 3 tie at 20 on purpose. County 1 is the poorest and 4 lies between, so each
    // block below can tell its rule from the choice by value.
    P(1).SetEconomy(5.0F);
    P(2).SetEconomy(20.0F);
    P(3).SetEconomy(20.0F);
    P(4).SetEconomy(10.0F);

    {
        // The best by value; of two equal the first.
        SInheritance record;
        CList<CTitle*> counties = Counties({1, 2, 3, 4});
        record.TakeBestCounty(counties);
        EXPECT_EQ(Indexes(record), (std::vector<std::uint32_t>{2}));
        EXPECT_EQ(counties.GetCount(), 3U);
        EXPECT_FALSE(counties.Contains(LookupTitle(2)));
    }
    {
        // A county under a title the record holds beats a richer one.
        CTitle duchy(1000);
        duchy.Unregister();
        SetTitleAt(1000, &duchy);
        // County 4 is worth 10, half of what 2 and 3 are, so only its liege can bring it to the
        // front.
        LookupTitle(4)->SetLiege(&duchy);
        SInheritance record;
        InheritanceAddTitle(record, duchy.GetId());
        CList<CTitle*> counties = Counties({1, 2, 3, 4});
        record.TakeBestCounty(counties);
        EXPECT_EQ(ListValues(record.GetTitles()), (std::vector<CTQID>{duchy.GetId(), LookupTitle(4)->GetId()}));
        // The duchy is local to this block. Its county and its table slot must let go of it here,
        // or both would keep a pointer to a destroyed title.
        LookupTitle(4)->SetLiege(nullptr);
        SetTitleAt(1000, nullptr);
    }
    {
        // Of two capitals' counties the later, whatever their values.
        Country(1).SetCapitalId(1);
        // Counties 1 and 3 are now capitals, and 3 stands later in the list. By value alone 2
        // would win the tie with 3, as in the first block. The capitals are set in this last block
        // so that they don't disturb the earlier ones.
        Country(2).SetCapitalId(3);
        SInheritance record;
        CList<CTitle*> counties = Counties({1, 2, 3, 4});
        record.TakeBestCounty(counties);
        EXPECT_EQ(Indexes(record), (std::vector<std::uint32_t>{3}));
    }
}

TEST_F(SInheritanceWorld, FourCountiesDealtToTwoHeirsGiveTwoEachTheCapitalFirst)
{
    Country(1).SetCapitalId(4);
    std::array<SInheritance, 2> records;
    CList<CTitle*> counties = Counties({1, 2, 3, 4});
    // The heirs take turns 0, 1, 0, 1. The loop ends only because each call takes a county out of
    // the list. Every province has economy 10 here, so it is the capital that puts county 4 first,
    // in the first heir's hands.
    for (std::size_t i = 0; !counties.IsEmpty(); i = (i + 1) % records.size()) {
        records[i].TakeBestCounty(counties);
    }
    EXPECT_EQ(records[0].GetTitles().GetCount(), 2U);
    EXPECT_EQ(records[1].GetTitles().GetCount(), 2U);
    EXPECT_EQ(Indexes(records[0]).front(), 4U);
}

TEST_F(SInheritanceWorld, SummaryOfGoldAloneIsTheWholeGoldAndItsName)
{
    SInheritance record;
    // The gold is cut and not rounded, which would give 13. The prestige of 40 and the piety of 3
    // don't appear in the text.
    record.AddScore(CSimpleScore(12.75F, 40.0F, 3.0F));
    EXPECT_STREQ(record.GetText(&Ruler(1)), "12 gold");
}

TEST_F(SInheritanceWorld, SummaryListsTitlesByTierHighestFirst)
{
    CTitle kingdom(1300);
    CTitle duchy(1000);
    // The record keeps only ids, so both titles are entered in the title table under their indexes
    // for as long as the summary is needed.
    for (CTitle* title : {&kingdom, &duchy}) {
        SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), title);
    }
    SInheritance record;
    record.AddScore(CSimpleScore(7.0F, 0.0F, 0.0F));
    // The titles go in as county, kingdom, duchy, which is not the order expected, so the summary
    // has to sort them.
    InheritanceAddTitle(record, LookupTitle(1)->GetId());
    InheritanceAddTitle(record, kingdom.GetId());
    InheritanceAddTitle(record, duchy.GetId());
    CList<CTitle*> sorted;
    for (CTitle* title : {&kingdom, &duchy, LookupTitle(1)}) {
        sorted.AddTail(title);
    }
    // The names come from the same helper for both sides, so the test fixes the order and the
    // words around the names, not how a title is written.
    EXPECT_EQ(record.GetText(&Ruler(1)), "Titles: " + CCharacter::GetTitleNamesText(sorted) + " and 7 gold");

    // Claims follow the titles after "; ".
    claims_.push_back(std::make_unique<CClaim>(2U, Ruler(2).GetId()));
    claims_.back()->SetId(CTQID{13, 5});
    record.AddClaim(claims_.back()->GetId());
    CList<CTitle*> claimed;
    claimed.AddTail(LookupTitle(2));
    EXPECT_EQ(record.GetText(&Ruler(1)), "Titles: " + CCharacter::GetTitleNamesText(sorted) + "; Claims: " +
                                             CCharacter::GetTitleNamesText(claimed) + " and 7 gold");
    // The kingdom and the duchy are locals, so their slots are emptied before they are destroyed.
    SetTitleAt(1300, nullptr);
    SetTitleAt(1000, nullptr);
}

TEST_F(SInheritanceWorld, SummaryNamesEachWarsOpponentOfTheDeadRuler)
{
    CCharacter& dead = Ruler(1);
    Ruler(2).SetName("Otto");
    Ruler(3).SetName("Hugo");
    Ruler(4).SetName("Karl");
    // Read after the names are set, so that the expected texts hold whatever GetFullName adds to
    // them.
    const std::string otto = Ruler(2).GetFullName();
    const std::string hugo = Ruler(3).GetFullName();
    const std::string karl = Ruler(4).GetFullName();
    // He attacks the first, defends against the second and third.
    const std::array<CWar*, 3> wars{War(1, &dead, &Ruler(2)), War(2, &Ruler(3), &dead), War(3, &Ruler(4), &dead)};

    // Commas part the names except before the last, which gets "and". The gold follows with an
    // "and" of its own, and is written even at 0, since no score is added to these records.
    const struct {
        std::size_t count;
        std::string expected;
    } cases[] = {
        {1, "Wars: " + otto + " and 0 gold"},
        {2, "Wars: " + otto + " and " + hugo + " and 0 gold"},
        {3, "Wars: " + otto + ", " + hugo + " and " + karl + " and 0 gold"},
    };
    for (const auto& c : cases) {
        SInheritance record;
        for (std::size_t i = 0; i < c.count; ++i) {
            record.AddWar(wars[i]->GetId());
        }
        EXPECT_EQ(record.GetText(&dead), c.expected) << c.count << " wars";
    }
}

TEST_F(SInheritanceWorld, SummaryPastItsRoomEndsInElevenDots)
{
    CCharacter& dead = Ruler(1);
    // Ten wars against this one opponent give over 10000 characters, more than the 8191 the
    // summary holds.
    Ruler(2).SetName(std::string(1000, 'x').c_str());
    SInheritance record;
    record.AddScore(CSimpleScore(5.0F, 0.0F, 0.0F));
    for (std::int32_t n = 1; n <= 10; ++n) {
        record.AddWar(War(n, &dead, &Ruler(2))->GetId());
    }
    const std::string text = record.GetText(&dead);
    // The dots lie within the limit and are not added to it: 8180 characters of text and 11 dots
    // make 8191. The gold, which would come last, is lost with the rest.
    EXPECT_EQ(text.size(), 8191U);
    EXPECT_EQ(text.substr(0, 6), "Wars: ");
    // Twelve characters are compared, so the x in front proves that there are exactly eleven dots
    // and that the cut fell inside a name.
    EXPECT_EQ(text.substr(text.size() - 12), "x...........");
}
