/** @file CRankingsWindow.cpp The rankings map mode's window: the header and the monthly repaint. */
#include "windows/CRankingsWindow.h"

#include "data/CNewText.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "windows/CTQPlayer.h"
#include "world/MapDisplay.h"

// Shows its own window again and repaints the map on a month or refresh event, and sets the header
// text when refreshed.
CRankingsWindow::CRankingsWindow(CTQPlayer* owner) : CInformationWindow(owner), owner_(owner) {}

int CRankingsWindow::HandleEvent(CTQEvent* event)
{
    if (event != nullptr && (event->GetType() == CTQEVT_TIMER_MONTH || event->GetType() == CTQEVT_REFRESHWINDOWS)) {
        owner_->ShowWindow(CTQPlayer::kRankingsWindow, 1);
        RefreshMapMode();
    }
    // Reached after the two refreshing events as well; the call goes straight to the sprite and
    // bypasses any handler of CInformationWindow.
    return CSprite::HandleEvent(event);
}

void CRankingsWindow::Refresh()
{
    owner_->SetHeaderText(LookupText("RankingsOVERVIEW"));
}
