/** @file CMessageProp.h The small dialog in which the player chooses how messages of one type are shown from now on. */
#pragma once

#include "core/CPoint.h"
#include "widgets/CWindow.h"
#include "widgets/KeyCodes.h"
#include "widgets/MessageTypeTable.h"

#include <array>
#include <cstdint>
#include <memory>

class CNewListBox;
class CNewRadioButton;
class CTQGenericButton;
class CTQMenuBtn;

/// Edits one row of the message-type table in place: a choice among not shown, a line
/// in the history, a box, and a box that pauses; a request type (display kind 4) offers
/// the two box choices only. A choice is live at once; CANCEL puts back the flags the
/// row held when the dialog opened, DEFAULT the type's defaults, OK keeps them. The
/// dialog is on the interface's windows from its construction; it answers 1 to be
/// deleted by them.
class CMessageProp : public CWindow {
public:
    static constexpr std::int32_t kWidth = 300;
    static constexpr std::int32_t kHeight = 155;
    static constexpr std::int32_t kFrameKind = 8;
    static constexpr std::int32_t kButtonWidth = 64;
    static constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";
    static constexpr const char* kHeaderFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr const char* kChoiceButton = "gfx\\settings\\btn_radio.bmp";

    /// The dialog for the table's row of the type, at the point as a window keeps it on
    /// screen; the row's snapshots are taken and the choice of its flags selected. A type
    /// outside the table is refused with std::out_of_range.
    CMessageProp(std::uint32_t type, CPoint topLeft);
    ~CMessageProp() override;
    CMessageProp(const CMessageProp&) = delete;
    CMessageProp& operator=(const CMessageProp&) = delete;

    /// A choice (3), DEFAULT (3), OK clicked (1), CANCEL going down (1), else the
    /// buttons' or the window's answer.
    int HandleEvent(CTQEvent* event) override;
    /// The choices, the three buttons, the header, the labels and the description on the
    /// picture; then the window.
    int Draw(std::int32_t pass) override;

    const SMessageType& GetRow() const { return row_; }
    CNewRadioButton* GetChoices() const { return choices_.get(); }
    /// The option of a choice (1 to 4); null when the dialog does not offer it.
    CTQMenuBtn* GetChoiceButton(MessageChoice choice) const;
    CTQGenericButton* GetOkButton() const { return ok_.get(); }
    CTQGenericButton* GetCancelButton() const { return cancel_.get(); }
    CTQGenericButton* GetDefaultButton() const { return default_.get(); }
    CNewListBox* GetDescription() const { return description_.get(); }

private:
    void BuildChoices();
    void BuildButtons();
    void BuildDescription();
    /// The three text buttons at their places on the picture, or on the screen with the
    /// dialog's corner at (left, top).
    void PlaceButtons(std::int32_t left, std::int32_t top);
    /// The choice the row's flags stand for, selected.
    void SelectChoiceOfFlags();

    std::unique_ptr<CNewRadioButton> choices_;
    std::unique_ptr<CTQGenericButton> ok_;
    std::unique_ptr<CTQGenericButton> cancel_;
    std::unique_ptr<CTQGenericButton> default_;
    std::unique_ptr<CNewListBox> description_;
    std::array<CTQMenuBtn*, 4> options_{}; ///< the group's, by choice; null when not offered
    SMessageType& row_;
};
