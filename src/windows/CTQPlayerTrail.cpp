/** @file CTQPlayerTrail.cpp The local player's information windows, his trail of windows shown before and his confirm dialog. */
#include "windows/CTQPlayer.h"

// Until the information windows, the state selections and the confirm dialogs arrive.
void CTQPlayer::BuildWindows() {}
void CTQPlayer::DeleteWindows() {}
int CTQPlayer::OfferToShownWindow(CTQEvent*) { return 0; }
void CTQPlayer::OfferToTrailAll(CTQEvent*) {}
int CTQPlayer::OfferToTrail(CTQEvent*) { return 0; }
void CTQPlayer::GoBackTo(CStateSelection*) {}
void CTQPlayer::ClearTrail() {}
int CTQPlayer::OfferToConfirmDialog(CTQEvent*) { return 0; }
void CTQPlayer::CancelShowDots() {}
void CTQPlayer::SetConfirmDialog(CConfirmDialog* dialog) { confirmDialog_ = dialog; }
std::vector<CStateSelection*> CTQPlayer::GetStateSelections() const { return {}; }
