/** @file CRelationTest.cpp The relations: when they hold, how they end, their section and their attachment to the characters. */
#include "countries/CRelation.h"

#include "countries/CRelations.h"
#include "data/Keywords.h"
#include "support/RelationWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using RelationTest = RelationWorld;

// Copies the list's pointers, in list order, into a vector, so that a test can index them and
// compare whole sequences with ==. The relations themselves are not copied.
std::vector<CRelation*> Listed(const CList<CRelation*>& list)
{
    std::vector<CRelation*> listed;
    for (CRelation* relation : list) {
        listed.push_back(relation);
    }
    return listed;
}

// Runs 13 cases, each with three fresh rulers from consecutive slots, so no case sees the titles,
// courts or lieges another has changed. The slots run from 1263 to 1301 and stay clear of 1401,
// the country that stands for NONE.
TEST_F(RelationTest, WhetherARelationHoldsDependsOnItsKindAndItsParties)
{
    constexpr std::uint32_t kMarriage = CRelation::kMarriage;
    constexpr std::uint32_t kTruce = CRelation::kTruce;
    constexpr std::uint32_t kAlliance = CRelation::kAlliance;
    /// The case's two rulers (a, b) and a third (k) who may become a liege.
    struct Parties {
        CCharacter& a;
        CCharacter& b;
        CCharacter& k;
    };
    const struct {
        const char* what;
        std::uint32_t type;
        // Changes the parties after the relation exists. Parties is passed by value but holds
        // references, so the change reaches the real characters.
        std::function<void(Parties)> make;
        bool holds;
    } cases[] = {
        {"a marriage", kMarriage, [](Parties) {}, true},
        {"a marriage of two at one court, without titles", kMarriage,
         [](Parties p) {
             p.b.SetCountry(p.a.GetCountry());
             p.a.GetTitles().RemoveAll();
             p.b.GetTitles().RemoveAll();
         },
         true},
        {"a truce of two rulers", kTruce, [](Parties) {}, true},
        {"a truce whose parties come to one court", kTruce, [](Parties p) { p.b.SetCountry(p.a.GetCountry()); },
         false},
        {"a truce with one who holds no title", kTruce, [](Parties p) { p.b.GetTitles().RemoveAll(); }, false},
        {"a truce with one in NONE", kTruce, [&](Parties p) { p.b.SetCountry(Country(1401)); }, false},
        {"an alliance of two rulers", kAlliance, [](Parties) {}, true},
        {"an alliance with one who holds no title", kAlliance, [](Parties p) { p.a.GetTitles().RemoveAll(); }, false},
        {"an alliance whose parties come to one court", kAlliance,
         [](Parties p) { p.a.SetCountry(p.b.GetCountry()); }, false},
        {"an alliance with one in NONE", kAlliance, [&](Parties p) { p.a.SetCountry(Country(1401)); }, false},
        {"an alliance across realms with a vassal of loyalty 0.8", kAlliance,
         [](Parties p) {
             // The limit of 0.8 is inclusive: at 0.8 the alliance no longer holds, while the next
             // case, at 0.79, still does. The liege k is not a party, which is what puts a and b
             // in different realms.
             p.a.SetLiege(&p.k);
             p.a.SetLoyalty(0.8F);
         },
         false},
        {"an alliance across realms with a vassal of loyalty 0.79", kAlliance,
         [](Parties p) {
             p.b.SetLiege(&p.k);
             p.b.SetLoyalty(0.79F);
         },
         true},
        {"an alliance within one realm with a loyal vassal", kAlliance,
         [](Parties p) {
             // Both parties hold of k, so they share a realm and even full loyalty to the liege
             // leaves the alliance standing.
             p.a.SetLiege(&p.k);
             p.b.SetLiege(&p.k);
             p.a.SetLoyalty(1.0F);
         },
         true},
    };
    std::int32_t slot = 1263;
    for (const auto& c : cases) {
        CCharacter* a = Ruler(slot++);
        CCharacter* b = Ruler(slot++);
        CCharacter* k = Ruler(slot++);
        CRelation* relation = Relate(c.type, a, b);
        // Runs after Relate and before IsValid, so the test shows that validity follows the
        // present state of the parties and is not fixed when the relation is made.
        c.make(Parties{*a, *b, *k});
        EXPECT_EQ(relation->IsValid(), c.holds) << c.what;
        // GetOther must name the partner from either side, whether or not the relation still
        // holds.
        EXPECT_EQ(relation->GetOther(a), b) << c.what;
        EXPECT_EQ(relation->GetOther(b), a) << c.what;
    }
}

// The id {10, 99} belongs to no character, so looking it up yields null. A truce needs both
// parties to exist; a marriage holds without one of them, and GetOther then returns null, which
// callers must expect.
TEST_F(RelationTest, APartyThatIsGoneEndsATruceButNotAMarriage)
{
    CCharacter* a = Ruler(1263);
    const CTQID gone{10, 99};
    CRelation truce(CRelation::kTruce, a->GetId(), gone);
    CRelation marriage(CRelation::kMarriage, gone, a->GetId());
    EXPECT_EQ(truce.GetSecondary(), nullptr);
    EXPECT_FALSE(truce.IsValid());
    EXPECT_TRUE(marriage.IsValid());
    EXPECT_EQ(marriage.GetOther(a), nullptr);
}

// The first End returns true and stamps the date. A second End on a later day returns false and
// must leave the first date alone.
TEST_F(RelationTest, EndingStampsTodayOnceAndSaysWhetherItHeld)
{
    CRelation* marriage = Relate(CRelation::kMarriage, Person(), Person());
    EXPECT_EQ(marriage->GetStartDate(), today_);
    EXPECT_TRUE(marriage->End());
    EXPECT_EQ(marriage->GetEndDate(), today_);
    EXPECT_FALSE(marriage->IsValid());
    // A copy is needed because today_ moves on in the next line, and the stamped date is compared
    // with the old day.
    const CDate endedOn = today_;
    today_ = CDate(0, 0, 1101);
    EXPECT_FALSE(marriage->End());
    EXPECT_EQ(marriage->GetEndDate(), endedOn);

    // A truce that no longer holds has nothing to end.
    CRelation* truce = Relate(CRelation::kTruce, Person(), Person());
    EXPECT_FALSE(truce->End());
    // A default CDate means that no end is recorded, so a refused End leaves no stamp.
    EXPECT_EQ(truce->GetEndDate(), CDate());
}

// The two characters must be created before the reading, since the text names them by the ids 1
// and 2. The text starts inside the section, after its opening brace.
TEST_F(RelationTest, TheSectionLoadsEndsInTheFutureAsHoldingAndAttachesOnlyWhereBothPartiesExist)
{
    CCharacter* first = Person();
    CCharacter* second = Person();
    CRelations& relations = *GetRelationList();
    // The truce gives its keys in another order, which must not matter. The last marriage gives a
    // year alone, read as day 0 and month 0. The alliance names id 77, whom nobody bears.
    ASSERT_EQ(relations.Read(Open("marrige = { primary = { type = 10 id = 1 } secondary = { type = 10 id = 2 } "
                                  "startdate = { year = 1090 month = 2 day = 3 } enddate = { year = 1100 month = 5 day = 11 } } "
                                  "truce = { enddate = { year = 1100 month = 5 day = 10 } "
                                  "secondary = { type = 10 id = 2 } primary = { type = 10 id = 1 } } "
                                  "alliance = { primary = { type = 10 id = 1 } secondary = { type = 10 id = 77 } } "
                                  "marrige = { primary = { type = 10 id = 2 } secondary = { type = 10 id = 1 } "
                                  "enddate = { year = 1099 } } } after = 1")),
              0);
    // Read must consume the section's closing brace and nothing more, so that the next reader
    // finds its own key.
    EXPECT_EQ(NextKey(), "after");
    const std::vector<CRelation*> read = Listed(relations);
    ASSERT_EQ(read.size(), 4U);
    EXPECT_EQ(read[0]->GetType(), CRelation::kMarriage);
    EXPECT_EQ(read[0]->GetStartDate(), CDate(3, 2, 1090));
    EXPECT_EQ(read[0]->GetEndDate(), CDate()); // ends tomorrow: holds
    EXPECT_EQ(read[1]->GetType(), CRelation::kTruce);
    EXPECT_EQ(read[1]->GetEndDate(), today_); // ended today
    EXPECT_EQ(read[2]->GetType(), CRelation::kAlliance);
    EXPECT_EQ(read[3]->GetEndDate(), CDate(0, 0, 1099));

    AttachRelations(relations);
    // Relations that have ended are attached as well: read[1] and read[3] are in the list. read[2]
    // is missing even from its existing party, because the other one cannot be found.
    EXPECT_EQ(Listed(first->GetRelations()), (std::vector<CRelation*>{read[0], read[1], read[3]}));
    EXPECT_EQ(second->GetRelations().GetCount(), 3U);
    EXPECT_EQ(read[2]->GetSecondary(), nullptr); // kept, attached to nobody
}

TEST_F(RelationTest, TheSectionWritesEachRelationUnderItsKeyAndTheEndOnlyOnceEnded)
{
    CRelations& relations = *GetRelationList();
    CCharacter* a = Person();
    CCharacter* b = Person();
    CRelation* truce = Relate(CRelation::kTruce, a, b);
    Relate(CRelation::kAlliance, a, b);
    // Ended at once, so this is the one relation here that carries an end date when written.
    Relate(CRelation::kMarriage, a, b)->End();
    // Type 7 is none of the three kinds; such a relation is written under the marriage key, which
    // is why that key is expected twice.
    relations.AddTail(new CRelation(7, a->GetId(), b->GetId()));
    EXPECT_EQ(KeysOf(relations.Write()),
              (std::vector<std::uint32_t>{kw_truce, kw_alliance, kw_marrige, kw_marrige}));
    EXPECT_EQ(KeysOf(truce->Write()), (std::vector<std::uint32_t>{kw_primary, kw_secondary, kw_startdate}));
    EXPECT_EQ(KeysOf(relations.GetTail()->data->Write()),
              (std::vector<std::uint32_t>{kw_primary, kw_secondary, kw_startdate}));
    // Two steps from the head is the third relation, the ended marriage, and it alone gains the
    // end date key.
    EXPECT_EQ(KeysOf(relations.GetHead()->next->next->data->Write()),
              (std::vector<std::uint32_t>{kw_primary, kw_secondary, kw_startdate, kw_enddate}));

    const std::string written = Written(kw_relations, relations.Write());
    EXPECT_NE(written.find("truce"), std::string::npos) << written;
    EXPECT_NE(written.find("marrige"), std::string::npos) << written;
}

// The section and the single relation fail with different messages, "(relations)" and
// "(relation)". A wrong key inside a party's id counts as the relation's failure.
TEST_F(RelationTest, AnUnknownKeyIsFatalInTheSectionAndInARelation)
{
    CRelations& relations = *GetRelationList();
    const auto read = [&](CScriptReader& reader) { relations.Read(reader); };
    EXPECT_EQ(FailureOf("friendship = { } }", read), "unknown lhs in scenario file (relations)");
    EXPECT_EQ(FailureOf("truce = { third = { type = 10 id = 1 } } }", read), "unknown lhs in scenario file (relation)");
    EXPECT_EQ(FailureOf("truce = { primary = { type = 10 number = 1 } } }", read),
              "unknown lhs in scenario file (relation)");
}

} // namespace
