/** @file CPapacyTest.cpp The papacy: the pope, the controller's event and choice, the election of popes, the pope's heirs, its block and its place in the game. */
#include "countries/CPapacy.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CRelation.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/Keywords.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "military/CDivision.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CharacterMessages.h"
#include "support/BlockFileTest.h"
#include "support/ListValues.h"
#include "support/PapalCountry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kCharacterKind = 6;
constexpr int kTraitHeretic = 27;
constexpr int kTraitDetachedPriest = 49; ///< a clerical education
constexpr std::int32_t kFeudal = 0;

/// The messages posted, as "type for country: first|second|third".
std::vector<std::string> g_messages;

void RecordMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts)
{
    g_messages.push_back(std::to_string(type) + " for " + std::to_string(country) + ": " + texts[0] + "|" + texts[1] +
                         "|" + texts[2]);
}

/// The id registries, a clock on 1 January 1100, the scheduler, a character server
/// that owns the characters made here, and the papacy.
class PapacyTest : public BlockFileTest {
protected:
    void SetUp() override
    {
        BlockFileTest::SetUp();
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        CreateScheduler();
        SetCharacterMessagePoster(&RecordMessage);
        g_messages.clear();
        papacy_ = CreatePapacy();
    }
    void TearDown() override
    {
        DeletePapacy();
        relations_.clear();
        server_.reset();
        countries_.clear();
        ClearCountryTable();
        SetSessionConnectedQuery(nullptr);
        SetCharacterMessagePoster(nullptr);
        DeleteScheduler();
        ClearIdRegistries();
        SetClockDate(nullptr);
        ResetSystemReceivers();
        BlockFileTest::TearDown();
    }

    /// A grown Catholic man of the server, registered as (6, n), at the court given,
    /// with the piety given.
    CCharacter& Man(CTQCountry* court, float piety = 0.0F)
    {
        auto* man = new CCharacter;
        man->SetId(CTQID{kCharacterKind, ++lastId_});
        man->SetBirthDate(CDate(0, 0, 1060));
        man->SetCountry(court);
        man->AddScore(CSimpleScore(0.0F, 0.0F, piety));
        server_->AddCharacter(man);
        return *man;
    }
    CTQCountry* Country(std::int32_t slot, std::int32_t government = kFeudal)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        countries_.back()->SetGovernment(government);
        SetCountryAt(slot, countries_.back().get());
        return countries_.back().get();
    }
    /// The ruler of a new country of the government in the slot.
    CCharacter& King(std::int32_t slot, float piety = 0.0F, std::int32_t government = kFeudal)
    {
        CTQCountry* country = Country(slot, government);
        CCharacter& king = Man(country, piety);
        country->SetRuler(&king);
        return king;
    }
    void Marry(CCharacter& husband)
    {
        CCharacter& wife = Man(nullptr);
        wife.SetGender(CCharacter::kFemale);
        relations_.push_back(std::make_unique<CRelation>(CRelation::kMarriage, husband.GetId(), wife.GetId()));
        husband.AddRelation(relations_.back().get());
        wife.AddRelation(relations_.back().get());
    }

    /// The 489 event of the id, as the character server hands it on.
    static CTQIdEvent Control(CTQID id)
    {
        CTQIdEvent control;
        control.SetType(CTQEVT_SETPAPALCONTROLLER);
        control.SetReceiver(kPapacyId);
        control.Set(CTQIdEventData::id, id);
        return control;
    }
    void SetController(const CCharacter& controller)
    {
        CTQIdEvent control = Control(controller.GetId());
        papacy_->HandleEvent(&control);
        g_messages.clear();
    }

    /// The controllers that UpdateController asked for, as the numbers of their ids (0
    /// for nobody); each a 489 to the character server. The queue is emptied.
    std::vector<std::int32_t> AskedControllers()
    {
        std::vector<std::int32_t> asked;
        GetScheduler()->ForEach([&asked](CTQEvent* event) {
            EXPECT_EQ(event->GetType(), static_cast<std::uint32_t>(CTQEVT_SETPAPALCONTROLLER));
            EXPECT_EQ(event->GetReceiver(), kCharacterServerId);
            asked.push_back(CTQIdEvent(*event).Get(CTQIdEventData::id).number);
        });
        GetScheduler()->Clear();
        return asked;
    }

    static std::vector<CCharacter*> Heirs(CPapacy& papacy)
    {
        std::vector<CCharacter*> heirs;
        for (const CRef<CCharacter>& heir : papacy.GetPopeHeirs()) {
            heirs.push_back(heir.Get());
        }
        return heirs;
    }

    CDate today_{0, 0, 1100};
    std::unique_ptr<CCharacterServer> server_ = std::make_unique<CCharacterServer>();
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CRelation>> relations_;
    std::int32_t lastId_ = 0;
    CPapacy* papacy_ = nullptr;
};

TEST_F(PapacyTest, ThePopeRulesThePapalSlotAndTheControllerNeedsAPapalCountry)
{
    EXPECT_EQ(FindIdentity(kPapacyId), papacy_);
    CCharacter& king = King(1263);
    SetController(king);
    EXPECT_EQ(papacy_->GetController(), &king);

    // Without a papal country there is no pope; asking for him changes nothing, or a
    // game saved at once and one played on would disagree about the controller.
    EXPECT_EQ(papacy_->GetPope(), nullptr);
    EXPECT_EQ(papacy_->GetController(), &king);
    // Naming the pope's heirs and choosing the controller find nothing to control.
    papacy_->GetPopeHeirs();
    EXPECT_EQ(papacy_->GetControllerId(), CTQID{});
    SetController(king);
    papacy_->UpdateController();
    EXPECT_EQ(papacy_->GetControllerId(), CTQID{});

    CCharacter& pope = Man(nullptr);
    {
        const PapalCountry papal(&pope);
        SetController(king);
        EXPECT_EQ(papacy_->GetPope(), &pope);
        EXPECT_EQ(CPapacy::GetPapalCountry(), &papal);
        EXPECT_EQ(papacy_->GetController(), &king);
    }
    EXPECT_EQ(papacy_->GetPope(), nullptr);

    // A second game makes its papacy anew without a clash of ids; the last one goes
    // with its id and its hook.
    papacy_ = CreatePapacy();
    EXPECT_EQ(FindIdentity(kPapacyId), papacy_);
    EXPECT_TRUE(GetSystemReceivers().papacy);
    DeletePapacy();
    EXPECT_EQ(FindIdentity(kPapacyId), nullptr);
    EXPECT_FALSE(GetSystemReceivers().papacy);
}

TEST_F(PapacyTest, TheControllersEventSetsHimAndTellsHisCountryUnlessHeIsNobody)
{
    CCharacter& king = King(1263);
    king.SetName("Lothar");
    CTQIdEvent control = Control(king.GetId());
    EXPECT_EQ(papacy_->HandleEvent(&control), 0);
    EXPECT_EQ(papacy_->GetController(), &king);
    EXPECT_EQ(g_messages, std::vector<std::string>{"90 for 1263: |Lothar|"});

    // Through the router, as the character server queues it.
    g_messages.clear();
    CTQIdEvent nobody = Control(CTQID{});
    nobody.Process();
    EXPECT_EQ(papacy_->GetControllerId(), CTQID{});

    // An id of nobody is kept and told to nobody; other events change nothing.
    CTQIdEvent stranger = Control(CTQID{kCharacterKind, 999});
    papacy_->HandleEvent(&stranger);
    EXPECT_EQ(papacy_->GetControllerId(), (CTQID{kCharacterKind, 999}));
    EXPECT_EQ(papacy_->GetController(), nullptr);
    CTQIdEvent other = Control(king.GetId());
    other.SetType(CTQEVT_INDEPENDENCE);
    EXPECT_EQ(papacy_->HandleEvent(&other), 0);
    EXPECT_EQ(papacy_->GetControllerId(), (CTQID{kCharacterKind, 999}));
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(PapacyTest, TheControllerIsThePopesFirstFittingHeir)
{
    CCharacter& pope = Man(nullptr);
    const PapalCountry papal(&pope);
    pope.SetBirthDate(CDate(0, 0, 1020));
    // His children in order of birth: who of them may protect the papacy. The heirs
    // follow semi-salic primogeniture, where a daughter is never a candidate, and the
    // heir comes first, however pious a younger brother is.
    const struct {
        const char* what;
        int trait;
        std::int32_t government;
        bool rules;
        float piety;
        bool daughter;
    } sons[] = {
        {"a heretic king", kTraitHeretic, kFeudal, true, 0.0F, false},
        {"an excommunicated king", CCharacter::kTraitExcommunicated, kFeudal, true, 0.0F, false},
        {"a prince of the church", -1, CTQCountry::kEcclesiastical, true, 0.0F, false},
        {"a landless son", -1, kFeudal, false, 0.0F, false},
        {"a Catholic feudal queen", -1, kFeudal, true, 0.0F, true},
        {"a Catholic feudal king", -1, kFeudal, true, 0.0F, false},
        {"a younger and more pious Catholic feudal king", -1, kFeudal, true, 10.0F, false},
    };
    std::vector<CCharacter*> made;
    std::int32_t slot = 1263;
    for (const auto& son : sons) {
        CCharacter& child = son.rules ? King(slot++, son.piety, son.government) : Man(nullptr);
        child.SetBirthDate(CDate(0, 0, static_cast<std::int16_t>(1040 + made.size())));
        child.SetParentIds(pope.GetId(), CTQID{});
        child.SetTrait(son.trait, true);
        if (son.daughter) {
            child.SetGender(CCharacter::kFemale);
        }
        pope.AddChild(&child);
        made.push_back(&child);
    }
    papacy_->UpdateController();
    EXPECT_EQ(AskedControllers(), std::vector<std::int32_t>{made[5]->GetId().number});

    // On a client the host's choice arrives as its event.
    SetSessionConnectedQuery([] { return true; });
    papacy_->UpdateController();
    EXPECT_TRUE(AskedControllers().empty());
}

TEST_F(PapacyTest, WithoutAFittingHeirTheMostPiousFittingRulerOfTheWorldControls)
{
    CCharacter& pope = King(1323, 900.0F, CTQCountry::kEcclesiastical);
    CCharacter& orthodox = King(1264, 100.0F);
    orthodox.SetReligion(kReligionOrthodox);
    King(1265, 50.0F);
    King(1266, 80.0F).SetTrait(kTraitHeretic, true);
    CCharacter& pious = King(1267, 80.0F);
    King(1268, 80.0F); // as pious, but later: he does not replace the first
    King(1269, 200.0F, CTQCountry::kEcclesiastical);
    Man(Country(1270), 300.0F); // no ruler
    King(1271, 400.0F).SetDeathDate(CDate(0, 0, 1099));
    King(1272, 500.0F, 1); // a republic
    CCharacter& rebel = King(1422, 600.0F);
    rebel.SetId(kRebelLeaderId);
    ASSERT_EQ(papacy_->GetPope(), &pope);

    papacy_->UpdateController();
    EXPECT_EQ(AskedControllers(), std::vector<std::int32_t>{pious.GetId().number});

    // Nobody fits: nobody controls.
    pious.SetTrait(CCharacter::kTraitExcommunicated, true);
    for (CCharacter* king : server_->GetCharacters()) {
        king->SetReligion(kReligionJewish);
    }
    papacy_->UpdateController();
    EXPECT_EQ(AskedControllers(), std::vector<std::int32_t>{0});
}

TEST_F(PapacyTest, ElectPopeRanksTheEligibleMenOfThePapalAndTheControllersCourts)
{
    EXPECT_EQ(papacy_->ElectPope(), CTQID{}); // no papal country

    CCharacter& pope = Man(nullptr);
    const PapalCountry papal(&pope);
    EXPECT_EQ(papacy_->ElectPope(), CTQID{}); // nobody at court
    CTQCountry* papalCourt = CPapacy::GetPapalCountry();

    // Four eligible men: the most pious wins.
    Man(papalCourt, 10.0F);
    CCharacter& best = Man(papalCourt, 30.0F);
    Man(papalCourt, 20.0F);
    CCharacter& king = King(1263);
    SetController(king);
    Man(king.GetCountry(), 25.0F);
    EXPECT_EQ(papacy_->ElectPope(), best.GetId());

    // Whoever is barred would win if he were not.
    const auto barred = [&](CTQCountry* court) -> CCharacter& { return Man(court, 1000.0F); };
    Marry(barred(papalCourt));
    barred(papalCourt).SetGender(CCharacter::kFemale);
    barred(papalCourt).SetBirthDate(CDate(0, 0, 1090));
    barred(papalCourt).SetReligion(kReligionOrthodox);
    barred(papalCourt).SetTrait(CCharacter::kTraitExcommunicated, true);
    barred(papalCourt).SetTrait(kTraitHeretic, true);
    barred(papalCourt).SetDeathDate(CDate(0, 0, 1099));
    barred(king.GetCountry()).SetCourtPosition(CCharacter::kSteward);
    CDivision division;
    CCharacter& commander = barred(king.GetCountry());
    commander.SetCommandedUnit(&division);
    EXPECT_EQ(papacy_->ElectPope(), best.GetId());
    commander.ClearCommandedUnit();
}

TEST_F(PapacyTest, AnEducatedChaplainCountsEightTimesHisRawScore)
{
    CCharacter& pope = Man(nullptr);
    const PapalCountry papal(&pope);
    CTQCountry* court = CPapacy::GetPapalCountry();
    CCharacter& chaplain = Man(court, 10.0F);
    chaplain.SetCourtPosition(CCharacter::kChaplain);
    chaplain.SetTrait(kTraitDetachedPriest, true);
    CCharacter& courtier = Man(court);
    const struct {
        float courtierPiety;
        CCharacter* elected;
    } cases[] = {
        {10.0F, &chaplain}, // equal raw scores
        {79.0F, &chaplain}, // 10 x 0.8 x 10 = 80
        {81.0F, &courtier},
    };
    for (const auto& c : cases) {
        courtier.AddScore(CSimpleScore(0.0F, 0.0F, c.courtierPiety - courtier.GetScore().GetPiety()));
        EXPECT_EQ(papacy_->ElectPope(), c.elected->GetId()) << c.courtierPiety;
    }

    // Intrigue counts five times, diplomacy twice.
    courtier.AddScore(CSimpleScore(0.0F, 0.0F, 60.0F - courtier.GetScore().GetPiety()));
    courtier.SetBaseAttributes(CAttributeTuple(0.0F, 2.0F, 0.0F, 0.0F, 0.0F, 0.0F)); // diplomacy 2: 64
    EXPECT_EQ(papacy_->ElectPope(), chaplain.GetId());
    courtier.SetBaseAttributes(CAttributeTuple(0.0F, 2.0F, 4.0F, 0.0F, 0.0F, 0.0F)); // intrigue 4: 84
    EXPECT_EQ(papacy_->ElectPope(), courtier.GetId());
}

TEST_F(PapacyTest, PopeHeirsNameChurchmenTwiceMarriedCourtiersButNeverThePope)
{
    CCharacter& pope = King(1323, 5000.0F, CTQCountry::kEcclesiastical);
    pope.SetCourtPosition(CCharacter::kChaplain);
    CTQCountry* papalCourt = pope.GetCountry();
    // A bishop who is a chaplain too: 1,000 x 0.8, listed twice. A chaplain at a lay
    // court: 2,000 x 0.8.
    CCharacter& bishop = King(1264, 1000.0F, CTQCountry::kEcclesiastical);
    bishop.SetCourtPosition(CCharacter::kChaplain);
    CCharacter& chaplain = Man(Country(1265), 2000.0F);
    chaplain.SetCourtPosition(CCharacter::kChaplain);
    CCharacter& married = Man(papalCourt, 500.0F);
    Marry(married);
    CCharacter& plain = Man(papalCourt, 100.0F);
    // Barred, however pious.
    CCharacter& excommunicated = Man(papalCourt, 2500.0F);
    excommunicated.SetTrait(CCharacter::kTraitExcommunicated, true);
    CCharacter& orthodox = Man(Country(1266), 3000.0F);
    orthodox.SetCourtPosition(CCharacter::kChaplain);
    orthodox.SetReligion(kReligionOrthodox);
    King(1267, 3000.0F, CTQCountry::kEcclesiastical).SetGender(CCharacter::kFemale);

    EXPECT_EQ(Heirs(*papacy_), (std::vector<CCharacter*>{&chaplain, &bishop, &bishop}));
    // Of the papal court only the plain courtier may be elected: the married one is
    // no candidate.
    EXPECT_EQ(papacy_->ElectPope(), plain.GetId());

    bishop.SetDeathDate(CDate(0, 0, 1099));
    chaplain.SetDeathDate(CDate(0, 0, 1099));
    EXPECT_EQ(Heirs(*papacy_), (std::vector<CCharacter*>{&married, &plain}));
    excommunicated.SetTrait(CCharacter::kTraitExcommunicated, false);
    EXPECT_EQ(Heirs(*papacy_), (std::vector<CCharacter*>{&excommunicated, &married, &plain}));
}

TEST_F(PapacyTest, PopeHeirsFollowTheChurchmenMadeAndDeadSinceTheWalkOfTheLiving)
{
    King(1323, 5000.0F, CTQCountry::kEcclesiastical);
    CCharacter& early = King(1264, 1000.0F, CTQCountry::kEcclesiastical);
    CCharacter& doomed = Man(Country(1265), 2000.0F);
    doomed.SetCourtPosition(CCharacter::kChaplain);
    CCharacter& longDead = Man(Country(1266), 4000.0F);
    longDead.SetCourtPosition(CCharacter::kChaplain);
    longDead.SetDeathDate(CDate(0, 0, 1099));
    // The day's walk of the living keeps those it finds alive.
    server_->GetCharacters().VisitKept([](CCharacter* character, auto) { return character->IsAlive(); });

    // A chaplain made after the walk is asked, one who died after it is not.
    CCharacter& late = Man(Country(1267), 1500.0F);
    late.SetCourtPosition(CCharacter::kChaplain);
    doomed.SetDeathDate(CDate(0, 0, 1100));
    EXPECT_EQ(Heirs(*papacy_), (std::vector<CCharacter*>{&late, &early}));
}

TEST_F(PapacyTest, TheControllersSonsFollowThePopeOnlyWithAClericalEducation)
{
    const PapalCountry papal(&Man(nullptr));
    CCharacter& king = King(1263);
    SetController(king);
    CTQCountry* court = king.GetCountry();
    CCharacter& unschooled = Man(court, 300.0F);
    unschooled.SetParentIds(king.GetId(), CTQID{});
    CCharacter& schooled = Man(court, 20.0F);
    schooled.SetParentIds(king.GetId(), CTQID{});
    schooled.SetTrait(kTraitDetachedPriest, true);
    CCharacter& courtier = Man(court, 100.0F);
    Man(court, 900.0F).SetGender(CCharacter::kFemale);
    Man(court, 900.0F).SetDeathDate(CDate(0, 0, 1099));
    EXPECT_EQ(Heirs(*papacy_), (std::vector<CCharacter*>{&schooled, &courtier}));
}

// ---------------------------------------------------------------- the block

TEST_F(PapacyTest, TheBlockKeepsTheControllerWhileHeIsSomebody)
{
    EXPECT_EQ(papacy_->Read(Open("control = { type = 6 id = 5 } } next = 1")), 0);
    EXPECT_EQ(NextKey(), "next");
    EXPECT_EQ(papacy_->GetControllerId(), (CTQID{kCharacterKind, 5}));
    EXPECT_EQ(Written(kw_papacy, papacy_->Write()), "papacy = { } ");

    CCharacter& king = King(1263);
    SetController(king);
    EXPECT_EQ(Written(kw_papacy, papacy_->Write()),
              "papacy = { control = { type = 6 id = " + std::to_string(king.GetId().number) + " } } ");
}

TEST_F(PapacyTest, AnUnknownKeyInTheBlockIsFatal)
{
    const auto read = [this](CScriptReader& reader) { papacy_->Read(reader); };
    EXPECT_EQ(FailureOf("controller = 5 }", read),
              "ERROR : (unknown lhs in scenario file (papacy)) 'controller = 5' Line = 1 file = db\\block.txt");
    EXPECT_EQ(FailureOf("control = { type = 6 number = 5 } }", read),
              "ERROR : (unknown lhs in scenario file (papacy)) 'number = 5' Line = 1 file = db\\block.txt");
    EXPECT_NE(FailureOf("control = 5 }", read).find("'control = 5'"), std::string::npos);
}

} // namespace
