/** @file CQuestionBox.h The yes-or-no question put to the local player, answered as an event to his country. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNiceMsgBoxBase.h"
#include "widgets/KeyCodes.h"

#include <cstdint>
#include <memory>
#include <string>

class CTQGenericButton;

/// A framed box whose header, lines and two captions are formed from one text key. It
/// holds a single-player game while open; its first button (Return) answers
/// "_CTQEVT_QUESTIONBOX_OK_", its second "_CTQEVT_QUESTIONBOX_CANCEL_", each with the
/// opener's context, to the local player's country as it was when the box was made.
class CQuestionBox : public CNiceMsgBoxBase {
public:
    static constexpr const char* kFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr std::int32_t kBottomGap = 16;

    /// The caller makes the box and forgets it: it is on the interface's windows and
    /// deleted by them once answered.
    CQuestionBox(const char* key, std::int32_t context);
    ~CQuestionBox() override;

    /// The header and lines of the key laid out, the two buttons under them.
    void BuildButtons();

    /// A button clicked or struck queues the answer and closes the box (1); a button's
    /// other answer; else the base's.
    int HandleEvent(CTQEvent* event) override;
    /// The window, then the two buttons on its picture: 0.
    int Draw(std::int32_t pass) override;

    CTQGenericButton* GetFirstButton() const { return first_.get(); }
    CTQGenericButton* GetSecondButton() const { return second_.get(); }
    const CTQID& GetReceiver() const { return receiver_; }
    std::int32_t GetContext() const { return context_; }

private:
    /// Queues the answer of the type.
    void Answer(std::uint32_t type) const;
    /// The buttons placed on the picture and drawn there, then placed for the screen
    /// with the box's corner at (left, top).
    void DrawButtons(std::int32_t left, std::int32_t top);

    std::unique_ptr<CTQGenericButton> first_;
    std::unique_ptr<CTQGenericButton> second_;
    std::string key_; ///< a copy: the opener's text may not outlive the box
    CTQID receiver_;
    std::int32_t context_;
};
