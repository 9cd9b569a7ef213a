/** @file SettingChangeLines.cpp The setting-change lines: the settings' value texts and the line's format. */
#include "frontend/SettingChangeLines.h"

#include "core/ConfigBlock.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "frontend/CFrontendOptions.h"
#include "graphics/CFontDB.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"

#include <iterator>
#include <string>

namespace {

// Reports changed game settings as green lines in a list. ShownSettingsOf takes a snapshot of the
// three settings, and AddSettingChangeLines compares two such snapshots, adding a line for each
// setting that differs. The texts are found by using the value as an index into a key table.
constexpr const char* kLineFont = "gfx\\fonts\\proforma12.bmp";
constexpr std::int32_t kLineWidth = 346;

const char* const kAggressivenessKeys[] = {"FEOPT_AI_LEVEL1", "FEOPT_AI_LEVEL2", "FEOPT_AI_LEVEL3",
                                           "FEOPT_AI_LEVEL4", "FEOPT_AI_LEVEL5"};
// The key numbers run backwards here: difficulty 0 reads FE_DIFFI5 and difficulty 4 reads
// FE_DIFFI1.
const char* const kDifficultyKeys[] = {"FE_DIFFI5", "FE_DIFFI4", "FE_DIFFI3", "FE_DIFFI2", "FE_DIFFI1"};
const char* const kGameSpeedKeys[] = {"FEOPT_GAMESPEED2", "FEOPT_GAMESPEED3", "FEOPT_GAMESPEED4",
                                      "FEOPT_GAMESPEED5", "FEOPT_GAMESPEED6", "FEOPT_GAMESPEED7"};

} // namespace

SShownSettings ShownSettingsOf(const ConfigBlock& block)
{
    return {block.GetAiAggressiveness(), block.GetDifficulty(), block.GetGameSpeed()};
}

void AddSettingChangeLine(CNewListBox& list, std::int32_t newValue, std::int32_t oldValue,
                          const char* const* valueKeys, std::int32_t valueCount, const char* settingKey)
{
    // The range check guards the table lookup below; only the new value is used as an index, so an
    // old value out of range does no harm.
    if (newValue == oldValue || newValue < 0 || newValue >= valueCount) {
        return;
    }
    // The two texts joined form the format, which is filled with the setting's name first and its
    // new value second.
    const std::string format = std::string(LookupText("FECLI_HOSTSET1")) + LookupText("FECLI_HOSTSET2");
    const std::string line = FormatText(format.c_str(), LookupText(settingKey), LookupText(valueKeys[newValue]));
    list.AddEntry(new CNewListBoxString(CFontDB::GetFont(GetFontDatabase(), kLineFont), line.c_str(), kLineWidth,
                                        CVideo::MakeColor(0, 255, 0), false, false));
}

// The speed is shifted by the lowest speed to become an index: the lowest speed gives 0 and so
// FEOPT_GAMESPEED2. Shifting both the old and the new value leaves the comparison between them
// unchanged.
void AddSettingChangeLines(CNewListBox& list, const SShownSettings& now, const SShownSettings& before)
{
    AddSettingChangeLine(list, now.aiAggressiveness, before.aiAggressiveness, kAggressivenessKeys,
                         static_cast<std::int32_t>(std::size(kAggressivenessKeys)), "FEOPT_AIAGGRE");
    AddSettingChangeLine(list, now.difficulty, before.difficulty, kDifficultyKeys,
                         static_cast<std::int32_t>(std::size(kDifficultyKeys)), "FEOPT_DIFFICULTY");
    // The speeds' texts begin with the lowest speed the box offers.
    AddSettingChangeLine(list, now.gameSpeed - CFrontendOptions::kLowestSpeed,
                         before.gameSpeed - CFrontendOptions::kLowestSpeed, kGameSpeedKeys,
                         static_cast<std::int32_t>(std::size(kGameSpeedKeys)), "FEOPT_GAMESPEED");
}
