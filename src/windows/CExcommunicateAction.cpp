/** @file CExcommunicateAction.cpp Excommunication: the candidates, the pope's price and the request. */
#include "windows/CExcommunicateAction.h"

#include "core/CSimpleScore.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CCharacter.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

#include <string>

namespace {

// The panel holds the candidates and the selection, and this action puts the price, the checks and
// the request around it. The same flag goes to the panel for building the list and for asking
// whether anyone is on offer, so the two answers rest on the same condition.
constexpr bool kNotCastOut = false;

/// The pope pays a character's monthly piety, shown in whole points cut towards zero.
int WholePoints(float value)
{
    // The cast drops the fraction: 12.9 shows as 12 and -0.5 as 0.
    return static_cast<int>(value);
}

} // namespace

void CExcommunicateAction::RebuildCandidates()
{
    panel_.Rebuild(kNotCastOut);
}

void CExcommunicateAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    CCharacter* character = panel_.GetSelected();
    // With nobody selected the panel gets an empty text in place of the price.
    panel_.Draw(x, y, surface,
                character != nullptr
                    ? FormatText(LookupText("IW_EXCOMMUNICATE_CHARACTER"), character->GetFullName().c_str(),
                                 WholePoints(character->GetMonthlyPiety()))
                    : std::string());
}

int CExcommunicateAction::HandleInput(CTQEvent* event)
{
    return panel_.HandleInput(event);
}

bool CExcommunicateAction::CanPerform()
{
    CCharacter* character = panel_.GetSelected();
    // The order matters: the country is asked only once there is a pope and a selected character
    // to pass by reference.
    return ExcommunicationPanel::GetPope() != nullptr && character != nullptr &&
           GetActionSides().local->CanExcommunicate(*character);
}

bool CExcommunicateAction::IsAvailable()
{
    return ExcommunicationPanel::HasCandidate(kNotCastOut);
}

void CExcommunicateAction::Perform()
{
    // Only the selection is looked at here; whether there is a pope and whether the country may
    // ask is settled by CanPerform.
    if (CCharacter* character = panel_.GetSelected()) {
        character->Excommunicate();
    }
}

const char* CExcommunicateAction::GetCostText(std::int32_t x, std::int32_t y)
{
    const CCharacter* pope = ExcommunicationPanel::GetPope();
    // This goes by the character under the pointer, who need not be the selected one whose price
    // Draw shows.
    CCharacter* character = panel_.GetCandidateAt(x, y);
    if (pope == nullptr || character == nullptr) {
        return nullptr;
    }
    // FormatText yields a temporary string; Keep makes the returned pointer outlast this call.
    return Keep(FormatText(LookupText("IW_EXCO_IRO"), character->GetFullName().c_str(),
                           WholePoints(character->GetMonthlyPiety()), WholePoints(pope->GetScore().GetPrestige())));
}

const char* CExcommunicateAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText(IsAvailable() ? "EXC_IRO_0" : "EXC_IRO_1");
}
