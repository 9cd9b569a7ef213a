/** @file CMessageBoxEvent.h The event message box without a province or map mode: a second button and OK. */
#pragma once

#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/MessageBoxButtons.h"

#include <cstdint>
#include <string>

/// Opened by the message handler for a type of display kind 3 that names neither a
/// province nor a map mode. OK (Return) closes it; the second button only shows its
/// disabled look until the next input.
class CMessageBoxEvent : public CNiceMsgBoxBasePause {
public:
    /// Keeps copies of the two event texts.
    CMessageBoxEvent(std::int32_t country, const char* firstText, const char* secondText, std::int32_t messageType);
    ~CMessageBoxEvent() override;

    /// Lays the box out, then the second button at a quarter and OK at three quarters of
    /// its width; the parameter is kept and never read.
    void BuildButtons(const char* okCaption, const char* secondCaption, std::int32_t parameter);

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;

    const MessageBoxButtons& GetButtons() const { return buttons_; }
    const std::string& GetFirstText() const { return firstText_; }
    const std::string& GetSecondText() const { return secondText_; }

private:
    MessageBoxButtons buttons_;
    std::string firstText_;
    std::string secondText_;
};
