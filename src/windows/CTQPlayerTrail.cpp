/** @file CTQPlayerTrail.cpp The local player's information windows, his trail of windows shown before, his confirm dialog and his province dots. */
#include "windows/CTQPlayer.h"

#include "widgets/CConfirmDialog.h"
#include "widgets/CInterface.h"
#include "widgets/CShowDots.h"
#include "widgets/CStateSelection.h"
#include "windows/CActionWindow.h"
#include "windows/CBudgetWindow.h"
#include "windows/CCountryWindow.h"
#include "windows/CCourtWindow.h"
#include "windows/CDiplomacyWindow.h"
#include "windows/CDivisionWindow.h"
#include "windows/CHProvinceWindow.h"
#include "windows/CInformationWindow.h"
#include "windows/CLandBattleWindow.h"
#include "windows/CMultiUnitWindow.h"
#include "windows/CRankingsWindow.h"
#include "windows/CRealmWindow.h"
#include "windows/CReorgWindow.h"
#include "windows/CSeaWindow.h"
#include "windows/CSendForceWindow.h"
#include "windows/CUnitWindow.h"

#include <array>
#include <cstddef>

namespace {

/// The windows are built in this order of their indices.
constexpr std::array<std::size_t, CTQPlayer::kWindowCount> kConstructionOrder = {0, 1, 3,  8,  7,  6,  4,  5,
                                                                                  2, 10, 9, 12, 11, 13, 14, 15};

/// The window of the index; the plain window of mode 0 is the base window.
CInformationWindow* MakeWindow(std::size_t index, CTQPlayer* player)
{
    // An index without a case of its own gets the base window, so a new window kind needs a case
    // here as well as a place in kConstructionOrder.
    switch (index) {
    case CTQPlayer::kBattleWindow:
        return new CLandBattleWindow(player);
    case CTQPlayer::kSeaWindow:
        return new CSeaWindow(player);
    case CTQPlayer::kDiplomacyWindow:
        return new CDiplomacyWindow(player);
    case CTQPlayer::kRankingsWindow:
        return new CRankingsWindow(player);
    case CTQPlayer::kRealmWindow:
        return new CRealmWindow(*player);
    case CTQPlayer::kBudgetWindow:
        return new CBudgetWindow(player);
    case CTQPlayer::kCourtWindow:
        return new CCourtWindow(*player);
    case CTQPlayer::kCountryWindow:
        return new CCountryWindow(*player);
    case CTQPlayer::kActionWindow:
        return new CActionWindow(player);
    case CTQPlayer::kProvinceWindow:
        return new CHProvinceWindow(player);
    case CTQPlayer::kUnitWindow:
        return new CUnitWindow(*player);
    case CTQPlayer::kUnitsWindow:
        return new CMultiUnitWindow(*player);
    case CTQPlayer::kReorgWindow:
        return new CReorgWindow(*player);
    case CTQPlayer::kSendForceWindow:
        return new CSendForceWindow(*player);
    case CTQPlayer::kDivisionWindow:
        return new CDivisionWindow(*player);
    default:
        return new CInformationWindow(player);
    }
}

} // namespace

// Fills every slot named in kConstructionOrder, which lists 0 to 15 once each. Entries left out of
// that initializer would become 0 and build window 0 again. The old pointers are overwritten and
// not deleted, so the table must be empty or cleared by DeleteWindows first.
void CTQPlayer::BuildWindows()
{
    for (const std::size_t index : kConstructionOrder) {
        windows_[index] = MakeWindow(index, this);
    }
}

void CTQPlayer::DeleteWindows()
{
    // The loop variable is a reference to the pointer, so the null lands in the table itself and a
    // second call deletes nothing.
    for (CInformationWindow*& window : windows_) {
        delete window;
        window = nullptr;
    }
}

// Gives 0, the same as an event not taken, when there is no window at the current index.
int CTQPlayer::OfferToShownWindow(CTQEvent* event)
{
    CInformationWindow* shown = GetWindow(currentWindow_);
    return shown != nullptr ? shown->HandleEvent(event) : 0;
}

// Every selection not marked deleted gets the event and the answers are ignored, unlike
// OfferToTrail, which stops at the first answer other than 0. The next node is read after the
// handler returns, so a handler must not remove its own node.
void CTQPlayer::OfferToTrailAll(CTQEvent* event)
{
    for (auto* node = stateSelections_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            node->data->HandleEvent(event);
        }
    }
}

int CTQPlayer::OfferToTrail(CTQEvent* event)
{
    int r = 0;
    for (auto* node = stateSelections_.GetHead(); node != nullptr && r == 0; node = node->next) {
        if (node->deleted != 0) {
            continue;
        }
        CStateSelection* selection = node->data;
        r = selection->HandleEvent(event);
        // The release is checked whatever the handler answered. GoBackTo deletes this selection
        // and its node, so the loop must be left at once and neither may be touched again.
        if (selection->WasReleased()) {
            GoBackTo(selection);
            return kTaken;
        }
    }
    return r;
}

// Returns to an earlier stop of the trail. With selections A, B, C and D, a click on B leaves only
// A, deletes B, C and D, and shows the window B had stored.
void CTQPlayer::GoBackTo(CStateSelection* selection)
{
    // The subject and the window are copied out first, because the loop below deletes the
    // selection they come from.
    mapModeSubject_ = selection->GetSelection();
    const std::uint32_t window = selection->GetMapMode();
    // The clicked selection and every later one go; the earlier ones stay in their order.
    bool reached = false;
    for (auto* node = stateSelections_.GetHead(); node != nullptr;) {
        // The next node is taken before RemoveNode can free this one.
        auto* next = node->next;
        // Once reached is true the comparison is skipped, so the pointer of the selection already
        // deleted is not looked at again.
        reached = reached || node->data == selection;
        if (reached && node->deleted == 0) {
            delete node->data;
            stateSelections_.RemoveNode(CList<CStateSelection*>::Position(node));
        }
        node = next;
    }
    ShowWindow(window, 1);
}

// The list holds plain pointers, so the selections are deleted one by one before the nodes go.
// Nodes marked deleted are skipped, since GoBackTo has already deleted the selection of a node it
// removes.
void CTQPlayer::ClearTrail()
{
    for (auto* node = stateSelections_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            delete node->data;
        }
    }
    stateSelections_.RemoveAll();
}

// The pointers still belong to the trail and are valid only until GoBackTo or ClearTrail deletes
// them.
std::vector<CStateSelection*> CTQPlayer::GetStateSelections() const
{
    std::vector<CStateSelection*> trail;
    for (const auto* node = stateSelections_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            trail.push_back(node->data);
        }
    }
    return trail;
}

void CTQPlayer::CancelShowDots()
{
    // Without an interface or its dots there is nothing to reset.
    if (CInterface* ui = GetInterface(); ui != nullptr && ui->GetShowDots() != nullptr) {
        ui->GetShowDots()->SetMode(CShowDots::kWarMode);
    }
}

// The dialog must exist when this is called. An answer of 1 closes it: the object is deleted and
// the member set to null. Any other answer leaves it open for the next event.
int CTQPlayer::OfferToConfirmDialog(CTQEvent* event)
{
    const int r = confirmDialog_->HandleEvent(event);
    if (r == 1) {
        delete confirmDialog_;
        confirmDialog_ = nullptr;
    }
    return r;
}
