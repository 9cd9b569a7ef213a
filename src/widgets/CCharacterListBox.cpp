/** @file CCharacterListBox.cpp The list box of character lines: the click told to its owner, the tooltip of the line under the point. */
#include "widgets/CCharacterListBox.h"

#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CCharacterListOwner.h"

CCharacterListBox::CCharacterListBox(std::int32_t width, std::int32_t height, std::int32_t arrowStyle,
                                     std::int32_t followLimit, CCharacterListOwner* owner)
    : CNewListBox(width, height, arrowStyle, followLimit), owner_(owner)
{
}

void CCharacterListBox::OnEntryClicked(CNewListBoxEntry* entry)
{
    CNewListBox::OnEntryClicked(entry);
    if (owner_ != nullptr) {
        owner_->OnSelectionChanged();
    }
}

const char* CCharacterListBox::GetTooltip(std::int32_t x, std::int32_t y)
{
    for (CNewListBoxEntry* entry : static_cast<CList<CNewListBoxEntry*>&>(*this)) {
        if (entry->HitTest(x, y)) {
            auto* line = dynamic_cast<CCharacterListBoxEntry*>(entry);
            return line != nullptr ? line->GetTooltip(CPoint{x, y}) : nullptr;
        }
    }
    return nullptr;
}

const char* CCharacterListBox::GetDropDownText(std::int32_t, std::int32_t)
{
    return nullptr;
}
