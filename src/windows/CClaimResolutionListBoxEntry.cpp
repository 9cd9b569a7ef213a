/** @file CClaimResolutionListBoxEntry.cpp A claim's row of the sue-for-peace page: its marker, its sentence and its picture. */
#include "windows/CClaimResolutionListBoxEntry.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CSprite.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "widgets/CClaimIcon.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

#include <string>

namespace {

// Shows one claim as a row with a marker, an icon and a sentence, and steps its resolution when
// asked. The row stores only the claim's id and looks the claim up each time, so a claim that no
// longer exists gives an empty sentence and draws nothing. The resolution picks both the marker
// and the sentence, whose wording also depends on whether the title's holder belongs to the local
// player's country.
constexpr std::int32_t kTextWidth = 148;
constexpr std::int32_t kTextHeight = 50;

/// What the offer does with the claim, told from the local player's side.
std::string Sentence(const CClaim& claim, CClaimResolutionListBoxEntry::Resolution resolution)
{
    const CTitle* title = claim.GetTitle();
    // Title, holder and claimant may each be missing; their names then become empty strings and
    // the sentence is still formed.
    const CCharacter* holder = title != nullptr ? title->GetHolder() : nullptr;
    const CCharacter* claimant = claim.GetClaimant();
    // Each full name lives in the title module's buffer only until the next: kept at once.
    const std::string heldByName = title != nullptr && holder != nullptr ? title->GetFullName(*holder) : "";
    const std::string claimedName = title != nullptr && claimant != nullptr ? title->GetFullName(*claimant) : "";
    const std::string claimantName = claimant != nullptr ? claimant->GetFullName() : std::string();
    const char* holderName = holder != nullptr ? holder->GetName() : "";
    const CTQCountry* local = GetActionSides().local;
    // Compares the holder's country, not the holder, so a title held by any character of the local
    // country counts as ours.
    const bool ours = holder != nullptr && local != nullptr && holder->GetCountry() == local;
    using Row = CClaimResolutionListBoxEntry;
    switch (resolution) {
    case Row::LOSE:
        // Each text takes its own names in its own order, so the arguments must change together
        // with the text.
        return ours ? FormatText(LookupText("IW_PEACE_LOSE_OUR_TITLE"), heldByName.c_str(), claimantName.c_str())
                    : FormatText(LookupText("IW_PEACE_LOSE_THEIR_TITLE"), holderName, heldByName.c_str());
    case Row::DRAW:
        return ours ? FormatText(LookupText("IW_PEACE_DRAW_OUR_TITLE"), holderName, heldByName.c_str())
                    : FormatText(LookupText("IW_PEACE_DRAW_THEIR_TITLE"));
    case Row::WIN:
        break;
    }
    return ours ? FormatText(LookupText("IW_PEACE_WIN_OUR_TITLE"), claimantName.c_str(), holderName, heldByName.c_str())
                : FormatText(LookupText("IW_PEACE_WIN_THEIR_TITLE"), claimantName.c_str(), claimedName.c_str());
}

} // namespace

CClaimResolutionListBoxEntry::CClaimResolutionListBoxEntry(CTQID claim)
    : claim_(claim),
      loseMarker_(std::make_unique<CSprite>("gfx\\interface\\peaceresolution_lose.bmp")),
      drawMarker_(std::make_unique<CSprite>("gfx\\interface\\peaceresolution_draw.bmp")),
      winMarker_(std::make_unique<CSprite>("gfx\\interface\\peaceresolution_win.bmp"))
{
}

CClaimResolutionListBoxEntry::~CClaimResolutionListBoxEntry() = default;

CClaim* CClaimResolutionListBoxEntry::GetClaim() const
{
    return GetClaimById(claim_);
}

// For our ruler's own claim the steps run DRAW, WIN, LOSE and back to DRAW. For another's claim
// WIN goes straight to DRAW, so clicking never reaches LOSE.
void CClaimResolutionListBoxEntry::AdvanceResolution()
{
    switch (resolution_) {
    case DRAW:
        resolution_ = WIN;
        return;
    case LOSE:
        resolution_ = DRAW;
        return;
    case WIN:
        break;
    }
    const CClaim* claim = GetClaim();
    const CCharacter* ourRuler = GetActionSides().ourRuler;
    // A claim that cannot be found counts as our own and takes the full round.
    const bool ownClaim = claim == nullptr || (ourRuler != nullptr && claim->GetClaimantId() == ourRuler->GetId());
    resolution_ = ownClaim ? LOSE : DRAW;
}

std::string CClaimResolutionListBoxEntry::GetSentence() const
{
    const CClaim* claim = GetClaim();
    return claim != nullptr ? Sentence(*claim, resolution_) : std::string();
}

int CClaimResolutionListBoxEntry::Draw(std::int32_t)
{
    const CClaim* claim = GetClaim();
    if (claim == nullptr) {
        return 0;
    }
    // A row that was given no surface draws on the current drawing image.
    CImage* surface = surface_ != nullptr ? surface_ : CVideo::GetDrawingImage();
    CSprite& marker = resolution_ == LOSE ? *loseMarker_ : resolution_ == WIN ? *winMarker_ : *drawMarker_;
    marker.SetSurface(surface);
    marker.SetPosition(x_, y_);
    marker.Draw(0);
    const std::string sentence = GetSentence();
    DrawActionText(sentence.c_str(), x_ + 54, y_ + 4, kTextWidth, kTextHeight, CVideo::MakeColor(255, 255, 255), false,
                   surface);
    CClaimIcon icon(claim_);
    icon.SetSurface(surface);
    icon.SetPosition(x_ + 4, y_ + 4);
    icon.Draw(surface);
    return 0;
}
