/** @file CSelectableListBoxString.h A text line of a new list box that lights up under the pointer and carries a value and its owner's id. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CNewListBoxString.h"

#include <cstdint>

/// A line the player picks: black, the hover colour while the pointer is over it, grey
/// while it is not enabled.
class CSelectableListBoxString : public CNewListBoxString {
public:
    CSelectableListBoxString(CFont* font, const char* text, std::int32_t width, std::int32_t value, CTQID owner);
    ~CSelectableListBoxString() override;

    int Draw(std::int32_t pass) override;

    /// The colour it draws in now.
    std::uint16_t GetDrawColour() const;
    std::int32_t GetValue() const { return value_; }
    void SetValue(std::int32_t value) { value_ = value; }
    CTQID GetOwner() const { return owner_; }
    void SetOwner(CTQID owner) { owner_ = owner; }
    bool IsEnabled() const { return enabled_ != 0; }
    void SetEnabled(bool enabled) { enabled_ = enabled ? 1 : 0; }
    std::uint16_t GetHoverColour() const { return hoverColour_; }
    void SetHoverColour(std::uint16_t colour) { hoverColour_ = colour; }

private:
    std::int32_t value_;
    CTQID owner_;
    std::int32_t enabled_ = 1;
    std::uint16_t hoverColour_;
};
