/** @file CCharacterCourt.cpp The council offices: appointment, fitness and skill. */
#include "realm/CCharacter.h"

#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"

namespace {

/// The chaplain's skill is his piety in twentieths.
constexpr float kChaplainPietyPerSkill = 20.0F;

// Relies on the council positions being numbered without a gap from chancellor to chaplain.
bool IsCouncilSeat(std::int32_t position)
{
    return position >= CCharacter::kChancellor && position <= CCharacter::kChaplain;
}

} // namespace

// Only queues events; courtPosition_ changes when OnChangeCourtPosition handles them. Stepping a
// holder down calls this again with kCourtier, which skips the search, so it goes no deeper than
// one level.
void CCharacter::ChangeCourtPosition(std::int32_t position)
{
    // The holder steps down first: the seat takes whoever the last event names.
    if (position != kCourtier) {
        if (CTQCountry* country = GetCountry()) {
            // The walk goes over a separate list, not the country's own. Someone who already holds
            // the seat is stepped down and then appointed again.
            const CList<CCharacter*> courtiers(country->GetCourtiers());
            for (CCharacter* courtier : courtiers) {
                if (courtier->courtPosition_ == position) {
                    courtier->ChangeCourtPosition(kCourtier);
                }
            }
        }
    }
    auto* change = new CTQChangeCourtPosEvent;
    change->SetType(CTQEVT_CHANGE_COURT_POS);
    change->SetReceiver(kCharacterServerId);
    change->Set(CTQChangeCourtPosEventData::character, GetId());
    change->Set(CTQChangeCourtPosEventData::position, position);
    QueueEventOnServer(change);
}

int CCharacter::OnChangeCourtPosition(std::int32_t position)
{
    // The position comes from another machine perhaps: only 0..6 name one.
    if (position < kNotAtCourt || position > kChaplain) {
        return 0;
    }
    CTQCountry* country = GetCountry();
    // A ruler and a dead man keep the position they have.
    if ((country != nullptr && country->GetRuler() == this) || !IsAlive()) {
        return 0;
    }
    // Takes no argument, so it must run while courtPosition_ still names the old place.
    LeaveCourtPosition();
    courtPosition_ = position;
    if (country != nullptr && IsCouncilSeat(position)) {
        country->SetCouncillor(position, this);
    }
    return 0;
}

// A title holder is fit only to be a courtier, and a minor for no position at all, not even that.
bool CCharacter::IsFitForCourtPosition(std::int32_t position) const
{
    if (!titles_.IsEmpty() && position != kCourtier) {
        return false;
    }
    if (GetAge() < kAdultAge) {
        return false;
    }
    return MeetsOfficeNeed(position);
}

// Holds only what differs between offices; titles and age are the callers' to check.
bool CCharacter::MeetsOfficeNeed(std::int32_t position) const
{
    switch (position) {
    case kMarshal:
        return gender_ == kMale;
    case kChaplain:
        return CanBeBishop();
    default:
        return true;
    }
}

float CCharacter::GetOfficeSkill(std::int32_t position) const
{
    switch (position) {
    case kChancellor:
        return attributes_.GetDiplomacy();
    case kSteward:
        return attributes_.GetStewardship();
    case kMarshal:
        return attributes_.GetMartial();
    case kSpymaster:
        return attributes_.GetIntrigue();
    case kChaplain:
        // Piety of 150 gives a skill of 7.5.
        return score_.GetPiety() / kChaplainPietyPerSkill;
    default:
        return 0.0F;
    }
}

float CCharacter::GetCourtPositionSkill(std::int32_t position) const
{
    // -1 marks the unfit, apart from the 0 of a fit person in a position without a skill, such as
    // courtier.
    return IsFitForCourtPosition(position) ? GetOfficeSkill(position) : -1.0F;
}

// Gives what GetCourtPositionSkill would for each office, but tests titles and age once for all. A
// change to the rules in IsFitForCourtPosition must be made here too.
std::array<float, CCharacter::kOfficeCount> CCharacter::GetOfficeSkills() const
{
    std::array<float, kOfficeCount> skills = {};
    skills.fill(-1.0F);
    if (!titles_.IsEmpty() || GetAge() < kAdultAge) {
        return skills;
    }
    for (std::size_t office = 0; office < kOfficeCount; ++office) {
        // Index 0 is the chancellor, and the others follow in the order of the positions.
        const std::int32_t position = kChancellor + static_cast<std::int32_t>(office);
        if (MeetsOfficeNeed(position)) {
            skills[office] = GetOfficeSkill(position);
        }
    }
    return skills;
}
