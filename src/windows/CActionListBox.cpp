/** @file CActionListBox.cpp The action list: a click on an available row makes its action the current one. */
#include "windows/CActionListBox.h"

#include "windows/CAction.h"
#include "windows/CActionListBoxEntry.h"

CActionListBox::CActionListBox() : CNewListBox(kWidth, kHeight, 0, 0)
{
    // The clicked row is the current action's and outlasts the release.
    SetClearClickOnRelease(false);
}

CActionListBox::~CActionListBox() = default;

void CActionListBox::OnEntryClicked(CNewListBoxEntry* entry)
{
    auto* picked = dynamic_cast<CActionListBoxEntry*>(entry);
    if (picked == nullptr || picked->GetData() == 0) {
        return;
    }
    if (CActionListBoxEntry* previous = GetCurrentEntry()) {
        previous->GetAction()->OnDeselect();
    }
    // A performed action left its row marked with no current action: that mark goes too.
    for (CNewListBoxEntry* row : *this) {
        if (auto* action = dynamic_cast<CActionListBoxEntry*>(row)) {
            action->SetCurrent(false);
        }
    }
    SetClickedEntry(picked);
    picked->SetCurrent(true);
    picked->GetAction()->RebuildCandidates();
}

CActionListBoxEntry* CActionListBox::GetCurrentEntry() const
{
    return dynamic_cast<CActionListBoxEntry*>(GetClickedEntry());
}

CAction* CActionListBox::GetCurrentAction() const
{
    const CActionListBoxEntry* entry = GetCurrentEntry();
    return entry != nullptr ? entry->GetAction() : nullptr;
}
