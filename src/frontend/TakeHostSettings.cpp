/** @file TakeHostSettings.cpp A joined machine taking over the host's settings and options. */
#include "frontend/TakeHostSettings.h"

#include "core/CConfig.h"
#include "events/CTQOptionsEvent.h"
#include "events/SessionEvents.h"

#include <cstddef>

// Copies the host's values into this machine's configuration block and its option list. One
// function returns the three values held beforehand so the caller can compare them with the new
// ones; the other matches options purely by position.
SShownSettings TakeHostSettings(CConfig& config, const CTQSetOptionsEvent& settings)
{
    ConfigBlock& block = config.GetBlock();
    const SShownSettings before = ShownSettingsOf(block);
    block.SetAiAggressiveness(static_cast<std::int32_t>(settings.Get(CTQSetOptionsEventData::settings.At(0))));
    block.SetDifficulty(static_cast<std::int32_t>(settings.Get(CTQSetOptionsEventData::settings.At(1))));
    block.SetGameSpeed(static_cast<std::int32_t>(settings.Get(CTQSetOptionsEventData::settings.At(2))));
    return before;
}

void TakeHostOptions(CConfig& config, const CTQOptionsEvent& options)
{
    const std::size_t count = options.Get(CTQOptionsEventData::count);
    std::size_t k = 0;
    // The shorter side decides: with a count of 3 and five local options, three are written and
    // the last two keep their status.
    for (CParseOption* option : config.GetParseOptions()) {
        if (k >= count) {
            break;
        }
        option->status = options.Get(CTQOptionsEventData::options.At(k)) ? 1 : 0;
        ++k;
    }
}
