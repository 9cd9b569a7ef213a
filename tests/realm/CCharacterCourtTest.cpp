/** @file CCharacterCourtTest.cpp The council offices: the appointment's requests and handler, fitness and skill. */
#include "realm/CCharacter.h"

#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "support/LifeWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes an appointment in its two steps. ChangeCourtPosition only queues requests, which
// TakeRequests reads and removes; Apply then plays the server's part and hands the character the
// event that changes his position and the court's council. A test can thus look at the state
// between asking and taking office.
class CharacterCourtTest : public LifeWorld {
protected:
    /// The queued requests as (character, position), in order; the scheduler is emptied.
    static std::vector<std::pair<CTQID, std::int32_t>> TakeRequests()
    {
        std::vector<std::pair<CTQID, std::int32_t>> requests;
        for (const CTQEvent* event : Queued()) {
            // Requests go to the character server and not to the person concerned, whose id
            // travels in the data.
            EXPECT_EQ(event->GetType(), CTQEVT_CHANGE_COURT_POS);
            EXPECT_EQ(event->GetReceiver(), (CTQID{2, 10}));
            const CTQChangeCourtPosEvent request(*event);
            requests.emplace_back(request.Get(CTQChangeCourtPosEventData::character),
                                  request.Get(CTQChangeCourtPosEventData::position));
        }
        // Emptied so that the next call returns only what was asked since; the pairs have been
        // copied out by then.
        GetScheduler()->Clear();
        return requests;
    }

    /// The event the character server makes of a request, handled by the character,
    /// who lets it go on (result 0) whether he takes the position or not.
    static void Apply(CCharacter& character, std::int32_t position)
    {
        CTQChangeCourtPosEvent event;
        event.SetType(CTQEVT_CHANGE_COURT_POS);
        event.SetReceiver(character.GetId());
        event.Set(CTQChangeCourtPosEventData::character, character.GetId());
        event.Set(CTQChangeCourtPosEventData::position, position);
        // The result is 0 for a refusal too, so tests have to read the position or the council
        // seat to learn whether he took it.
        EXPECT_EQ(character.HandleEvent(&event), 0) << position;
    }
};

TEST_F(CharacterCourtTest, TheHolderOfAnOfficeIsAskedToStepDownBeforeTheNewOneIsAppointed)
{
    CTQCountry* court = Ruler(1)->GetCountry();
    CCharacter* a = Person(court);
    CCharacter* b = Person(court);
    // Seated through the handler, which leaves the step-down request to the ChangeCourtPosition
    // call below.
    Apply(*b, CCharacter::kMarshal);
    ASSERT_EQ(court->GetCouncillor(CCharacter::kMarshal), b);

    a->ChangeCourtPosition(CCharacter::kMarshal);
    const auto requests = TakeRequests();
    // Position 1 is a courtier's and 4 the marshal's. The order matters, as an office has one
    // seat: b leaves it first, then a takes it.
    ASSERT_EQ(requests, (std::vector<std::pair<CTQID, std::int32_t>>{{b->GetId(), 1}, {a->GetId(), 4}}));
    Apply(*b, 1);
    Apply(*a, 4);
    EXPECT_EQ(b->GetCourtPosition(), CCharacter::kCourtier);
    EXPECT_EQ(a->GetCourtPosition(), CCharacter::kMarshal);
    EXPECT_EQ(court->GetCouncillor(CCharacter::kMarshal), a);

    // A courtier's place asks nothing of anyone else.
    b->ChangeCourtPosition(CCharacter::kCourtier);
    EXPECT_EQ(TakeRequests(), (std::vector<std::pair<CTQID, std::int32_t>>{{b->GetId(), 1}}));

    // Moving from one office to another empties the first seat.
    Apply(*a, CCharacter::kSteward);
    // The character's position and the council's seat are kept in step, so he must not be found in
    // two offices after the move.
    EXPECT_EQ(court->GetCouncillor(CCharacter::kMarshal), nullptr);
    EXPECT_EQ(court->GetCouncillor(CCharacter::kSteward), a);
}

TEST_F(CharacterCourtTest, TheHandlerIgnoresARulerTheDeadAndAPositionOutsideTheCourt)
{
    CCharacter* ruler = Ruler(1);
    CTQCountry* court = ruler->GetCountry();
    CCharacter* dead = Person(court);
    dead->SetDeathDate(CDate(0, 0, 1099));
    CCharacter* courtier = Person(court);

    // Neither the ruler nor the dead man may take the seat, so one look at the empty seat
    // afterwards answers for both.
    Apply(*ruler, CCharacter::kChancellor);
    Apply(*dead, CCharacter::kChancellor);
    EXPECT_EQ(court->GetCouncillor(CCharacter::kChancellor), nullptr);
    EXPECT_EQ(dead->GetCourtPosition(), CCharacter::kCourtier);
    // The nearest numbers on either side of the valid positions 0 to 6.
    for (const std::int32_t outside : {-1, 7}) {
        Apply(*courtier, outside);
        EXPECT_EQ(courtier->GetCourtPosition(), CCharacter::kCourtier) << outside;
    }
    // Leaving the court is a position like the others and is accepted, unlike the numbers just
    // tried.
    Apply(*courtier, CCharacter::kNotAtCourt);
    EXPECT_EQ(courtier->GetCourtPosition(), CCharacter::kNotAtCourt);
}

TEST_F(CharacterCourtTest, FitnessAndSkillByOfficeAgeSexTitlesAndFaith)
{
    CCharacter* ruler = Ruler(1);
    CTQCountry* court = ruler->GetCountry();
    const auto man = [&](int age) {
        CCharacter* c = Person(court);
        SetAge(*c, age);
        // The first four attributes differ, so each office shows which one it reads: position 2
        // the second (3), 3 the fourth (1), 4 the first (4) and 5 the third (2).
        c->SetBaseAttributes(CAttributeTuple(4.0F, 3.0F, 2.0F, 1.0F, 5.0F, 5.0F));
        return c;
    };
    CCharacter* adult = man(16);
    // One year below the man of 16, which sets the limit: at 15 he is fit for nothing, not even a
    // courtier's place.
    CCharacter* boy = man(15);
    CCharacter* woman = man(30);
    woman->SetGender(CCharacter::kFemale);
    CCharacter* titled = man(30);
    // A title shuts him out of the offices and of leaving the court; only position 1, the
    // courtier's, remains.
    GiveTitle(*titled);
    CCharacter* priest = man(30);
    priest->GainTrait(49); // "detached_priest": a clerical education
    priest->AddScore(CSimpleScore(0.0F, 0.0F, 100.0F));

    const struct {
        const char* who;
        CCharacter* character;
        std::vector<float> skills; ///< positions 0..6; -1 unfit
    } cases[] = {
        {"a man of 16", adult, {0.0F, 0.0F, 3.0F, 1.0F, 4.0F, 2.0F, -1.0F}},
        {"a boy of 15", boy, {-1.0F, -1.0F, -1.0F, -1.0F, -1.0F, -1.0F, -1.0F}},
        {"a woman", woman, {0.0F, 0.0F, 3.0F, 1.0F, -1.0F, 2.0F, -1.0F}},
        {"a titled man", titled, {-1.0F, 0.0F, -1.0F, -1.0F, -1.0F, -1.0F, -1.0F}},
        // 100 piety is a chaplain's skill 5.
        {"a priest", priest, {0.0F, 0.0F, 3.0F, 1.0F, 4.0F, 2.0F, 5.0F}},
    };
    for (const auto& c : cases) {
        for (std::int32_t position = 0; position <= CCharacter::kChaplain; ++position) {
            // One number holds both answers: -1 means unfit, while 0 is a fit person in a position
            // that asks for no skill.
            const float skill = c.skills[static_cast<std::size_t>(position)];
            EXPECT_EQ(c.character->IsFitForCourtPosition(position), skill >= 0.0F) << c.who << ", " << position;
            EXPECT_FLOAT_EQ(c.character->GetCourtPositionSkill(position), skill) << c.who << ", " << position;
        }
        // All five offices asked at once answer as each asked alone.
        const std::array<float, CCharacter::kOfficeCount> offices = c.character->GetOfficeSkills();
        for (std::size_t office = 0; office < offices.size(); ++office) {
            // Offices are counted from 0 and positions from 2, since the first two positions are
            // no offices: office 0 is position 2 and office 4 the chaplain.
            EXPECT_FLOAT_EQ(offices[office], c.skills[office + 2]) << c.who << ", office " << office;
        }
    }

    // The church's office asks the ruler's faith.
    ruler->SetReligion(2);
    // The priest himself has not changed; only his ruler's religion has, and that alone costs him
    // the office. GetOfficeSkills must agree, with -1 for the chaplain.
    EXPECT_FALSE(priest->IsFitForCourtPosition(CCharacter::kChaplain));
    EXPECT_FLOAT_EQ(priest->GetOfficeSkills()[4], -1.0F);
}

} // namespace
