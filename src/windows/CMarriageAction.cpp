/** @file CMarriageAction.cpp Offering a marriage: the two steps of picks, the panel and the request. */
#include "windows/CMarriageAction.h"

#include "core/CRef.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "windows/ActionPanel.h"
#include "windows/ActionPortrait.h"
#include "windows/CActionWindow.h"
#include "windows/CandidateRows.h"
#include "windows/CTQPlayer.h"

#include <algorithm>
#include <string>

namespace {

// Leads the player through two picks and sends the marriage offer. The flag choosingOwn_ tells
// which step is on, and with it which country's people fill the list, which pick a click sets and
// what is drawn. RebuildCandidates starts the sequence, HandleInput moves it on to the second
// step, and CanPerform and Perform then read both picks. The picks are held as ids and looked up
// at each use, so every reader must be ready for null.
constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";

/// CanMarry is not symmetric in every detail: a match must hold both ways.
bool CanWed(CCharacter& a, CCharacter& b)
{
    return CCharacter::CanMarry(a, b) && CCharacter::CanMarry(b, a);
}

} // namespace

CMarriageAction::CMarriageAction(const char* name, const char* iconFile, const char* plateFile)
    : CAction(name, iconFile, plateFile),
      firstStep_(std::make_unique<CSprite>(kFirstStepBackground)),
      secondStep_(std::make_unique<CSprite>(kSecondStepBackground))
{
}

CMarriageAction::~CMarriageAction() = default;

CCharacter* CMarriageAction::GetOwnCharacter() const
{
    return CRef<CCharacter>(own_).Get();
}

CCharacter* CMarriageAction::GetPartner() const
{
    return CRef<CCharacter>(partner_).Get();
}

// Gathers people without looking at whether they live; RebuildList and IsAvailable each skip the
// dead on the side being chosen from.
std::vector<CCharacter*> CMarriageAction::SideOf(CTQCountry* country)
{
    std::vector<CCharacter*> side;
    if (country == nullptr) {
        return side;
    }
    CCharacter* ruler = country->GetRuler();
    if (ruler != nullptr) {
        side.push_back(ruler);
    }
    for (CCharacter* courtier : country->GetCourtiers()) {
        // A ruler kept at his own court is one candidate, not two.
        if (courtier != ruler) {
            side.push_back(courtier);
        }
    }
    return side;
}

std::vector<CCharacter*> CMarriageAction::ChoosingSide() const
{
    // When the player views his own country both sides are the same people, and only the filter in
    // RebuildList tells the two steps apart.
    return SideOf(choosingOwn_ ? GetActionSides().local : GetActionSides().viewed);
}

std::vector<CCharacter*> CMarriageAction::OtherSide() const
{
    return SideOf(choosingOwn_ ? GetActionSides().viewed : GetActionSides().local);
}

void CMarriageAction::RebuildCandidates()
{
    // The step and the picks are reset before the list is built, because RebuildList reads the
    // step for the side, the height and the filter, and the own pick for the matches.
    choosingOwn_ = true;
    ownPortrait_.reset();
    partnerPortrait_.reset();
    own_ = CTQID{};
    partner_ = CTQID{};
    RebuildList();
}

void CMarriageAction::OnDeselect()
{
    choosingOwn_ = false;
}

void CMarriageAction::RebuildList()
{
    constexpr std::int32_t kWidth = 200;
    // The heights go with the places used in Draw, so that both lists end on the same line: 392 +
    // 188 and 424 + 156 are both 580.
    candidates_ = std::make_unique<CNewListBox>(kWidth, choosingOwn_ ? 188 : 156, 0, 0);
    const std::vector<CCharacter*> other = OtherSide();
    const CCharacter* ruler = GetActionSides().ourRuler;
    CCharacter* own = GetOwnCharacter();
    for (CCharacter* candidate : ChoosingSide()) {
        if (!candidate->IsAlive()) {
            continue;
        }
        bool fits = false;
        // Without a ruler there is no dynasty to compare with, and the first list stays empty. A
        // relative is also left out when nobody on the other side makes a match.
        if (choosingOwn_) {
            // The first step offers the family alone.
            fits = ruler != nullptr && candidate->GetDynastyId() == ruler->GetDynastyId() &&
                   std::any_of(other.begin(), other.end(), [candidate](CCharacter* partner) {
                       return CanWed(*partner, *candidate);
                   });
        } else {
            // The second step does not ask for the dynasty. If the own pick can no longer be
            // found, nobody fits and the list is empty.
            fits = own != nullptr && CanWed(*own, *candidate);
        }
        if (fits) {
            candidates_->AddEntry(new CCharacterListBoxEntry(candidate));
        }
    }
}

void CMarriageAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    CSprite& background = choosingOwn_ ? *firstStep_ : *secondStep_;
    background.SetSurface(surface);
    background.SetPosition(x, y + 328);
    background.Draw(0);
    if (candidates_ == nullptr) {
        return;
    }
    // The list, the portraits and the texts keep their places on the screen.
    DrawListAt(candidates_.get(), 16, choosingOwn_ ? 392 : 424, surface);
    if (choosingOwn_) {
        if (CFont* font = CFontDB::GetFont(GetFontDatabase(), kFont)) {
            font->DrawText(LookupText("MARRY_SEL"), 16, 368, surface, CVideo::MakeColor(255, 255, 255), nullptr);
        }
    } else {
        const CCharacter* own = GetOwnCharacter();
        const CCharacter* partner = GetPartner();
        for (const auto& [who, portrait] :
             {std::pair{own, ownPortrait_.get()}, std::pair{partner, partnerPortrait_.get()}}) {
            // A portrait box can outlast its character, so the character is looked up as well and
            // the portrait of one who is gone is not drawn.
            if (who != nullptr && portrait != nullptr) {
                portrait->SetSurface(surface);
                portrait->Draw(0);
            }
        }
        const std::string ownName = own != nullptr ? own->GetNameWithDynasty() : std::string();
        // The text with both names needs both picks; otherwise the one with the own name alone is
        // used, and that name is empty if the own character is gone.
        const std::string text =
            partner != nullptr && own != nullptr
                ? FormatText(LookupText("MARRY_ALL"), ownName.c_str(), partner->GetNameWithDynasty().c_str())
                : FormatText(LookupText("MARRY_ONE"), ownName.c_str());
        DrawActionText(text.c_str(), 72, 368, 152, 126, CVideo::MakeColor(255, 255, 255), false, surface);
    }
    DrawActionParchment(y + 554, y + 620);
}

int CMarriageAction::HandleInput(CTQEvent* event)
{
    // The list must handle the event before it is asked for the clicked row. Its answer is kept in
    // a variable because the first pick replaces the list further down.
    const int taken = candidates_ != nullptr ? candidates_->HandleEvent(event) : 0;
    const CCharacter* picked = ClickedCharacter(candidates_.get());
    if (picked != nullptr && choosingOwn_) {
        own_ = picked->GetId();
        ownPortrait_ = MakeActionPortrait(own_, 16, 368);
        // The step changes before the rebuild, so the new list already holds partners for the
        // character just stored in own_.
        choosingOwn_ = false;
        RebuildList();
    } else if (picked != nullptr && picked->GetId() != partner_) {
        // Reached only for a partner other than the present one, so a second click on the same row
        // does not build the portrait again.
        partner_ = picked->GetId();
        partnerPortrait_ = MakeActionPortrait(partner_, 24, 376);
    }
    return taken != 0 ? taken : CAction::HandleInput(event);
}

bool CMarriageAction::CanPerform()
{
    CCharacter* own = GetOwnCharacter();
    CCharacter* partner = GetPartner();
    CTQCountry* local = GetActionSides().local;
    if (own == nullptr || partner == nullptr || local == nullptr) {
        return false;
    }
    return !local->HasRequestWith(partner->GetCountry()) && CCharacter::CanMarry(*own, *partner);
}

bool CMarriageAction::IsAvailable()
{
    // The answer does not depend on the step: CanWed asks both ways, so swapping the two sides
    // tests the same pairs.
    const std::vector<CCharacter*> other = OtherSide();
    for (CCharacter* candidate : ChoosingSide()) {
        if (!candidate->IsAlive()) {
            continue;
        }
        for (CCharacter* partner : other) {
            if (partner->IsAlive() && CanWed(*candidate, *partner)) {
                return true;
            }
        }
    }
    return false;
}

void CMarriageAction::Perform()
{
    // Both picks are looked up again here, so no offer goes out for a character who has gone since
    // CanPerform was asked.
    const CCharacter* own = GetOwnCharacter();
    const CCharacter* partner = GetPartner();
    const CTQCountry* viewed = GetActionSides().viewed;
    if (own != nullptr && partner != nullptr && viewed != nullptr) {
        GetActionSides().local->RequestOfferMarrige(*viewed, *own, *partner);
    }
}

const char* CMarriageAction::GetCostText(std::int32_t x, std::int32_t y)
{
    CCharacter* character = CharacterAt(candidates_.get(), x, y);
    return character != nullptr ? Keep(character->GetTooltipText()) : nullptr;
}

const char* CMarriageAction::GetTooltip(std::int32_t, std::int32_t)
{
    if (!IsAvailable()) {
        return LookupText("MARRY_NO_POSSIBLE");
    }
    return LookupText(GetActionSides().viewed == GetActionSides().local ? "MARRY_INTERNAL" : "MARRY_EXTERNAL");
}
