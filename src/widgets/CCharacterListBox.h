/** @file CCharacterListBox.h The list box of character lines, which tells its owner window when a line is clicked. */
#pragma once

#include "widgets/CNewListBox.h"

#include <cstdint>

class CCharacterListOwner;

/// A new list box of CCharacterListBoxEntry lines. A click on a line is kept as the box's
/// clicked entry, as every list box keeps it, and then told to the owner window, if any.
class CCharacterListBox : public CNewListBox {
public:
    CCharacterListBox(std::int32_t width, std::int32_t height, std::int32_t arrowStyle, std::int32_t followLimit,
                      CCharacterListOwner* owner);

    void OnEntryClicked(CNewListBoxEntry* entry) override;
    /// The tooltip of the first line whose hit test holds the point; null when none
    /// does, or when that line is no character's.
    virtual const char* GetTooltip(std::int32_t x, std::int32_t y);
    /// Null: the box has no long text.
    virtual const char* GetDropDownText(std::int32_t x, std::int32_t y);

    CCharacterListOwner* GetOwner() const { return owner_; }

private:
    CCharacterListOwner* owner_;
};
