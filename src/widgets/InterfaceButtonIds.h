/** @file InterfaceButtonIds.h The ids of the interface buttons, their names in "db\buttons.txt" and the key names of their shortcuts. */
#pragma once

#include <cstddef>
#include <cstdint>

/// Every named interface button: its name in the button file and its id, which is also
/// its slot in the button table. Ids 2 and 3 have no name.
#define BRANNOCH_INTERFACE_BUTTONS(X) \
    X(BUTTON_ZOOM_IN, 0) \
    X(BUTTON_ZOOM_OUT, 1) \
    X(BUTTON_SPLIT_ARMY, 4) \
    X(BUTTON_CREATE_UNIT, 5) \
    X(BUTTON_REORGANISE_ARMY, 6) \
    X(BUTTON_DISBAND_ARMY, 7) \
    X(BUTTON_MERGE, 8) \
    X(BUTTON_UNLOAD_ARMY, 9) \
    X(BUTTON_BUILD_ARMY, 10) \
    X(BUTTON_BUILD_NAVY, 11) \
    X(BUTTON_SAVE_GAME, 12) \
    X(BUTTON_LOAD_GAME, 13) \
    X(BUTTON_GAME_SETTING, 14) \
    X(BUTTON_EXIT_SORVIK, 15) \
    X(BUTTON_VIEW_STATISTICS, 16) \
    X(BUTTON_MAPMODE_TYPE_A, 17) \
    X(BUTTON_MAPMODE_TYPE_B, 18) \
    X(BUTTON_MAPMODE_TYPE_C, 19) \
    X(BUTTON_MAPMODE_TYPE_D, 20) \
    X(BUTTON_MAPMODE_TYPE_E, 21) \
    X(BUTTON_MAPMODE_TOGGLE_A, 22) \
    X(BUTTON_MAPMODE_TOGGLE_B, 23) \
    X(BUTTON_MAPMODE_TOGGLE_C, 24) \
    X(BUTTON_QUICK_SAVE, 25) \
    X(BUTTON_QUICK_LOAD, 26) \
    X(BUTTON_EDITOR_CITY, 27) \
    X(BUTTON_EDITOR_PORT, 28) \
    X(BUTTON_EDITOR_UNIT, 29) \
    X(BUTTON_EDITOR_MANUFACTORY, 30) \
    X(BUTTON_EDITOR_TERRAIN, 31) \
    X(BUTTON_EDITOR_DELETE, 32)

enum InterfaceButtonId : std::int32_t {
#define BRANNOCH_BUTTON_ID(name, id) name = id,
    BRANNOCH_INTERFACE_BUTTONS(BRANNOCH_BUTTON_ID)
#undef BRANNOCH_BUTTON_ID
};

/// Slots of the button table: one per id, 0 to 32.
inline constexpr std::size_t kInterfaceButtonSlots = 33;

/// The id of a button name, letter case ignored; -1 for a name of no button.
std::int32_t FindInterfaceButtonId(const char* name);

/// The key code of a shortcut's key name, letter case ignored: "enter" 13, "esc" 14,
/// "del" 7, "f1" to "f10" 255 down to 246; any other text gives its first character,
/// as a signed byte.
std::int32_t FindInterfaceShortcutCode(const char* name);
