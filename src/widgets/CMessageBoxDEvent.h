/** @file CMessageBoxDEvent.h The event message box with a map mode: history, OK and a map-mode button. */
#pragma once

#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/MessageBoxButtons.h"

#include <cstdint>
#include <string>

/// Opened by the message handler for a type of display kind 3 with a map mode. OK
/// (Return) closes it, the map-mode button (Space) switches the local player's map mode,
/// the history button only shows its disabled look until the next input.
class CMessageBoxDEvent : public CNiceMsgBoxBasePause {
public:
    static constexpr const char* kHistoryKey = "History";

    /// Keeps copies of the two event texts.
    CMessageBoxDEvent(std::int32_t country, const char* firstText, const char* secondText, std::int32_t messageType);
    ~CMessageBoxDEvent() override;

    /// Lays the box out, then the history button at a quarter, OK at the middle and the
    /// map-mode button at three quarters of its width.
    void BuildButtons(const char* okCaption, const char* mapModeCaption, std::int32_t mapMode);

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
