/** @file ConfigFuzz.cpp Fuzzing the reading of the settings file config.tq. */
#include "FuzzTarget.h"

#include "core/CConfig.h"

#include <cstring>

// Whatever config.tq holds, the settings come out within their ranges, and the file
// the game writes back reads back to itself.
BRANNOCH_FUZZ_TARGET(ConfigFuzz)
{
    WriteFuzzFile(CConfig::kFileName, FuzzText(data, size));
    CConfig config;
    config.ReadConfigFile();
    const ConfigBlock& block = config.GetBlock();
    FuzzRequire(block.GetAiAggressiveness() >= 0 && block.GetAiAggressiveness() <= ConfigBlock::kMaxAiAggressiveness
            && block.GetDifficulty() >= 0 && block.GetDifficulty() <= ConfigBlock::kMaxDifficulty
            && block.GetGameSpeed() >= 0 && block.GetGameSpeed() <= ConfigBlock::kMaxGameSpeed
            && block.GetSoundVolume() >= 0 && block.GetSoundVolume() <= ConfigBlock::kMaxVolume
            && block.GetMusicVolume() >= 0 && block.GetMusicVolume() <= ConfigBlock::kMaxVolume
            && block.GetAutosave() >= 0 && block.GetAutosave() <= ConfigBlock::kMaxAutosave,
        "every setting lies within its range");
    FuzzRequire(strnlen(block.GetPlayerName(), ConfigBlock::kPlayerNameSize) < ConfigBlock::kPlayerNameSize
            && strnlen(block.GetHostAddress(), ConfigBlock::kHostAddressSize) < ConfigBlock::kHostAddressSize,
        "the texts end inside their fields");

    const std::string written = ReadFuzzFile(CConfig::kFileName);
    CConfig again;
    again.ReadConfigFile();
    FuzzRequire(ReadFuzzFile(CConfig::kFileName) == written, "the settings file written reads back to itself");
    return 0;
}
