/** @file CActionWindow.cpp The action window: the actions offered for the viewed country, the current action's panel and seal, the summary and the portrait, the parchment strip. */
#include "windows/CActionWindow.h"

#include "core/CountrySlots.h"
#include "countries/CRequest.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "windows/CAction.h"
#include "windows/CActionListBox.h"
#include "windows/CActionListBoxEntry.h"
#include "windows/CTQPlayer.h"

#include <initializer_list>
#include <string>

namespace {

constexpr std::int32_t kPortraitSide = 130;
constexpr std::int32_t kRequestWidth = 216;
constexpr std::int32_t kRequestHeight = 90;

/// The window stands 20 pixels lower than the origin its parts are placed from.
constexpr std::int32_t kOriginRise = 20;

/// A portrait box of the character, or an empty one for the null identity.
std::unique_ptr<COverlapBox> PortraitOf(const CCharacter* character)
{
    const CTQID id = character != nullptr ? character->GetId() : CTQID{};
    // Made at (0, 0) because LayOut gives the box its real place. Zoom 0 means no halving.
    return std::make_unique<COverlapBox>(0, 0, kPortraitSide, kPortraitSide, new CCharacterBoxEntry(id), 0, 0);
}

/// A country's tier rank: county 1, duchy 10, kingdom 100; 0 without a tier.
std::int32_t RankOf(const CTQCountry& country)
{
    // A country without a tier ranks below even a county.
    return country.GetTier() != nullptr ? country.GetTier()->GetRank() : 0;
}

} // namespace

// The action list starts without rows; Refresh fills it for the viewed country. From then on the
// list's clicked row is the one record of the current action: HandleEvent sets or clears it, and
// Draw shows either that action's panel and seal or the country's portrait and summary.
CActionWindow::CActionWindow(CTQPlayer* owner)
    : CInformationWindow(owner), player_(owner),
      background_(std::make_unique<CSprite>("gfx\\interface\\action_bground.bmp")),
      seal_(std::make_unique<CTQBtn>("gfx\\interface\\button_seal.bmp", 0, 0)),
      portrait_(PortraitOf(owner != nullptr ? owner->GetRuler() : nullptr)),
      parchmentTop_(std::make_unique<CSprite>("gfx\\interface\\parchment_top.bmp")),
      parchmentMiddle_(std::make_unique<CSprite>("gfx\\interface\\parchment_middle.bmp")),
      parchmentBottom_(std::make_unique<CSprite>("gfx\\interface\\parchment_bottom.bmp")), actions_(MakeActions()),
      actionList_(std::make_unique<CActionListBox>()),
      summaryBox_(std::make_unique<CNewListBox>(kSummaryWidth, kSummaryHeight, 0, 0))
{
}

CActionWindow::~CActionWindow()
{
    // The rows point at the actions: they go first.
    actionList_->DeleteEntries();
}

CAction* CActionWindow::GetCurrentAction() const
{
    return actionList_->GetCurrentAction();
}

std::int32_t CActionWindow::OriginX() const
{
    return GetX();
}

std::int32_t CActionWindow::OriginY() const
{
    // A window at y = 20 has its origin at 0, so a part placed at origin + 212 stands 192 below
    // the window's own top.
    return GetY() - kOriginRise;
}

bool CActionWindow::IsRequestPending() const
{
    CTQCountry* viewed = player_->GetViewedCountry();
    // The player's own country never counts as pending. Input, drawing and tooltips all ask this,
    // so the list is hidden exactly while it cannot be clicked.
    return viewed != nullptr && viewed != player_ && player_->HasRequestWith(viewed);
}

void CActionWindow::Refresh()
{
    // The old rows go first, or the new offers would be added to those of the country viewed
    // before.
    actionList_->DeleteEntries();
    if (player_->GetViewedCountry() == nullptr) {
        // Falls back to the player's own country, so the reference below has something to refer
        // to.
        player_->SetViewedCountry(player_);
    }
    CTQCountry& viewed = *player_->GetViewedCountry();
    OfferActions(viewed);
    actionList_->ScrollToTop();
    // A refresh ends any current action and brings back the summary and portrait.
    actionList_->SetClickedEntry(nullptr);
    player_->SetHeaderText(viewed.GetName());
    // Every action the window owns is asked, offered or not; the one the player picks is asked
    // again at the click.
    for (const std::unique_ptr<CAction>& action : actions_) {
        action->RebuildCandidates();
    }
    portrait_ = PortraitOf(viewed.GetRuler());
    RebuildSummary(viewed);
    // Has to follow the new portrait, which was made at (0, 0).
    LayOut();
}

void CActionWindow::OfferActions(CTQCountry& viewed)
{
    const auto offer = [this](std::initializer_list<ActionIndex> indices) {
        for (const ActionIndex index : indices) {
            // The list takes over the row and frees it in DeleteEntries; the action stays in
            // actions_.
            actionList_->AddEntry(new CActionListBoxEntry(actions_[index].get()));
        }
    };
    const CCharacter* ours = player_->GetRuler();
    const CCharacter* theirs = viewed.GetRuler();
    // Catholics and the Orthodox count as one faith; a realm without a ruler has none to differ.
    const bool otherFaith = ours != nullptr && theirs != nullptr && ours->IsOfOtherFaith(*theirs);
    const bool atWar = player_->IsAtWarWith(viewed.GetId().number);
    // The order of the tests matters: a direct vassal is recognised before war is considered, so a
    // vassal at war keeps the vassal's offers and gains the peace offer.
    if (&viewed == player_) {
        offer({kMobilizeHost, kGrandMobilization, kMarriage, kAssassin, kGrantTitle, kCreateBishopry, kClaimTitle});
    } else if (ours != nullptr && theirs != nullptr && theirs->GetLiege() == ours) {
        offer({kMobilizeHost, kMarriage, kAssassin, kDeclareWar});
        if (atWar) {
            offer({kSueForPeace});
        }
        offer({kSendGift, kGrantTitle, kRevokeTitle});
    } else if (atWar) {
        offer({kSueForPeace, kAssassin});
        if (!otherFaith) {
            offer({kUsurpTitle, kGrabTitle});
        }
    } else {
        offer({kDeclareWar, kAssassin, kOfferAlliance});
        if (!otherFaith) {
            // Only a strictly higher rank offers vassalization. A duchy viewing a county compares
            // 10 > 1 and gets it; two duchies compare 10 > 10 and get the pledge instead.
            offer({kMarriage, RankOf(*player_) > RankOf(viewed) ? kVassalize : kPledgeAllegience, kSendGift,
                   kGrabTitle, kUsurpTitle});
        }
    }
    // The pope's ruler rules the papal realm; he may speak for the church to his own too.
    if (!otherFaith && player_->GetId().number == kPapalSlot) {
        offer({kExcommunicate, kRevokeExcommunication});
    }
}

// Runs at every Draw as well as at Refresh, so the parts follow a window that has moved.
void CActionWindow::LayOut()
{
    const std::int32_t x = OriginX();
    const std::int32_t y = OriginY();
    actionList_->SetPosition(x + 12, y + 212);
    seal_->SetPosition(x + 84, y + 560);
    portrait_->SetPosition(x + 60, y + 58);
    summaryBox_->SetPosition(x + 16, y + 350);
}

// Offers the event to one part after another until one consumes it: the list, then the seal and
// the current action's panel, or the summary and portrait when no action is current. What is left
// goes to the base window.
int CActionWindow::HandleEvent(CTQEvent* event)
{
    int consumed = 0;
    if (IsRequestPending()) {
        // An order under way with the country: nothing new can be picked meanwhile.
        actionList_->SetClickedEntry(nullptr);
    } else {
        for (CNewListBoxEntry* entry : *actionList_) {
            auto* row = static_cast<CActionListBoxEntry*>(entry);
            // Must be stored before the list sees the event, because its click handler ignores a
            // row whose data is 0 and would otherwise judge by the previous event's answer.
            row->SetData(row->GetAction()->IsAvailable() ? 1 : 0);
        }
        consumed = actionList_->HandleEvent(event);
    }
    // Enabled afresh at each event and disabled again below if need be, so the seal follows
    // CanPerform as the game changes.
    seal_->Enable();
    // Read after the list has had the event, so a row picked by this very event already counts.
    CAction* current = GetCurrentAction();
    if (current != nullptr && !current->CanPerform()) {
        // A seal held down is raised first, so that it does not stay pressed while disabled.
        if (seal_->IsDown()) {
            seal_->SetUp();
        }
        seal_->Disable();
    }
    if (current != nullptr) {
        // Example: a click that picks a row is consumed by the list, so the seal is not asked,
        // this stays false and an older release performs nothing.
        bool sealHadEvent = false;
        if (consumed == 0) {
            consumed = seal_->HandleEvent(event);
            sealHadEvent = true;
        }
        if (consumed == 0) {
            consumed = current->HandleInput(event);
        }
        // The seal's released mark lasts until it is handed the next event: only a
        // release it saw now is a click, or an old one would seal the next pick too.
        if (sealHadEvent && seal_->WasReleased()) {
            current->Perform();
            // Returns the window to the summary. The row's own current flag stays set until the
            // next pick clears it, and OnDeselect is not called on this path.
            actionList_->SetClickedEntry(nullptr);
        }
    } else {
        if (consumed == 0) {
            consumed = summaryBox_->HandleEvent(event);
        }
        if (consumed == 0) {
            consumed = portrait_->HandleEvent(event);
        }
    }
    return consumed != 0 ? consumed : CInformationWindow::HandleEvent(event);
}

// Paints from back to front: the base window, the background, then the panel or the summary, and
// last the list or the request's state.
int CActionWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    CImage* screen = CVideo::GetDrawingImage();
    const std::int32_t x = OriginX();
    const std::int32_t y = OriginY();
    LayOut();
    background_->SetSurface(screen);
    background_->SetPosition(x, y + 180);
    background_->Draw(0);
    CTQCountry* viewed = player_->GetViewedCountry();
    if (CAction* current = GetCurrentAction()) {
        current->Draw(x, y, screen);
        seal_->SetSurface(screen);
        seal_->Draw(0);
    } else {
        if (viewed != nullptr) {
            DrawCountryBackground(*viewed, y + 20);
        }
        portrait_->SetSurface(screen);
        portrait_->Draw(0);
        summaryBox_->SetSurface(screen);
        summaryBox_->Draw(0);
    }
    // A pending request implies a viewed country, so viewed is not null in this branch.
    if (IsRequestPending()) {
        std::string state;
        if (const CRequest* request = player_->FindRequestWith(viewed)) {
            request->GetCurrentInfo(state);
        }
        // Stands at the same point as the action list, whose place it takes while the request
        // runs.
        CNewListBox text(kRequestWidth, kRequestHeight, 0, 0);
        text.SetPosition(x + 12, y + 212);
        text.SetSurface(screen);
        text.SetColour(CVideo::MakeColor(255, 255, 255));
        // The font's own drawing, so colour escapes in the state text apply.
        text.SetInColour(false);
        text.AddText((state + "\n").c_str());
        text.Draw(0);
    } else {
        actionList_->SetSurface(screen);
        actionList_->Draw(0);
    }
    return 0;
}

const char* CActionWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    CAction* current = GetCurrentAction();
    // The seal is drawn only with a current action, so it is tested only then.
    if (current != nullptr && seal_->HitTest(x, y) != 0) {
        return LookupText(seal_->IsDisabled() ? "ACTION_SEAL_DIS" : "ACTION_SEAL");
    }
    if (IsRequestPending()) {
        return nullptr;
    }
    // Only the rows the list has placed on screen: the others keep stale places.
    std::int32_t top = actionList_->GetY();
    // Adds up row heights from the first visible row. With the list 88 high and rows of 16, tops 0
    // to 80 are tested, six rows with the last cut off, and 96 ends the loop.
    for (auto* node = actionList_->GetFirstVisible(); node != nullptr && top < actionList_->GetY() + actionList_->GetHeight();
         node = node->next) {
        auto* row = static_cast<CActionListBoxEntry*>(node->data);
        if (row->HitTest(x, y)) {
            return row->GetTooltip(x, y);
        }
        top += row->GetHeight();
    }
    // Off the rows, the point is taken to be over the current action's panel.
    return current != nullptr ? current->GetCostText(x, y) : nullptr;
}

const char* CActionWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    CAction* current = GetCurrentAction();
    if (current == nullptr) {
        return nullptr;
    }
    // The seal is asked before the panel, so a point on it never reaches the action's own
    // drop-down text.
    return seal_->HitTest(x, y) != 0 ? current->GetSealDropDownText() : current->GetDropDownText(x, y);
}

void CActionWindow::DrawParchment(std::int32_t top, std::int32_t bottom)
{
    CImage* screen = CVideo::GetDrawingImage();
    const auto drawAt = [screen](CSprite& piece, std::int32_t y) {
        piece.SetSurface(screen);
        piece.SetPosition(0, y);
        piece.Draw(0);
    };
    drawAt(*parchmentTop_, top);
    std::int32_t y = top + parchmentTop_->GetHeight();
    // Example: from 100 to 300 with end pieces of 30 and a middle of 50, the room is 140. Three
    // middles are drawn, leaving 90, 40 and -10, and the bottom piece starts at 280 and ends at
    // 310. Whole pieces only are used, so the strip can pass the given bottom by less than one
    // middle piece. With no room the bottom piece follows the top directly.
    std::int32_t room = bottom - top - parchmentTop_->GetHeight() - parchmentBottom_->GetHeight();
    const std::int32_t step = parchmentMiddle_->GetHeight();
    // A middle piece without a picture would never fill the room.
    while (room > 0 && step > 0) {
        drawAt(*parchmentMiddle_, y);
        y += step;
        room -= step;
    }
    drawAt(*parchmentBottom_, y);
}

// Lets code without the window draw the strip by finding it through the local player. Without a
// player or an action window nothing is drawn.
void DrawActionParchment(std::int32_t top, std::int32_t bottom)
{
    CTQPlayer* player = GetLocalPlayer();
    auto* window = player != nullptr ? dynamic_cast<CActionWindow*>(player->GetWindow(CTQPlayer::kActionWindow)) : nullptr;
    if (window != nullptr) {
        window->DrawParchment(top, bottom);
    }
}
