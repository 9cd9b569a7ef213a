/** @file CIWUnitSlot.cpp The row of an army in the armies window's list. */
#include "windows/CIWUnitSlot.h"

#include "core/CTQObj.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "widgets/CInput.h"
#include "windows/CTQPlayer.h"

int CIWUnitSlot::HandleEvent(CTQEvent* event)
{
    const int r = OfferToBackground(event);
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    CTQUnit* army = GetUnit();
    if (input == nullptr || event->GetType() != CTQEVT_MOUSELBUP ||
        player_.GetCurrentWindow() != CTQPlayer::kUnitsWindow ||
        !HitTest(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y)) || army == nullptr) {
        return r;
    }
    // The window follows the selection and may rebuild its rows, this one among them:
    // from the first change on, nothing of the row is touched.
    CTQPlayer& player = player_;
    if (CInput::IsShiftHeld()) {
        player.DeselectUnit(*army);
    } else {
        player.GetSelectedUnits().DeselectAll();
        player.SelectUnit(*army);
        CentreMapOn(*army);
    }
    player.ShowWindowForSelection(1);
    return kTaken;
}
