/** @file SendSettingsToSession.cpp The two settings messages of the host. */
#include "frontend/SendSettingsToSession.h"

#include "core/CConfig.h"
#include "core/WellKnownIds.h"
#include "events/CTQOptionsEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "network/CDirectPlay.h"

// Sends the host's settings as two messages, first the setting words and then the parse options,
// both read from the configuration at the time of the call. A later change reaches the players
// only through another call.
void SendSettingsToSession(CConfig& config)
{
    const CDirectPlay* session = GetDirectPlay();
    // A session object can exist without an open session, so both are checked.
    if (session == nullptr || !session->IsSessionOpen()) {
        return;
    }
    auto settings = MakeEvent<CTQSetOptionsEvent>(APPSET_OPTIONS, kSystemId);
    const GameSettingWords words = GetGameSettingWords(config.GetBlock());
    for (std::size_t k = 0; k < words.size(); ++k) {
        settings->Set(CTQSetOptionsEventData::settings.At(k), words[k]);
    }
    SendEventToNetNow(settings.release());
    SendEventToNetNow(new CTQOptionsEvent(kSystemId, config.GetParseOptions()));
}
