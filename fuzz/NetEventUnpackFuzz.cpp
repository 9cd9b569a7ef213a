/** @file NetEventUnpackFuzz.cpp Fuzzing the receiving path of game-event messages from other machines. */
#include "FuzzTarget.h"

#include "events/ReceivedMessageChecks.h"

#include <cstddef>
#include <cstdint>

// The receiving checks that the event tests make of their own corpus, from the host
// and from a client.
BRANNOCH_FUZZ_TARGET(NetEventUnpackFuzz)
{
    if (size > 0x20000) {
        return 0;
    }
    static const bool session = [] {
        InstallCheckedSession();
        return true;
    }();
    (void)session;
    FuzzRequire(CheckReceivedMessage(data, static_cast<std::int32_t>(size)).sound,
        "what the receiving path accepts is whole and held to the machine that sent it");
    return 0;
}
