/** @file SettingChangeLines.h The green lines that tell the menu pages' players which game settings changed. */
#pragma once

#include <cstdint>

class ConfigBlock;
class CNewListBox;

/// The three settings the options box may change, as the lines tell them.
struct SShownSettings {
    std::int32_t aiAggressiveness = 0;
    std::int32_t difficulty = 0;
    std::int32_t gameSpeed = 0;
};

/// The three settings of the block.
SShownSettings ShownSettingsOf(const ConfigBlock& block);

/// A green line naming the setting and its new value's text (of the table of keys, by
/// value) when the value changed; nothing when it did not, or when the table has no
/// text for the new value.
void AddSettingChangeLine(CNewListBox& list, std::int32_t newValue, std::int32_t oldValue,
                          const char* const* valueKeys, std::int32_t valueCount, const char* settingKey);

/// One line for each of the three settings that differs, in the order aggressiveness,
/// difficulty, speed.
void AddSettingChangeLines(CNewListBox& list, const SShownSettings& now, const SShownSettings& before);
