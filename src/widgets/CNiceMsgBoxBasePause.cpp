/** @file CNiceMsgBoxBasePause.cpp The framed message box that holds a single-player game while it is open. */
#include "widgets/CNiceMsgBoxBasePause.h"

#include "core/LocalPlayerState.h"
#include "events/SystemReceivers.h"
#include "game/CTQGame.h"
#include "widgets/MessageTypeTable.h"

namespace {

bool TypePauses(std::int32_t messageType)
{
    return messageType >= 0 && static_cast<std::size_t>(messageType) < kMessageTypeCount &&
           MessageTypeTable()[static_cast<std::size_t>(messageType)].pauseFlag != 0;
}

} // namespace

CNiceMsgBoxBasePause::CNiceMsgBoxBasePause(std::int32_t messageType, std::int32_t country)
    : CNiceMsgBoxBase(country), messageType_(messageType)
{
    // The game answers whether it has started for as long as it exists.
    const StateQuery& started = GetSystemReceivers().game.hasStarted;
    if (started && started() && !IsMultiplayerGame() && TypePauses(messageType)) {
        SetWindowPause(true);
    }
}

CNiceMsgBoxBasePause::~CNiceMsgBoxBasePause()
{
    // One flag for every pausing window: whichever closes first lifts the pause.
    if (GetSystemReceivers().game.hasStarted && !IsMultiplayerGame()) {
        SetWindowPause(false);
    }
}
