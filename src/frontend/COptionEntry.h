/** @file COptionEntry.h An option row of the front end: a label, the chosen value's text and, while open, a radio button per value. */
#pragma once

#include "frontend/CFrontEndEntry.h"

#include <array>
#include <cstdint>
#include <memory>

class CNewRadioButton;
class CTQMenuBtn;

/// A game option in a list: closed it shows its label and the text of its value; a click
/// in its box opens it, and its column of radio buttons then changes the value. On a
/// client of a network game, or when the row is disabled, the buttons are greyed and
/// the value cannot change: the host's options hold for everyone.
class COptionEntry : public CFrontEndEntry {
public:
    static constexpr std::int32_t kMaxValues = 10;
    static constexpr const char* kRadioFile = "gfx\\settings\\btn_radio.bmp";
    static constexpr const char* kValueFont = "gfx\\fonts\\proforma12.bmp";
    /// Where the column of buttons stands on the screen: the group is at (0, 0).
    static constexpr std::int32_t kButtonsX = 810;
    static constexpr std::int32_t kButtonsY = 70;
    static constexpr std::int32_t kButtonSpacing = 24;
    /// The value's text stands this far right of the label.
    static constexpr std::int32_t kValueX = 158;
    /// Each value's text beside its button.
    static constexpr std::int32_t kValueTextX = 22;
    static constexpr std::int32_t kValueTextY = 2;

    /// The label, the chosen value of count values (at most ten are kept), the text keys
    /// of the values (the caller's, one per value) and the option's number.
    COptionEntry(CFont* font, const char* label, std::int32_t chosen, std::int32_t count,
                 const char* const* valueKeys, std::int32_t id);
    ~COptionEntry() override;

    /// Opens the row on a click in its box; while open, the radio group's answer (its
    /// buttons disabled first where the value may not change); 0 while closed.
    int HandleEvent(CTQEvent* event) override;
    /// The label, the value's text and, while open, the buttons with every value's text. 0.
    int Draw(std::int32_t pass) override;
    /// The chosen value, 0 .. count - 1.
    virtual std::int32_t GetValue() const;

    bool IsEnabled() const { return enabled_ != 0; }
    void SetEnabled(bool enabled) { enabled_ = enabled ? 1 : 0; }
    std::int32_t GetValueCount() const { return valueCount_; }
    CTQMenuBtn* GetButton(std::int32_t value) const { return buttons_.at(static_cast<std::size_t>(value)); }

protected:
    /// The text of the value's key; empty for a value without one.
    const char* ValueText(std::int32_t value) const;
    /// The open row's buttons, each value's text beside its button: the chosen one
    /// white, the others grey.
    void DrawChoices();

private:

    std::unique_ptr<CNewRadioButton> group_;
    std::int32_t valueCount_;
    const char* const* valueKeys_;
    std::array<CTQMenuBtn*, kMaxValues> buttons_{};
    std::uint32_t enabled_ = 1;
};
