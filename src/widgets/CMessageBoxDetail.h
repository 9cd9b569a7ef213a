/** @file CMessageBoxDetail.h The message box that can show its details on the map: OK and a map-mode button. */
#pragma once

#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/MessageBoxButtons.h"

#include <cstdint>

/// Opened by the message handler for a type of display kind 2. OK (Return) closes it;
/// the map-mode button (Space) switches the local player's map mode.
class CMessageBoxDetail : public CNiceMsgBoxBasePause {
public:
    CMessageBoxDetail(std::int32_t country, std::int32_t messageType);
    ~CMessageBoxDetail() override;

    /// Lays the box out, then OK at a quarter and the map-mode button at three quarters
    /// of its width.
    void BuildButtons(const char* okCaption, const char* mapModeCaption, std::int32_t mapMode);

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;

    const MessageBoxButtons& GetButtons() const { return buttons_; }

private:
    MessageBoxButtons buttons_;
};
