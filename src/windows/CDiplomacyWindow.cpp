/** @file CDiplomacyWindow.cpp The diplomacy map mode's window: its header alone. */
#include "windows/CDiplomacyWindow.h"

#include "data/CNewText.h"
#include "windows/CTQPlayer.h"

CDiplomacyWindow::CDiplomacyWindow(CTQPlayer* owner) : CInformationWindow(owner), owner_(owner) {}

void CDiplomacyWindow::Refresh()
{
    owner_->SetHeaderText(LookupText("HEAD_DIP"));
}
