/** @file ActionRecords.h What the tests of the actions record and point at: the player's history lines of chosen message types, the rows of a candidate list and a point inside one. */
#pragma once

#include "core/CPoint.h"
#include "game/GameHooks.h"
#include "game/HistoryLog.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CNewListBox.h"
#include "widgets/MessageTypeTable.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

/// While it lives, the message types given write their lines into the player's history,
/// which Lines reads without their dates.
class HistoryLines {
public:
    explicit HistoryLines(std::initializer_list<std::size_t> types)
    {
        ClearHistoryLog();
        InstallMessageHistory();
        GetGameHooks().resetMessageHistory();
        for (const std::size_t type : types) {
            ApplyMessageChoice(MessageTypeTable()[type], MessageChoice::DisplayInLog);
        }
    }
    ~HistoryLines()
    {
        ResetMessageTypes();
        RemoveMessageHistory();
        ClearHistoryLog();
    }
    HistoryLines(const HistoryLines&) = delete;
    HistoryLines& operator=(const HistoryLines&) = delete;

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const CHistoryLog* line : *GetMessageHistory()) {
            lines.push_back(line->text.substr(line->text.find(" : ") + 3));
        }
        return lines;
    }
};

/// The list's rows, top to bottom.
inline std::vector<CNewListBoxEntry*> RowsOf(CNewListBox* list)
{
    std::vector<CNewListBoxEntry*> rows;
    if (list != nullptr) {
        for (CNewListBoxEntry* row : *list) {
            rows.push_back(row);
        }
    }
    return rows;
}

/// A point the row's hit test takes: its own top row and left column do not.
inline CPoint InsideRow(const CNewListBoxEntry& row)
{
    return CPoint{row.GetX() + 2, row.GetY() + 2};
}
