/** @file CActionListBox.h The action window's list of offered actions, whose clicked row is the current action. */
#pragma once

#include "widgets/CNewListBox.h"

class CAction;
class CActionListBoxEntry;

/// Keeps the clicked row past the release: it is the current action's row until another
/// available row is taken or the window clears it.
class CActionListBox : public CNewListBox {
public:
    static constexpr std::int32_t kWidth = 204;
    static constexpr std::int32_t kHeight = 88;

    CActionListBox();
    ~CActionListBox() override;

    /// An unavailable row is ignored. Otherwise the previous action is deselected, the
    /// row becomes the current one and its action rebuilds its candidates.
    void OnEntryClicked(CNewListBoxEntry* entry) override;

    /// The action of the clicked row; null while none is.
    CAction* GetCurrentAction() const;
    CActionListBoxEntry* GetCurrentEntry() const;
};
