/** @file CLawTupleTest.cpp Tests of a country's law set: enacting by group, its block, who may inherit, and the heirs the succession laws name. */
#include "realm/CLawTuple.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "support/BlockFileTest.h"
#include "support/LoadedLawTable.h"
#include "support/PapalCountry.h"
#include "support/RulerTitles.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// The law groups loaded, the id registries, a clock in 1100; characters made here are
/// registered as (10, n).
class LawTupleTest : public BlockFileTest {
protected:
    void SetUp() override
    {
        BlockFileTest::SetUp();
        laws_.emplace(folder_);
        SetClockDate(&today_);
        InitIdRegistries(CTQID{}, 0);
    }
    void TearDown() override
    {
        people_.clear();
        DeletePapacy();
        ClearCountryTable();
        ClearIdRegistries();
        SetClockDate(nullptr);
        laws_.reset();
        BlockFileTest::TearDown();
    }

    /// A registered character; a child is entered with his parents.
    CCharacter& Person(const char* name, std::uint32_t gender, int born, CCharacter* father = nullptr,
                       CCharacter* mother = nullptr)
    {
        people_.push_back(std::make_unique<CCharacter>());
        CCharacter& person = *people_.back();
        person.SetId(CTQID{10, static_cast<std::int32_t>(people_.size())});
        person.SetName(name);
        person.SetGender(gender);
        person.SetBirthDate(CDate(0, 0, born));
        person.SetParentIds(father != nullptr ? father->GetId() : CTQID{}, mother != nullptr ? mother->GetId() : CTQID{});
        for (CCharacter* parent : {father, mother}) {
            if (parent != nullptr) {
                parent->AddChild(&person);
            }
        }
        return person;
    }

    /// A law set with the law in force; none for kNoLaw.
    static CLawTuple Under(int law)
    {
        CLawTuple laws;
        laws.SetLaw(law);
        return laws;
    }

    static std::vector<std::string> Names(const CandidateList& list)
    {
        std::vector<std::string> names;
        for (const CRef<CCharacter>& heir : list) {
            names.emplace_back(heir.Get() != nullptr ? heir.Get()->GetName() : "(gone)");
        }
        return names;
    }

    static constexpr std::uint32_t kMan = CCharacter::kMale;
    static constexpr std::uint32_t kWoman = CCharacter::kFemale;

    std::optional<LoadedLawTable> laws_;
    CDate today_{0, 0, 1100};
    std::deque<std::unique_ptr<CCharacter>> people_;
};

// ---------------------------------------------------------------- the flags and the block

TEST_F(LawTupleTest, EnactingALawRepealsOnlyTheOthersOfItsGroup)
{
    CLawTuple laws;
    laws.SetLaw(0);
    laws.SetLaw(8);
    laws.SetLaw(2);
    for (int law = 0; law < kLawCount; ++law) {
        EXPECT_EQ(laws.GetLaw(law), law == 2 || law == 8) << law;
    }
    laws.SetLaw(15);
    laws.SetLaw(-1);
    EXPECT_FALSE(laws.GetLaw(15));
    EXPECT_EQ(KeysOf(laws.Write()), (std::vector<std::uint32_t>{780, 786}));
}

TEST_F(LawTupleTest, TheBlockSetsAndClearsEachLawGroupsAside)
{
    CLawTuple laws = Under(4);
    ASSERT_EQ(laws.Read(Open("salic_gavelkind_law = no }")), 0);
    EXPECT_FALSE(laws.GetLaw(4));

    ASSERT_EQ(laws.Read(Open("salic_primogeniture_law = yes salic_gavelkind_law = yes } popular_law = yes")), 0);
    EXPECT_TRUE(laws.GetLaw(0));
    EXPECT_TRUE(laws.GetLaw(4));
    EXPECT_EQ(NextKey(), "popular_law");

    EXPECT_NE(FailureOf("worldmarket = yes }", [&](CScriptReader& r) { laws.Read(r); }).find("Unknown "),
              std::string::npos);
    // The file ends inside the block: an error, never a loop.
    EXPECT_NE(FailureOf("elective_law = yes", [&](CScriptReader& r) { laws.Read(r); }).find("end of file"),
              std::string::npos);
}

// ---------------------------------------------------------------- who may inherit

TEST_F(LawTupleTest, EligibilityBySexLegitimacyExcommunicationAndLife)
{
    struct Case {
        const char* what;
        std::uint32_t gender;
        int trait;
        bool dead;
        int law;
        bool candidate;
        bool inherits;
    };
    const Case cases[] = {
        {"man, salic", kMan, -1, false, 0, true, true},
        {"woman, salic", kWoman, -1, false, 0, false, false},
        {"woman, semi-salic", kWoman, -1, false, 1, false, true},
        {"woman, elective", kWoman, -1, false, 6, false, true},
        {"woman, no succession law", kWoman, -1, false, kNoLaw, true, true},
        {"bastard, salic", kMan, CCharacter::kTraitBastard, false, 0, false, false},
        {"bastard, gavelkind", kMan, CCharacter::kTraitBastard, false, 5, false, false},
        {"bastard, elective", kMan, CCharacter::kTraitBastard, false, 6, true, true},
        {"excommunicated", kMan, CCharacter::kTraitExcommunicated, false, 0, false, true},
        {"dead", kMan, -1, true, 0, false, true},
    };
    for (const Case& c : cases) {
        CCharacter& person = Person(c.what, c.gender, 1070);
        person.SetTrait(c.trait, true);
        if (c.dead) {
            person.SetDeathDate(CDate(0, 0, 1090));
        }
        const CLawTuple laws = Under(c.law);
        EXPECT_EQ(laws.IsCandidate(person), c.candidate) << c.what;
        EXPECT_EQ(laws.CanInherit(person), c.inherits) << c.what;
    }
    // Consanguinity, gavelkind and the elective law, 2..6, go generation by generation.
    for (int law = 0; law <= 6; ++law) {
        EXPECT_EQ(Under(law).IsGenerationalSuccession(), law >= 2) << law;
    }

    // The pope is no candidate.
    CCharacter& pope = Person("pope", kMan, 1040);
    EXPECT_TRUE(Under(0).IsCandidate(pope)); // no papacy, no pope
    CreatePapacy();
    const PapalCountry papal(&pope);
    EXPECT_FALSE(Under(0).IsCandidate(pope));
}

// ---------------------------------------------------------------- the family walk

TEST_F(LawTupleTest, EachLawOrdersTheRulersFamily)
{
    // Sons A (martial 3) and B (martial 9), a bastard son E and a daughter D; A's son A1
    // and D's son D1.
    CCharacter& ruler = Person("R", kMan, 1030);
    CCharacter& a = Person("A", kMan, 1050, &ruler);
    CCharacter& b = Person("B", kMan, 1052, &ruler);
    Person("E", kMan, 1053, &ruler).SetTrait(CCharacter::kTraitBastard, true);
    CCharacter& d = Person("D", kWoman, 1054, &ruler);
    Person("A1", kMan, 1070, &a);
    Person("D1", kMan, 1072, &Person("husband", kMan, 1050), &d);
    a.SetBaseAttributes(CAttributeTuple(3.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    b.SetBaseAttributes(CAttributeTuple(9.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));

    struct Case {
        const char* what;
        int law;
        std::vector<std::string> heirs;
    };
    const Case cases[] = {
        {"salic primogeniture: each son followed by his line", 0, {"A", "A1", "B"}},
        {"semi-salic primogeniture: the daughter's sons, not she", 1, {"A", "A1", "B", "D1"}},
        {"salic gavelkind: the sons before any grandson", 4, {"A", "B", "A1"}},
        {"semi-salic gavelkind", 5, {"A", "B", "A1", "D1"}},
        {"salic consanguinity: by power rating, not age", 2, {"B", "A", "A1"}},
        {"semi-salic consanguinity: by power rating, the daughter's son last", 3, {"B", "A", "A1", "D1"}},
        {"no succession law: daughters count like sons", kNoLaw, {"A", "A1", "B", "D", "D1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Under(c.law).GetSuccessionCandidates(CRef<CCharacter>(&ruler), 10)), c.heirs) << c.what;
    }
    EXPECT_TRUE(Under(0).GetSuccessionCandidates(CRef<CCharacter>(CTQID{10, 999}), 10).IsEmpty());
}

TEST_F(LawTupleTest, TheLimitStopsTheWalkOnlyWhereItIsMetExactly)
{
    // Twelve sons, no grandsons. The ruler himself counts while the walk runs and is
    // dropped from the head afterwards.
    CCharacter& ruler = Person("R", kMan, 1030);
    for (int son = 0; son < 12; ++son) {
        Person("son", kMan, 1050 + son, &ruler);
    }
    EXPECT_EQ(Under(0).GetSuccessionCandidates(CRef<CCharacter>(&ruler), 10).GetCount(), 9U);
    // Gavelkind appends all twelve between two tests and so passes the limit.
    EXPECT_EQ(Under(4).GetSuccessionCandidates(CRef<CCharacter>(&ruler), 10).GetCount(), 12U);

    // Met deep in the first son's line, the limit ends the whole walk: the first son and
    // eight of his sons, and his brother never.
    CCharacter& king = Person("K", kMan, 1030);
    CCharacter& first = Person("A", kMan, 1050, &king);
    Person("B", kMan, 1052, &king);
    for (int son = 0; son < 9; ++son) {
        Person(("A" + std::to_string(son + 1)).c_str(), kMan, 1070 + son, &first);
    }
    EXPECT_EQ(Names(Under(0).GetSuccessionCandidates(CRef<CCharacter>(&king), 10)),
              (std::vector<std::string>{"A", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}));
}

TEST_F(LawTupleTest, TheWalkGoesUpThroughTheFathersOtherLines)
{
    // The ruler's brother and the brother's son follow the ruler's own son.
    CCharacter& father = Person("F", kMan, 1000);
    CCharacter& ruler = Person("R", kMan, 1030, &father);
    CCharacter& brother = Person("Br", kMan, 1032, &father);
    Person("S", kMan, 1060, &ruler);
    Person("N", kMan, 1062, &brother);
    EXPECT_EQ(Names(Under(0).GetSuccessionCandidates(CRef<CCharacter>(&ruler), 10)),
              (std::vector<std::string>{"S", "F", "Br", "N"}));
}

TEST_F(LawTupleTest, AFamilyThatComesRoundInACircleIsWalkedOnce)
{
    // A bad save: the ruler's son is also his father.
    CCharacter& ruler = Person("R", kMan, 1030);
    CCharacter& son = Person("S", kMan, 1050, &ruler);
    son.AddChild(&ruler);
    ruler.SetParentIds(son.GetId(), CTQID{});
    for (int law : {0, 4}) {
        EXPECT_EQ(Names(Under(law).GetSuccessionCandidates(CRef<CCharacter>(&ruler), 10)),
                  (std::vector<std::string>{"S"}))
            << law;
    }
}

TEST_F(LawTupleTest, TheElectiveLawChoosesTheMostPowerfulOfCourtAndVassals)
{
    CCharacter& ruler = Person("R", kMan, 1030);
    CTQCountry realm(1263);
    SetCountryAt(1263, &realm);
    realm.SetRuler(&ruler);
    ruler.SetCountry(&realm);
    // Courtiers of martial 5, 1 and 7, and a woman of 80, who may not be chosen.
    for (const auto& [name, martial] : {std::pair{"c5", 5.0F}, std::pair{"c1", 1.0F}, std::pair{"c7", 7.0F},
                                        std::pair{"woman80", 80.0F}}) {
        CCharacter& courtier = Person(name, name[0] == 'w' ? kWoman : kMan, 1050);
        courtier.SetBaseAttributes(CAttributeTuple(martial, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
        courtier.SetCountry(&realm);
        realm.GetCourtiers().AddTail(&courtier);
    }
    // The ruler, of martial 70, listed at his own court: never his own successor.
    ruler.SetBaseAttributes(CAttributeTuple(70.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    realm.GetCourtiers().AddTail(&ruler);
    // Vassal rulers of martial 2 and 6 of the same government, of 50 of another, and a
    // woman of 90 of the same.
    RulerTitles titles;
    std::deque<CTQCountry> vassals;
    const struct {
        const char* name;
        float martial;
        std::int32_t government;
    } rulers[] = {{"v2", 2.0F, 0}, {"v6", 6.0F, 0}, {"v50", 50.0F, 1}, {"woman90", 90.0F, 0}};
    std::int32_t slot = 1000;
    for (const auto& v : rulers) {
        CTQCountry& vassal = vassals.emplace_back(slot);
        SetCountryAt(slot++, &vassal);
        vassal.SetGovernment(v.government);
        CCharacter& vassalRuler = Person(v.name, v.name[0] == 'w' ? kWoman : kMan, 1040);
        vassalRuler.SetBaseAttributes(CAttributeTuple(v.martial, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
        vassalRuler.SetCountry(&vassal);
        vassal.SetRuler(&vassalRuler);
        titles.MakeVassal(vassalRuler, &ruler);
    }
    EXPECT_EQ(Names(Under(6).GetSuccessionCandidates(CRef<CCharacter>(&ruler), 4)),
              (std::vector<std::string>{"c7", "v6", "c5", "v2"}));
    // A limit of none, or below none, takes no one.
    for (const int limit : {0, -1}) {
        EXPECT_TRUE(Under(6).GetSuccessionCandidates(CRef<CCharacter>(&ruler), limit).IsEmpty()) << limit;
    }
    // A limit beyond the electors takes them all.
    EXPECT_EQ(Names(Under(6).GetSuccessionCandidates(CRef<CCharacter>(&ruler), 10)),
              (std::vector<std::string>{"c7", "v6", "c5", "v2", "c1"}));
    ClearCountryTable();
}

} // namespace
