/** @file CGrantTitleAction.cpp Granting a title: the recipients, our ruler's titles, the sentence, the order and its message. */
#include "windows/CGrantTitleAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CMessageHandler.h"
#include "widgets/CNewListBox.h"
#include "windows/ActionPanel.h"
#include "windows/CActionWindow.h"
#include "windows/CandidateRows.h"
#include "windows/CTQPlayer.h"

#include <string>

namespace {

/// "TITLEGRANTED": the title has a new holder.
constexpr std::int32_t kGrantedMessage = 72;
constexpr std::int32_t kListWidth = 200;
constexpr std::int32_t kListHeight = 180;

} // namespace

CGrantTitleAction::CGrantTitleAction(const char* name, const char* iconFile, const char* plateFile)
    : CAction(name, iconFile, plateFile)
{
}

CGrantTitleAction::~CGrantTitleAction() = default;

// Starts the two steps over. The pick is not stored apart: GetRecipient reads the clicked row of
// the list, so replacing the list drops the old recipient, and the flag has to go back with it.
void CGrantTitleAction::RebuildCandidates()
{
    choosingRecipient_ = true;
    recipients_ = std::make_unique<CNewListBox>(kListWidth, kListHeight, 0, 0);
    CTQCountry* viewed = GetActionSides().viewed;
    if (viewed != nullptr && viewed == GetActionSides().local) {
        // The latest of the court come first.
        CList<CCharacter*>& courtiers = viewed->GetCourtiers();
        for (auto* node = courtiers.GetTail(); node != nullptr; node = node->prev) {
            // The dead may still stand in the court's list; they get no row and so cannot be
            // picked.
            if (node->data->IsAlive()) {
                recipients_->AddEntry(new CCharacterListBoxEntry(node->data));
            }
        }
    } else if (CCharacter* ruler = GetActionSides().viewedRuler) {
        // Abroad the list has one row at most. Without a viewed ruler it stays empty, no row can
        // be clicked, and the action remains at its first step.
        recipients_->AddEntry(new CCharacterListBoxEntry(ruler));
    }
    CCharacter* ruler = GetActionSides().ourRuler;
    titles_.Rebuild(TitlesOf(ruler), ruler);
}

void CGrantTitleAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    DrawActionParchment(y + 528, y + 610);
    if (choosingRecipient_) {
        DrawListAt(recipients_.get(), x, y + 328, surface);
        return;
    }
    // In the second step the titles take the place the recipients had, at the same offset of 328.
    titles_.Draw(x, y + 328, surface);
    const CCharacter* recipient = GetRecipient();
    const CTitle* title = titles_.GetSelected();
    std::string text;
    if (recipient != nullptr && title != nullptr) {
        // The title's name is formed for the recipient, as in the message that Perform posts, so
        // the sentence and the message name the title alike.
        const std::string titleName = title->GetFullName(*recipient);
        text = FormatText(LookupText("IW_GRANT_TITLE_TO"), titleName.c_str(), recipient->GetFullName().c_str());
    } else if (title != nullptr && GetActionSides().ourRuler != nullptr) {
        // With no recipient to form the name for, our own ruler stands in.
        text = title->GetFullName(*GetActionSides().ourRuler);
    } else if (recipient != nullptr) {
        text = recipient->GetFullName();
    }
    if (!text.empty()) {
        DrawActionText(text.c_str(), x + 10, y + 534, 210, 108, CVideo::MakeColor(0, 0, 0), true, surface);
    }
}

int CGrantTitleAction::HandleInput(CTQEvent* event)
{
    // In the second step the recipients' list gets no events, so the recipient stays picked until
    // RebuildCandidates. What the titles leave untaken goes on to the base.
    if (!choosingRecipient_) {
        const int taken = titles_.HandleInput(event);
        return taken != 0 ? taken : CAction::HandleInput(event);
    }
    const int taken = recipients_ != nullptr ? recipients_->HandleEvent(event) : 0;
    // Looked at after the list has handled the event, so the click that picks a row also changes
    // the step. The titles see the next event, not this one.
    if (GetRecipient() != nullptr) {
        choosingRecipient_ = false;
    }
    return taken != 0 ? taken : CAction::HandleInput(event);
}

bool CGrantTitleAction::CanPerform()
{
    CCharacter* recipient = GetRecipient();
    const CTitle* title = titles_.GetSelected();
    CTQCountry* local = GetActionSides().local;
    // Both picks are tested first because the country's check takes them by reference.
    return recipient != nullptr && title != nullptr && local->CanGrantTitle(*title, *recipient);
}

bool CGrantTitleAction::IsAvailable()
{
    const CTQCountry* local = GetActionSides().local;
    // A demesne of one province answers no, one of two answers yes.
    return local != nullptr && local->GetDemesne().GetCount() > 1;
}

void CGrantTitleAction::Perform()
{
    const CCharacter* recipient = GetRecipient();
    const CTitle* title = titles_.GetSelected();
    // The message tells of a grant: without both picks none is made.
    if (recipient == nullptr || title == nullptr) {
        return;
    }
    CTQCountry* local = GetActionSides().local;
    local->PostGrantTitleEvent(*recipient, *title);
    const std::string titleName = title->GetFullName(*recipient);
    // Posted right after the order, without looking at what comes of it. The recipient's name is a
    // temporary that lives until the end of this statement, long enough for the call itself.
    CMessageHandler::PostMessage3(kGrantedMessage, local->GetId().number, "", recipient->GetFullName().c_str(),
                                  titleName.c_str());
}

const char* CGrantTitleAction::GetCostText(std::int32_t x, std::int32_t y)
{
    if (!choosingRecipient_) {
        return nullptr;
    }
    // Describes the row under the pointer, whether or not it was clicked; an empty spot gives
    // null.
    CCharacter* character = CharacterAt(recipients_.get(), x, y);
    return character != nullptr ? Keep(character->GetTooltipText()) : nullptr;
}

const char* CGrantTitleAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText(IsAvailable() ? "POSSIBLE_GRANT" : "NOT_POSSIBLE_GRANT");
}

CCharacter* CGrantTitleAction::GetRecipient() const
{
    // Read from the list on each call, so a click on another row during the first step needs no
    // bookkeeping here.
    return ClickedCharacter(recipients_.get());
}
