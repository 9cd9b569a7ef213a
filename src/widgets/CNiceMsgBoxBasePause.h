/** @file CNiceMsgBoxBasePause.h The framed message box that holds a single-player game while it is open, when its message type asks for it. */
#pragma once

#include "widgets/CNiceMsgBoxBase.h"

#include <cstdint>

/// Sets the local player's window-pause flag as it opens in a started single-player
/// game whose message type has its pause flag set, and clears the flag as it goes in any
/// single-player game: the flag is one for all pausing windows.
class CNiceMsgBoxBasePause : public CNiceMsgBoxBase {
public:
    CNiceMsgBoxBasePause(std::int32_t messageType, std::int32_t country);
    ~CNiceMsgBoxBasePause() override;

    std::int32_t GetMessageType() const { return messageType_; }

private:
    std::int32_t messageType_;
};
