/** @file CRegimentBoxEntry.cpp A battle's regiment in an overlap box. */
#include "windows/CRegimentBoxEntry.h"

#include "core/IdRegistries.h"
#include "graphics/CPortrait.h"
#include "military/CDivision.h"
#include "realm/CCharacter.h"
#include "widgets/CharacterWindowOpener.h"

namespace {

/// The two states in which a division stands out of the fight.
constexpr std::int32_t kOutOfFightStates[] = {1, CDivision::kRouted};

// The lookup may find nothing or an object of another type; the cast gives null in both cases, so
// callers need a single check.
CDivision* FindDivision(CTQID id)
{
    return dynamic_cast<CDivision*>(FindDynamicObject(id));
}

bool IsOutOfFight(const CDivision& division)
{
    for (const std::int32_t state : kOutOfFightStates) {
        if (division.GetState() == state) {
            return true;
        }
    }
    return false;
}

} // namespace

CRegimentBoxEntry::CRegimentBoxEntry(CTQID division) : division_(division)
{
    // No later method makes a portrait, so an entry built without one has nothing to draw and
    // answers kBoxEntryNotMine for as long as its division exists.
    if (const CDivision* found = FindDivision(division_)) {
        if (CCharacter* leader = found->GetOwner()) {
            portrait_ = std::make_unique<CPortrait>(*leader);
        }
    }
}

CRegimentBoxEntry::~CRegimentBoxEntry() = default;

int CRegimentBoxEntry::HandleEvent(CTQEvent* event)
{
    // Looked up at each event, since only the id is kept. The check comes before the one for the
    // portrait, so that an entry without a portrait is reported gone too.
    const CDivision* division = FindDivision(division_);
    if (division == nullptr) {
        return kBoxEntryGone;
    }
    if (portrait_ == nullptr) {
        return kBoxEntryNotMine;
    }
    const int answer = portrait_->HandleEvent(event);
    if (portrait_->WasReleased()) {
        if (CCharacter* character = portrait_->GetCharacter()) {
            ShowInCharacterWindow(*character);
        }
    }
    // Cleared at each event, so that a division back in the fight loses its mark; state 1 and
    // kRouted both set the withdrawn part.
    portrait_->SetPart(CPortrait::kBattleWithdrawn, 0);
    portrait_->SetPart(CPortrait::kBattleRouted, 0);
    if (IsOutOfFight(*division)) {
        portrait_->SetPart(CPortrait::kBattleWithdrawn, 1);
    }
    return answer;
}

CSprite* CRegimentBoxEntry::GetDrawable()
{
    return portrait_.get();
}

const char* CRegimentBoxEntry::GetTooltip(CPoint)
{
    const CDivision* division = FindDivision(division_);
    return division != nullptr ? division->GetName() : nullptr;
}

const char* CRegimentBoxEntry::GetDropDownText(CPoint)
{
    const CDivision* division = FindDivision(division_);
    if (division == nullptr) {
        return nullptr;
    }
    // Kept in the member because the returned pointer has to outlive this call; the next call
    // overwrites it.
    text_ = division->DebugDump();
    return text_.c_str();
}
