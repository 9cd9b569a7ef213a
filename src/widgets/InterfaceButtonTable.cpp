/** @file InterfaceButtonTable.cpp The local player's table of interface buttons: read from "db\buttons.txt", one slot per button id, and what its owner does with the slots. */
#include "widgets/InterfaceButtonTable.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "widgets/CTQInterfaceGenericButton.h"
#include "widgets/CTQInterfaceHoldButton.h"
#include "widgets/CTQInterfaceLightedButton.h"
#include "widgets/CTQInterfacePressButton.h"

#include <memory>
#include <utility>

namespace {

/// The button of the block's kind, not yet read; a word of no kind is a script error.
std::unique_ptr<CTQInterfaceBaseBtn> MakeButton(const CScriptReader& reader, InterfaceButtonTable& table)
{
    switch (reader.GetLhs().id) {
    case kw_press:
        return std::make_unique<CTQInterfacePressButton>(table);
    case kw_hold:
        return std::make_unique<CTQInterfaceHoldButton>(table);
    case kw_lighted: {
        auto button = std::make_unique<CTQInterfaceLightedButton>(table);
        button->SetFrameCount(1);
        return button;
    }
    case kw_generic:
        return std::make_unique<CTQInterfaceGenericButton>(table);
    default:
        reader.ScriptError("Unexpected field");
    }
}

/// A button of an id of no slot would be written before the table, and one of an id
/// already held would leave the first listed and never deleted: the one that cannot
/// stay goes at once (a button leaves the interface's list as it is deleted).
void Store(InterfaceButtonTable& table, std::unique_ptr<CTQInterfaceBaseBtn> button)
{
    const std::int32_t id = button->GetId();
    if (id < 0 || static_cast<std::size_t>(id) >= table.size()) {
        return;
    }
    delete table[id];
    table[id] = button.release();
}

} // namespace

void LoadInterfaceButtons(InterfaceButtonTable& table, const char* file)
{
    table.fill(nullptr);
    // The reader closes the file as it goes, after a script error too.
    CScriptReader reader;
    reader.Open(file, "r");
    ReadInterfaceButtons(table, reader);
}

void ReadInterfaceButtons(InterfaceButtonTable& table, CScriptReader& reader)
{
    while (ReadTopLevelStatement(reader, "InterfaceButton file")) {
        // Held until stored: a script error inside the block leaves nothing behind.
        std::unique_ptr<CTQInterfaceBaseBtn> button = MakeButton(reader, table);
        RequireBlock(reader, "No Left Curly");
        button->Read(reader);
        Store(table, std::move(button));
    }
}

CTQInterfaceBaseBtn* GetInterfaceButton(const InterfaceButtonTable& table, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[index] : nullptr;
}

void EnableInterfaceButton(const InterfaceButtonTable& table, std::int32_t index)
{
    if (CTQInterfaceBaseBtn* button = GetInterfaceButton(table, index)) {
        button->Enable();
    }
}

void DisableInterfaceButton(const InterfaceButtonTable& table, std::int32_t index)
{
    if (CTQInterfaceBaseBtn* button = GetInterfaceButton(table, index)) {
        button->Disable();
    }
}

void ShowInterfaceButton(const InterfaceButtonTable& table, std::int32_t index)
{
    if (CTQInterfaceBaseBtn* button = GetInterfaceButton(table, index)) {
        button->ShowAtHome();
        button->Enable();
    }
}

void HideInterfaceButton(const InterfaceButtonTable& table, std::int32_t index)
{
    if (CTQInterfaceBaseBtn* button = GetInterfaceButton(table, index)) {
        button->SetPosition(CTQInterfaceBaseBtn::kParked, CTQInterfaceBaseBtn::kParked);
    }
}

void HideInterfaceButtons(const InterfaceButtonTable& table)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        HideInterfaceButton(table, static_cast<std::int32_t>(index));
    }
}

void RemoveInterfaceButtons(InterfaceButtonTable& table)
{
    for (CTQInterfaceBaseBtn*& slot : table) {
        // The button leaves the interface's list as it goes.
        delete std::exchange(slot, nullptr);
    }
}
