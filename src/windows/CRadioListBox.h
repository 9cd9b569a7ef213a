/** @file CRadioListBox.h The realm window's list of which one row at a time is chosen and stays marked. */
#pragma once

#include "widgets/CNewListBox.h"

#include <cstdint>

class CRadioListBoxEntry;

/// A list box of CRadioListBoxEntry rows whose selection stays after a click anywhere:
/// the row clicked last is the selection and carries the mark.
class CRadioListBox : public CNewListBox {
public:
    CRadioListBox(std::int32_t width, std::int32_t height);
    ~CRadioListBox() override;

    /// The previous selection loses its mark; the clicked row becomes the selection and
    /// gets it.
    void OnEntryClicked(CNewListBoxEntry* entry) override;
    /// The marked row; null until a row is first clicked.
    CRadioListBoxEntry* GetSelection() const;
};
