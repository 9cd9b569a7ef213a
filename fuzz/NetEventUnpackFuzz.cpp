/** @file NetEventUnpackFuzz.cpp Fuzzing the receiving path of game-event messages from other machines. */
#include "ReceivedMessageChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0x20000) {
        return 0;
    }
    static const bool session = [] {
        InstallCheckedSession();
        return true;
    }();
    (void)session;
    if (!CheckReceivedMessage(data, static_cast<std::int32_t>(size)).sound) {
        __builtin_trap();
    }
    return 0;
}
