/** @file CClaimResolutionListBox.cpp The claims' list of the sue-for-peace page. */
#include "windows/CClaimResolutionListBox.h"

#include "windows/CClaimResolutionListBoxEntry.h"

// Lets the base list box deal with a click first, then steps the resolution if the clicked entry
// is a claim's row; other entries are left alone.
CClaimResolutionListBox::CClaimResolutionListBox() : CNewListBox(kWidth, kHeight, 0, 0)
{
    SetClearClickOnRelease(true);
}

void CClaimResolutionListBox::OnEntryClicked(CNewListBoxEntry* entry)
{
    CNewListBox::OnEntryClicked(entry);
    if (auto* row = dynamic_cast<CClaimResolutionListBoxEntry*>(entry)) {
        row->AdvanceResolution();
    }
}
