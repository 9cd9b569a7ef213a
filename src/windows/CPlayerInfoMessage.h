/** @file CPlayerInfoMessage.h A notice over the game screen that goes at its OK button, at its date, or when the widgets are told to go. */
#pragma once

#include "windows/CPlayerInfo.h"

#include <cstdint>
#include <memory>

class CMessageBox;

/// A message box that the widget list draws and gives events, not the interface's
/// windows.
class CPlayerInfoMessage : public CPlayerInfo {
public:
    /// The box lives 666 seconds unless its OK button is pressed first.
    static constexpr std::int32_t kBoxSeconds = 666;

    /// The box of the text, taken off the interface's windows; the flag is kept.
    CPlayerInfoMessage(const char* text, std::uint32_t flag, const CDate& offset);
    ~CPlayerInfoMessage() override;

    /// 1 for "_CTQEVT_REMOVE_PLAYER_INFO_", after the expiry date or without a box;
    /// otherwise the box's answer (1 once its OK button was pressed or its time ran out).
    int HandleEvent(CTQEvent* event) override;
    /// The box.
    int Draw(std::int32_t pass) override;

    CMessageBox* GetBox() const { return box_.get(); }
    std::uint32_t GetFlag() const { return flag_; }

private:
    std::unique_ptr<CMessageBox> box_;
    std::uint32_t flag_;
};
