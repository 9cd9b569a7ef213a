/** @file CMessageBoxGEvent.h The event message box about a province: history, OK and a go-to button. */
#pragma once

#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/MessageBoxButtons.h"

#include <cstdint>
#include <string>

/// Opened by the message handler for a type of display kind 3 about a province. OK
/// (Return) closes it, the go-to button (Space) centres the map on the province, the
/// history button only shows its disabled look until the next input.
class CMessageBoxGEvent : public CNiceMsgBoxBasePause {
public:
    static constexpr const char* kHistoryKey = "HISTORY";

    /// Keeps copies of the two event texts.
    CMessageBoxGEvent(std::int32_t country, const char* firstText, const char* secondText, std::int32_t messageType);
    ~CMessageBoxGEvent() override;

    /// Lays the box out, then the history button at a quarter, OK at the middle and the
    /// go-to button at three quarters of its width.
    void BuildButtons(const char* okCaption, const char* gotoCaption, std::int32_t province);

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
