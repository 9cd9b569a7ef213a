/** @file CRevokeExcommunicationAction.cpp Lifting an excommunication: the cast-out candidates and the request. */
#include "windows/CRevokeExcommunicationAction.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CCharacter.h"

#include <string>

namespace {

// Lifts the excommunication of a character chosen in a candidate panel. The panel holds the
// selection, and this flag makes it look for characters already cast out, both when the list is
// filled and when IsAvailable asks whether there is a candidate. The drawing, checking and
// performing methods read the panel's current selection and allow for there being none.
constexpr bool kCastOut = true;

} // namespace

void CRevokeExcommunicationAction::RebuildCandidates()
{
    panel_.Rebuild(kCastOut);
}

void CRevokeExcommunicationAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    const CCharacter* character = panel_.GetSelected();
    panel_.Draw(x, y, surface,
                character != nullptr
                    ? FormatText(LookupText("IW_REVOKE_EXCOMMUNICATION_CHARACTER"), character->GetFullName().c_str())
                    : std::string());
}

int CRevokeExcommunicationAction::HandleInput(CTQEvent* event)
{
    return panel_.HandleInput(event);
}

bool CRevokeExcommunicationAction::CanPerform()
{
    const CCharacter* character = panel_.GetSelected();
    // Needs a pope, a selection and the trait still on the character, who may have lost it since
    // the list was built.
    return ExcommunicationPanel::GetPope() != nullptr && character != nullptr &&
           character->HasTrait(CCharacter::kTraitExcommunicated);
}

bool CRevokeExcommunicationAction::IsAvailable()
{
    return ExcommunicationPanel::HasCandidate(kCastOut);
}

void CRevokeExcommunicationAction::Perform()
{
    if (CCharacter* character = panel_.GetSelected()) {
        character->RevokeExcommunication();
    }
}

const char* CRevokeExcommunicationAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText(IsAvailable() ? "REVOKE_EXC_IRO_0" : "REVOKE_EXC_IRO_1");
}
