/** @file CMessageBoxNormal.h The message box of a plain message: its text and an OK button. */
#pragma once

#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/MessageBoxButtons.h"

#include <cstdint>

/// Opened by the message handler for a type of display kind 0. OK (Return) closes it; a
/// right click inside opens the type's properties.
class CMessageBoxNormal : public CNiceMsgBoxBasePause {
public:
    CMessageBoxNormal(std::int32_t country, std::int32_t messageType);
    ~CMessageBoxNormal() override;

    /// Lays the box out (the text is set before), then OK centred on the box.
    void BuildButtons(const char* okCaption);

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;

    const MessageBoxButtons& GetButtons() const { return buttons_; }

private:
    MessageBoxButtons buttons_;
};
