/** @file InterfaceButtonIds.cpp The ids of the interface buttons, their names in "db\buttons.txt" and the key names of their shortcuts. */
#include "widgets/InterfaceButtonIds.h"

#include "platform/win32/WinStrings.h"

namespace {

struct NamedCode {
    const char* name;
    std::int32_t code;
};

constexpr NamedCode kButtonNames[] = {
#define BRANNOCH_BUTTON_NAME(name, id) {#name, id},
    BRANNOCH_INTERFACE_BUTTONS(BRANNOCH_BUTTON_NAME)
#undef BRANNOCH_BUTTON_NAME
};

/// The function keys count down from F1 as the input events number them.
constexpr NamedCode kShortcutNames[] = {
    {"enter", 13}, {"esc", 14}, {"del", 7},   {"f1", 255}, {"f2", 254}, {"f3", 253}, {"f4", 252},
    {"f5", 251},   {"f6", 250}, {"f7", 249}, {"f8", 248}, {"f9", 247}, {"f10", 246},
};

template <std::size_t N>
const NamedCode* FindName(const NamedCode (&table)[N], const char* name)
{
    for (const NamedCode& entry : table) {
        if (Windows::stricmp(entry.name, name) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

std::int32_t FindInterfaceButtonId(const char* name)
{
    const NamedCode* entry = FindName(kButtonNames, name);
    return entry != nullptr ? entry->code : -1;
}

std::int32_t FindInterfaceShortcutCode(const char* name)
{
    const NamedCode* entry = FindName(kShortcutNames, name);
    return entry != nullptr ? entry->code : static_cast<signed char>(name[0]);
}
