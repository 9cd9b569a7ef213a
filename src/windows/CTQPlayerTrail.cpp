/** @file CTQPlayerTrail.cpp The local player's information windows, his trail of windows shown before and his confirm dialog. */
#include "windows/CTQPlayer.h"

#include "widgets/CConfirmDialog.h"

// Until the information windows and the state selections arrive.
void CTQPlayer::BuildWindows() {}
void CTQPlayer::DeleteWindows() {}
int CTQPlayer::OfferToShownWindow(CTQEvent*) { return 0; }
void CTQPlayer::OfferToTrailAll(CTQEvent*) {}
int CTQPlayer::OfferToTrail(CTQEvent*) { return 0; }
void CTQPlayer::GoBackTo(CStateSelection*) {}
void CTQPlayer::ClearTrail() {}
void CTQPlayer::CancelShowDots() {}
std::vector<CStateSelection*> CTQPlayer::GetStateSelections() const { return {}; }

void CTQPlayer::SetConfirmDialog(CConfirmDialog* dialog)
{
    // One dialog is on screen at a time: a new question takes the place of the old.
    delete confirmDialog_;
    confirmDialog_ = dialog;
    if (confirmDialog_ != nullptr) {
        confirmDialog_->Show();
    }
}

int CTQPlayer::OfferToConfirmDialog(CTQEvent* event)
{
    const int r = confirmDialog_->HandleEvent(event);
    if (r == 1) {
        delete confirmDialog_;
        confirmDialog_ = nullptr;
    }
    return r;
}
