/** @file CandidateRows.h The rows of the actions' candidate lists: the clicked one and the one under the pointer, as the kind of row the list holds, and the characters of character rows. */
#pragma once

#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CNewListBox.h"
#include "windows/ActionPanel.h"

#include <cstdint>

/// The list's clicked row when it is of the kind; null without a list or a clicked row.
template <class Row>
Row* ClickedRow(const CNewListBox* list)
{
    return list != nullptr ? dynamic_cast<Row*>(list->GetClickedEntry()) : nullptr;
}

/// The first row of the list, in list order, that the point hits, when it is of the
/// kind; null otherwise.
template <class Row>
Row* RowAt(const CNewListBox* list, std::int32_t x, std::int32_t y)
{
    return dynamic_cast<Row*>(FindEntryAt(list, x, y));
}

/// The list at the point on the surface, drawn; nothing without a list.
inline void DrawListAt(CNewListBox* list, std::int32_t x, std::int32_t y, CImage* surface)
{
    if (list != nullptr) {
        list->SetPosition(x, y);
        list->SetSurface(surface);
        list->Draw(0);
    }
}

/// The character of the list's clicked row; null without one or once he is gone.
inline CCharacter* ClickedCharacter(const CNewListBox* list)
{
    const CCharacterListBoxEntry* row = ClickedRow<CCharacterListBoxEntry>(list);
    return row != nullptr ? row->GetCharacter() : nullptr;
}

/// The character of the first row under the point; null when none is or he is gone.
inline CCharacter* CharacterAt(const CNewListBox* list, std::int32_t x, std::int32_t y)
{
    const CCharacterListBoxEntry* row = RowAt<CCharacterListBoxEntry>(list, x, y);
    return row != nullptr ? row->GetCharacter() : nullptr;
}
