/** @file NetEventUnpackFuzz.cpp Fuzzing the reading of game-event messages from other machines. */
#include "events/CTQNetEvent.h"
#include "events/EventFactory.h"
#include "events/EventOrigin.h"
#include "events/MessageBuffer.h"
#include "events/NetEventPacker.h"
#include "events/NetEventReceive.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Whatever the bytes, reading them must neither crash nor touch memory outside the
// message and the block. What it accepts must also be whole: the factory rebuilds
// it, and packed again it reads back to the same block.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0x20000) {
        return 0;
    }
    static const bool session = [] {
        SessionSlotQueries queries;
        queries.countryOfSlot = [](std::int32_t slot) { return slot; };
        queries.isHostSlot = [](std::int32_t slot) { return slot == 0; };
        SetSessionSlotQueries(queries);
        return true;
    }();
    (void)session;

    const auto length = static_cast<std::int32_t>(size);
    RebuildReceivedEvent(data, length, 1);

    const std::vector<std::uint8_t> block = UnpackNetEvent(data, length);
    if (block.empty()) {
        return 0;
    }
    CTQNetEvent raw;
    if (raw.SetFromBuffer(block.data(), block.size()) == 0) {
        __builtin_trap();
    }
    const std::unique_ptr<CTQEvent> rebuilt(CreateEventFromNet(&raw));
    if (rebuilt == nullptr) {
        __builtin_trap();
    }
    MessageBuffer buffer;
    if (PackNetEvent(buffer, raw)) {
        const std::vector<std::uint8_t> again =
            UnpackNetEvent(buffer.GetStorage(), static_cast<std::int32_t>(buffer.GetSize()));
        if (again != block) {
            __builtin_trap();
        }
    }
    return 0;
}
