/** @file InterfaceButtonTable.h The local player's table of interface buttons: read from "db\buttons.txt", one slot per button id, and what its owner does with the slots. */
#pragma once

#include "widgets/InterfaceButtonIds.h"

#include <array>
#include <cstdint>

class CScriptReader;
class CTQInterfaceBaseBtn;

/// A slot per button id; empty where the file defines no button of the id. The buttons
/// are the table's owner's: it deletes them with RemoveInterfaceButtons.
using InterfaceButtonTable = std::array<CTQInterfaceBaseBtn*, kInterfaceButtonSlots>;

/// Empties the slots (forgetting what they held) and reads the file's buttons into them.
void LoadInterfaceButtons(InterfaceButtonTable& table, const char* file);
/// Reads the file's blocks, one button each, into the table's slots.
void ReadInterfaceButtons(InterfaceButtonTable& table, CScriptReader& reader);

/// The button of the slot; null for an empty slot or an index of no slot.
CTQInterfaceBaseBtn* GetInterfaceButton(const InterfaceButtonTable& table, std::int32_t index);
/// Enables the slot's button, as far as the tutorial allows.
void EnableInterfaceButton(const InterfaceButtonTable& table, std::int32_t index);
/// Disables the slot's button: a push button pops up first; it shows its disabled look.
void DisableInterfaceButton(const InterfaceButtonTable& table, std::int32_t index);
/// Moves the slot's button to its home position and enables it.
void ShowInterfaceButton(const InterfaceButtonTable& table, std::int32_t index);
/// Parks the slot's button off screen, where it takes no input.
void HideInterfaceButton(const InterfaceButtonTable& table, std::int32_t index);
void HideInterfaceButtons(const InterfaceButtonTable& table);
/// Takes every button out of the interface and deletes it; the slots are left empty.
void RemoveInterfaceButtons(InterfaceButtonTable& table);
