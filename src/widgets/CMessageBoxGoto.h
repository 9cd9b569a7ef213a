/** @file CMessageBoxGoto.h The message box about a province: OK and a button that shows the province on the map. */
#pragma once

#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/MessageBoxButtons.h"

#include <cstdint>

/// Opened by the message handler for a type of display kind 1. OK (Return) closes it;
/// the go-to button (Space) centres the map on the province, as often as it is clicked.
class CMessageBoxGoto : public CNiceMsgBoxBasePause {
public:
    CMessageBoxGoto(std::int32_t country, std::int32_t messageType);
    ~CMessageBoxGoto() override;

    /// Lays the box out, then OK at a quarter and the go-to button at three quarters of
    /// its width.
    void BuildButtons(const char* okCaption, const char* gotoCaption, std::int32_t province);

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;

    const MessageBoxButtons& GetButtons() const { return buttons_; }

private:
    MessageBoxButtons buttons_;
};
