/** @file CAssassinAction.cpp Sending an assassin. */
#include "windows/CAssassinAction.h"

#include "core/CSimpleScore.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CNewListBox.h"
#include "windows/ActionPanel.h"
#include "windows/CActionWindow.h"
#include "windows/CTQPlayer.h"

#include <string>

namespace {

// Offers the people of the viewed country as victims and posts the order to kill the one clicked.
// RebuildCandidates fills the list, and the clicked row is the only record of the choice: Draw,
// CanPerform and Perform each read it again through GetSelected. The cost and drop-down texts
// instead follow the row under the cursor, found by CandidateAt.
constexpr std::int32_t kListWidth = 200;
constexpr std::int32_t kListHeight = 180;
constexpr std::int32_t kSentenceWidth = 200;
constexpr std::int32_t kSentenceHeight = 108;
/// Room for a score's three terms with their names.
constexpr std::size_t kScoreTextSize = 256;

std::string ScoreText(const CSimpleScore& score)
{
    // The text is formatted in a local buffer and returned as a std::string, so the copy outlives
    // the buffer.
    char text[kScoreTextSize];
    score.Format(text, sizeof text);
    return text;
}

} // namespace

CAssassinAction::CAssassinAction(const char* name) : CAction(name, kIconFile, kPlateFile) {}

CAssassinAction::~CAssassinAction() = default;

void CAssassinAction::RebuildCandidates()
{
    // A new list replaces the old one together with its clicked row, so no earlier choice carries
    // over. It is made before the country is checked, which leaves an empty list when no country
    // is viewed.
    candidates_ = std::make_unique<CNewListBox>(kListWidth, kListHeight, 0, 0);
    const ActionSides sides = GetActionSides();
    if (sides.viewed == nullptr) {
        return;
    }
    for (CCharacter* courtier : sides.viewed->GetCourtiers()) {
        candidates_->AddEntry(new CCharacterListBoxEntry(courtier));
    }
    // A foreign ruler is added after his courtiers; for our own country this step adds no one.
    if (sides.viewed != sides.local && sides.viewedRuler != nullptr) {
        candidates_->AddEntry(new CCharacterListBoxEntry(sides.viewedRuler));
    }
}

void CAssassinAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    // The parchment goes down before the sentence written on it at y + 540. The list above covers
    // y + 328 to y + 508, ending 20 pixels short of the strip.
    DrawActionParchment(y + 528, y + 610);
    if (candidates_ != nullptr) {
        candidates_->SetSurface(surface);
        candidates_->SetPosition(x, y + 328);
        candidates_->Draw(0);
    }
    if (const CCharacter* victim = GetSelected()) {
        const std::string sentence = FormatText(LookupText("IW_ASSAS"), victim->GetFullName().c_str());
        if (!sentence.empty()) {
            DrawActionText(sentence.c_str(), x + 10, y + 540, kSentenceWidth, kSentenceHeight, CVideo::MakeColor(0, 0, 0),
                           true, surface);
        }
    }
}

int CAssassinAction::HandleInput(CTQEvent* event)
{
    // The list gets the event first, and the base handles it only when the list returns 0.
    const int taken = candidates_ != nullptr ? candidates_->HandleEvent(event) : 0;
    return taken != 0 ? taken : CAction::HandleInput(event);
}

bool CAssassinAction::CanPerform()
{
    CCharacter* victim = GetSelected();
    const ActionSides sides = GetActionSides();
    // The local country decides whether this victim is allowed; without a clicked row or a local
    // country the answer is no.
    return victim != nullptr && sides.local != nullptr && sides.local->CanAssassinate(*victim);
}

bool CAssassinAction::IsAvailable()
{
    // The action is offered whatever the candidates are; CanPerform holds the conditions that
    // depend on the victim.
    return true;
}

void CAssassinAction::Perform()
{
    const CCharacter* victim = GetSelected();
    const ActionSides sides = GetActionSides();
    if (victim != nullptr && sides.local != nullptr) {
        sides.local->PostAssassinateEvent(*victim);
    }
}

const char* CAssassinAction::GetCostText(std::int32_t x, std::int32_t y)
{
    const CCharacter* candidate = CandidateAt(x, y);
    if (candidate == nullptr) {
        return nullptr;
    }
    // Both variants of the cost are shown, the one for false first. The temporary strings last
    // until the whole call ends, so their c_str() pointers are still valid while FormatText reads
    // them.
    return Keep(FormatText(LookupText("ASS_COST"), candidate->GetName(),
                           ScoreText(candidate->GetAssassinationCost(false)).c_str(),
                           ScoreText(candidate->GetAssassinationCost(true)).c_str()));
}

const char* CAssassinAction::GetDropDownText(std::int32_t x, std::int32_t y)
{
    CCharacter* candidate = CandidateAt(x, y);
    return candidate != nullptr ? Keep(candidate->GetTooltipText()) : nullptr;
}

const char* CAssassinAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText("ASSASSINATE_EXPLAIN");
}

CCharacter* CAssassinAction::GetSelected() const
{
    // The cast relies on RebuildCandidates putting nothing but CCharacterListBoxEntry rows into
    // the list. Before its first call there is no list, and so no victim.
    const auto* row = candidates_ != nullptr ? static_cast<CCharacterListBoxEntry*>(candidates_->GetClickedEntry())
                                              : nullptr;
    return row != nullptr ? row->GetCharacter() : nullptr;
}

CCharacter* CAssassinAction::CandidateAt(std::int32_t x, std::int32_t y) const
{
    const auto* row = static_cast<CCharacterListBoxEntry*>(FindEntryAt(candidates_.get(), x, y));
    return row != nullptr ? row->GetCharacter() : nullptr;
}
