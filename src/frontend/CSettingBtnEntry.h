/** @file CSettingBtnEntry.h A row of the game settings page whose value is chosen with radio buttons below the rows. */
#pragma once

#include "frontend/COptionEntry.h"

#include <cstdint>

/// An option row placed for the game settings page: its buttons stand in one column
/// below the list, its chosen value's text ends at the row's right edge, and every
/// change goes straight into the page's value for the row. In a network game of more
/// than one player the speed and the autosave cannot change, so the buttons are greyed.
class CSettingBtnEntry : public COptionEntry {
public:
    /// The chosen value's text ends this far right of the row.
    static constexpr std::int32_t kValueRight = 228;
    /// The first button's place on the page, and the step down to the next.
    static constexpr std::int32_t kButtonsX = 128;
    static constexpr std::int32_t kButtonsY = 202;
    static constexpr std::int32_t kButtonSpacing = 17;
    /// The one row id whose buttons stay live in a network game.
    static constexpr std::int32_t kAlwaysLiveRow = 2;

    /// The option row of these arguments, its buttons moved below the page's list at
    /// (pageX, pageY); the row keeps `value` up to date (the page's, not owned).
    CSettingBtnEntry(CFont* font, const char* label, std::int32_t chosen, std::int32_t count,
                     const char* const* valueKeys, std::int32_t id, std::int32_t pageX, std::int32_t pageY,
                     std::int32_t* value);

    /// The option row's handling, then the chosen value into the page's value. 0.
    int HandleEvent(CTQEvent* event) override;
    /// The label, the chosen value's text right-aligned and, when open, the buttons and
    /// the texts of the values. 0.
    int Draw(std::int32_t pass) override;

private:
    std::int32_t* value_;
};
