/** @file CCreateBishopryAction.cpp Turning a county into a bishopric. */
#include "windows/CCreateBishopryAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CMessageHandler.h"
#include "widgets/CNewListBox.h"
#include "windows/ActionPanel.h"
#include "windows/CActionWindow.h"
#include "windows/CTitleEntry.h"
#include "windows/CTQPlayer.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

// Lets the player pair a bishop from the viewed country's courtiers with a county from its ruler's
// titles and sends the pair as an order. RebuildCandidates fills two list boxes, and their clicked
// rows hold the choice: HandleInput passes events to the lists, while Draw, CanPerform and Perform
// read the rows back through the two GetSelected methods. Until RebuildCandidates has run both
// lists are null, which those methods take as nothing chosen.
constexpr std::int32_t kListWidth = 200;
constexpr std::int32_t kListHeight = 90;
constexpr std::int32_t kSentenceWidth = 200;
constexpr std::int32_t kSentenceHeight = 108;
/// "BISHOPRYCREATED".
constexpr std::int32_t kBishopryCreatedMessage = 82;

/// The name of the county's province; empty when the county has none.
std::string ProvinceName(const CTitle& county)
{
    // The number in the county title's id is also its province's id, so the title alone leads to
    // the province.
    const CProvince* province = FindProvince(static_cast<std::int32_t>(county.GetIdNumber()));
    return province != nullptr ? province->GetName() : "";
}

// The cast is unchecked, so pass rows of the county list only; RebuildCandidates puts nothing but
// CTitleEntry there. The row yields an id that is looked up on each call, so no title pointer is
// kept between calls.
CTitle* TitleOfRow(const CNewListBoxEntry* row)
{
    return row != nullptr ? GetTitleById(static_cast<const CTitleEntry*>(row)->GetTitleId()) : nullptr;
}

} // namespace

CCreateBishopryAction::CCreateBishopryAction(const char* name) : CAction(name, kIconFile, kPlateFile) {}

CCreateBishopryAction::~CCreateBishopryAction() = default;

void CCreateBishopryAction::RebuildCandidates()
{
    // Fresh boxes go in before any check, so without a viewed country both lists end up empty
    // instead of keeping old rows. Each rebuild therefore also drops what was clicked.
    bishops_ = std::make_unique<CNewListBox>(kListWidth, kListHeight, 0, 0);
    counties_ = std::make_unique<CNewListBox>(kListWidth, kListHeight, 0, 0);
    const ActionSides sides = GetActionSides();
    if (sides.viewed == nullptr) {
        return;
    }
    for (CCharacter* courtier : sides.viewed->GetCourtiers()) {
        if (courtier->CanBeBishop()) {
            bishops_->AddEntry(new CCharacterListBoxEntry(courtier));
        }
    }
    // A country without a ruler still lists its courtiers; its county list stays empty, so
    // CanPerform stays false.
    if (sides.viewedRuler == nullptr) {
        return;
    }
    for (const CTitle* title : sides.viewedRuler->GetTitles()) {
        if (title->IsCounty()) {
            counties_->AddEntry(new CTitleEntry(*title, *sides.viewedRuler));
        }
    }
}

void CCreateBishopryAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    if (bishops_ != nullptr && counties_ != nullptr) {
        bishops_->SetSurface(surface);
        // The first list is 90 high and ends at y + 418, the second runs from y + 428 to y + 518,
        // and the parchment begins at y + 540. A change of kListHeight has to move these offsets
        // too.
        bishops_->SetPosition(x, y + 328);
        bishops_->Draw(0);
        counties_->SetSurface(surface);
        counties_->SetPosition(x, y + 428);
        counties_->Draw(0);
    }
    DrawActionParchment(y + 540, y + 610);
    const CCharacter* bishop = GetSelectedBishop();
    const CTitle* county = GetSelectedCounty();
    const ActionSides sides = GetActionSides();
    std::string sentence;
    // With one half chosen its name stands alone; with both, the full sentence. The county's full
    // name is built for our ruler, hence the extra test. With neither, the sentence stays empty
    // and no text is drawn.
    if (bishop != nullptr && county != nullptr) {
        sentence = FormatText(LookupText("IW_CREATE_BISHOPRY_TO"), bishop->GetFullName().c_str(),
                              ProvinceName(*county).c_str());
    } else if (bishop != nullptr) {
        sentence = bishop->GetFullName();
    } else if (county != nullptr && sides.ourRuler != nullptr) {
        sentence = county->GetFullName(*sides.ourRuler);
    }
    if (!sentence.empty()) {
        DrawActionText(sentence.c_str(), x + 10, y + 550, kSentenceWidth, kSentenceHeight, CVideo::MakeColor(0, 0, 0),
                       true, surface);
    }
}

int CCreateBishopryAction::HandleInput(CTQEvent* event)
{
    for (CNewListBox* list : {bishops_.get(), counties_.get()}) {
        // The first list to return nonzero ends the search: the other list and the base action
        // don't see that event.
        const int taken = list != nullptr ? list->HandleEvent(event) : 0;
        if (taken != 0) {
            return taken;
        }
    }
    return CAction::HandleInput(event);
}

bool CCreateBishopryAction::CanPerform()
{
    return GetSelectedBishop() != nullptr && GetSelectedCounty() != nullptr;
}

bool CCreateBishopryAction::IsAvailable()
{
    const ActionSides sides = GetActionSides();
    // The viewed country must be the local one, so whenever the action is available the lists show
    // the player's own courtiers and titles.
    return sides.local != nullptr && sides.local->HasTwoControlledProvinces() && sides.local->HasBishopCandidate()
           && sides.viewed == sides.local;
}

void CCreateBishopryAction::Perform()
{
    const CCharacter* bishop = GetSelectedBishop();
    const CTitle* county = GetSelectedCounty();
    const ActionSides sides = GetActionSides();
    // The choice is read afresh and tested here again, so Perform does nothing without both
    // halves, even if CanPerform wasn't asked first.
    if (bishop == nullptr || county == nullptr || sides.local == nullptr || sides.viewed == nullptr) {
        return;
    }
    sides.viewed->PostCreateBishopryEvent(*county, *bishop);
    CMessageHandler::PostMessage3(kBishopryCreatedMessage, sides.local->GetId().number, "",
                                  bishop->GetFullName().c_str(), ProvinceName(*county).c_str());
}

const char* CCreateBishopryAction::GetCostText(std::int32_t x, std::int32_t y)
{
    // This follows the row under the pointer, not the clicked one, so counties can be compared
    // before one is chosen.
    const CTitle* county = TitleOfRow(FindEntryAt(counties_.get(), x, y));
    if (county == nullptr) {
        return nullptr;
    }
    // The formatted string is a temporary; Keep takes it over because a pointer into it would
    // dangle after the return.
    return Keep(FormatText(LookupText("IW_CREATE_BISHOPRY_GIVE"), ProvinceName(*county).c_str(),
                           static_cast<double>(county->GetScaledValue())));
}

const char* CCreateBishopryAction::GetTooltip(std::int32_t, std::int32_t)
{
    if (IsAvailable()) {
        return LookupText("BISHOPRY_EXPLANATION");
    }
    const ActionSides sides = GetActionSides();
    if (sides.viewed == nullptr) {
        return nullptr;
    }
    std::string reasons;
    // The two tests are independent, so a country lacking both gets two lines.
    if (!sides.viewed->HasTwoControlledProvinces()) {
        reasons += LookupText("IW_NEED_2_COUNTIES");
        reasons += '\n';
    }
    if (!sides.viewed->HasBishopCandidate()) {
        reasons += LookupText("IW_NEED_ECCLESTICAL_COURMEMBER");
        reasons += '\n';
    }
    return Keep(std::move(reasons));
}

CCharacter* CCreateBishopryAction::GetSelectedBishop() const
{
    // The unchecked cast relies on RebuildCandidates adding only CCharacterListBoxEntry rows to
    // this list.
    const auto* row = bishops_ != nullptr ? static_cast<CCharacterListBoxEntry*>(bishops_->GetClickedEntry()) : nullptr;
    return row != nullptr ? row->GetCharacter() : nullptr;
}

CTitle* CCreateBishopryAction::GetSelectedCounty() const
{
    return counties_ != nullptr ? TitleOfRow(counties_->GetClickedEntry()) : nullptr;
}
