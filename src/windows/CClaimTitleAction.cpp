/** @file CClaimTitleAction.cpp Claiming a vacant duchy or kingdom. */
#include "windows/CClaimTitleAction.h"

#include "core/CountrySlots.h"
#include "core/ProvinceIds.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "widgets/CMessageHandler.h"
#include "widgets/CNewListBox.h"
#include "windows/ActionPanel.h"
#include "windows/CActionWindow.h"
#include "windows/CTitleEntry.h"
#include "windows/CTQPlayer.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Lets the local ruler claim a vacant duchy or kingdom in which he rules a province.
// RebuildCandidates fills the list with one row for each such title, and GetSelected turns the
// clicked row back into a title by its id. Draw, CanPerform and Perform start from that selection,
// while GetCostText goes by the row under the point. The titles and the sides are looked up anew
// at each use, so both are tested for null before they are read.
constexpr std::int32_t kListWidth = 200;
constexpr std::int32_t kListHeight = 180;
constexpr std::int32_t kSentenceWidth = 200;
constexpr std::int32_t kSentenceHeight = 108;
/// The share of a title's provinces, in percent, that a claim without a claim needs.
constexpr std::int32_t kClaimShare = 66;
/// "WETITLECLAIMED".
constexpr std::int32_t kTitleClaimedMessage = 81;

/// The title of the index when it is vacant.
CTitle* VacantTitle(std::int32_t index)
{
    // Null stands for two cases, an index without a title and a title that has a holder, so
    // callers need a single test.
    CTitle* title = LookupTitle(index);
    return title != nullptr && title->GetHolder() == nullptr ? title : nullptr;
}

/// The provinces of a duchy or kingdom, in id order.
std::vector<CProvince*> ProvincesOf(const CTitle& title)
{
    // The one index is compared with both the duchy and the kingdom of a province, so the same
    // loop serves either tier without asking which one the title is.
    const auto index = static_cast<std::int32_t>(title.GetIndex());
    std::vector<CProvince*> provinces;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = FindProvince(id);
        if (province != nullptr && (province->GetDuchyId() == index || province->GetKingdomId() == index)) {
            provinces.push_back(province);
        }
    }
    return provinces;
}

} // namespace

CClaimTitleAction::CClaimTitleAction(const char* name) : CAction(name, kIconFile, kPlateFile) {}

CClaimTitleAction::~CClaimTitleAction() = default;

void CClaimTitleAction::RebuildCandidates()
{
    // The new list replaces the old one before the ruler is tested: without a ruler the player
    // gets an empty list, not the rows of an earlier state.
    candidates_ = std::make_unique<CNewListBox>(kListWidth, kListHeight, 0, 0);
    const ActionSides sides = GetActionSides();
    if (sides.ourRuler == nullptr) {
        return;
    }
    std::vector<CTitle*> titles;
    // Several provinces share a duchy or kingdom, so a title found before is not added again:
    // three ruled provinces of one vacant duchy give one row. Null, which VacantTitle returns for
    // a held title, is dropped here too.
    const auto collect = [&titles](CTitle* title) {
        if (title != nullptr && std::find(titles.begin(), titles.end(), title) == titles.end()) {
            titles.push_back(title);
        }
    };
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = FindProvince(id);
        if (province != nullptr && province->IsRuledBy(sides.ourRuler)) {
            collect(VacantTitle(province->GetDuchyId()));
            collect(VacantTitle(province->GetKingdomId()));
        }
    }
    for (const CTitle* title : titles) {
        // Titles at index 0 and at kNoneSlot get no row, even when they are vacant.
        if (title->GetIndex() != 0 && title->GetIndex() != static_cast<std::uint32_t>(kNoneSlot)) {
            candidates_->AddEntry(new CTitleEntry(*title, *sides.ourRuler));
        }
    }
}

void CClaimTitleAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    DrawActionParchment(y + 516, y + 610);
    if (candidates_ != nullptr) {
        candidates_->SetSurface(surface);
        candidates_->SetPosition(x, y + 328);
        candidates_->Draw(0);
    }
    const ActionSides sides = GetActionSides();
    const CTitle* title = GetSelected();
    // The sentence needs a selected title and a ruler but does not ask CanPerform, so it also
    // appears for a title that cannot be claimed at the moment.
    if (title != nullptr && sides.ourRuler != nullptr) {
        const std::string titleName = title->GetFullName(*sides.ourRuler);
        const std::string sentence = FormatText(LookupText("IW_CLAIM_TITLE_TO"), sides.ourRuler->GetFullName().c_str(),
                                                titleName.c_str());
        DrawActionText(sentence.c_str(), x + 16, y + 526, kSentenceWidth, kSentenceHeight, CVideo::MakeColor(0, 0, 0),
                       true, surface);
    }
}

int CClaimTitleAction::HandleInput(CTQEvent* event)
{
    // The list is offered the event first; the base action sees it only when the list answers 0.
    const int taken = candidates_ != nullptr ? candidates_->HandleEvent(event) : 0;
    return taken != 0 ? taken : CAction::HandleInput(event);
}

bool CClaimTitleAction::CanPerform()
{
    const CTitle* title = GetSelected();
    const ActionSides sides = GetActionSides();
    // The null tests must stay in front: the last operand dereferences the country, the ruler and
    // the title.
    return title != nullptr && sides.local != nullptr && sides.ourRuler != nullptr
           && sides.local->CanClaimTitle(*sides.ourRuler, *title);
}

bool CClaimTitleAction::IsAvailable()
{
    const ActionSides sides = GetActionSides();
    return sides.viewedRuler != nullptr && CTQCountry::HasUnheldTitleNearby(*sides.viewedRuler);
}

void CClaimTitleAction::Perform()
{
    const CTitle* title = GetSelected();
    const ActionSides sides = GetActionSides();
    // This tests for missing parties only. Whether the claim is allowed is answered by CanPerform,
    // which the caller has to ask first.
    if (title == nullptr || sides.local == nullptr || sides.ourRuler == nullptr) {
        return;
    }
    // Both names are held in locals so that the pointers passed to PostMessage3 stay valid during
    // the call.
    const std::string titleName = title->GetFullName(*sides.ourRuler);
    const std::string rulerName = sides.ourRuler->GetFullName();
    CMessageHandler::PostMessage3(kTitleClaimedMessage, sides.local->GetId().number, "", titleName.c_str(),
                                  rulerName.c_str());
    sides.local->PostClaimTitleEvent(*sides.ourRuler, *title);
}

const char* CClaimTitleAction::GetCostText(std::int32_t x, std::int32_t y)
{
    // The cast relies on RebuildCandidates putting nothing but CTitleEntry rows into this list.
    const auto* row = static_cast<CTitleEntry*>(FindEntryAt(candidates_.get(), x, y));
    const CTitle* title = row != nullptr ? GetTitleById(row->GetTitleId()) : nullptr;
    const ActionSides sides = GetActionSides();
    if (title == nullptr || sides.ourRuler == nullptr) {
        return nullptr;
    }
    const std::vector<CProvince*> provinces = ProvincesOf(*title);
    const auto total = static_cast<std::int32_t>(provinces.size());
    const auto ruled = static_cast<std::int32_t>(std::count_if(
        provinces.begin(), provinces.end(), [&sides](const CProvince* p) { return p->IsRuledBy(sides.ourRuler); }));
    const std::string yes = FormatLiteral(" (%s)", LookupText("YES"));
    std::string text;
    // A ruler with a claim on the title is shown a need of 1 province, however many he rules.
    if (sides.ourRuler->HasClaimOn(*title)) {
        text = FormatText(LookupText("CLAIM_IRO2"), 1, total);
    } else if (ruled * 100 < total * kClaimShare) {
        text = FormatText(LookupText("CLAIM_IRO1"), kClaimShare, ruled, total);
    } else {
        text = FormatText(LookupText("CLAIM_IRO2"), ruled, total);
    }
    for (const CProvince* province : provinces) {
        text += FormatLiteral("%s%s, ", province->GetName(), province->IsRuledBy(sides.ourRuler) ? yes.c_str() : "");
    }
    // The same value fills both places of the text.
    const double value = title->GetValue();
    text += '\n';
    text += FormatText(LookupText("IW_CLAIM_GAIN"), value, value);
    // The text is a local, so it is handed to Keep and the pointer to the kept text is returned; a
    // pointer into the local would dangle.
    return Keep(std::move(text));
}

const char* CClaimTitleAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText(IsAvailable() ? "IW_CLAIM_TITLES_POSSIBLE" : "IW_CLAIM_TITLES_NO_TITLES");
}

CTitle* CClaimTitleAction::GetSelected() const
{
    const auto* row = candidates_ != nullptr ? static_cast<CTitleEntry*>(candidates_->GetClickedEntry()) : nullptr;
    return row != nullptr ? GetTitleById(row->GetTitleId()) : nullptr;
}
