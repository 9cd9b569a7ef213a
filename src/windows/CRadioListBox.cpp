/** @file CRadioListBox.cpp The realm window's list of one chosen row. */
#include "windows/CRadioListBox.h"

#include "windows/CRadioListBoxEntry.h"

// Keeps one row of a list chosen and marked: the base remembers the clicked entry, and the mark
// follows it at each click.
CRadioListBox::CRadioListBox(std::int32_t width, std::int32_t height) : CNewListBox(width, height, 0, 0)
{
    SetClearClickOnRelease(false);
}

CRadioListBox::~CRadioListBox() = default;

CRadioListBoxEntry* CRadioListBox::GetSelection() const
{
    return dynamic_cast<CRadioListBoxEntry*>(GetClickedEntry());
}

void CRadioListBox::OnEntryClicked(CNewListBoxEntry* entry)
{
    // The base call below may replace the clicked entry, so the old row has to lose its mark
    // first; a second click on the same row clears the mark and sets it again.
    if (CRadioListBoxEntry* previous = GetSelection()) {
        previous->SetMarked(false);
    }
    CNewListBox::OnEntryClicked(entry);
    if (CRadioListBoxEntry* chosen = GetSelection()) {
        chosen->SetMarked(true);
    }
}
