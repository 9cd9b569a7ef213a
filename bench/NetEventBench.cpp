/** @file NetEventBench.cpp Messages per second packed and read back, for each kind of game event. */
#include "events/NetEventPacker.h"

#include "events/CTQChatEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQNetEvent.h"
#include "events/CharacterEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/DivisionEvents.h"
#include "events/GenericEvents.h"
#include "platform/dplay/MessageBuffer.h"
#include "events/ScriptEvents.h"
#include "events/SessionEvents.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The chunk of a file transfer is past the session's soft limit, so each one packed
/// says so on standard error; while the timings run, standard error goes nowhere.
class QuietStderr {
public:
    // Keeps a duplicate of the descriptor standard error had on entry, so that the destructor can
    // put it back.
    QuietStderr() : saved_(dup(STDERR_FILENO))
    {
        // Text still buffered belongs to the old target, so it is written out before the
        // descriptor changes.
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY);
        // Redirecting the descriptor itself also silences code that bypasses stdio. STDERR_FILENO
        // then holds its own reference to /dev/null, so the one from open can be closed.
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStderr()
    {
        // Flushed while the descriptor still points at /dev/null; otherwise leftover text would
        // appear once standard error is restored.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// Picks the record class by type number, fills in some fields for certain kinds, then gives every
// event its type and receiver. A number without a case, such as 74, becomes a plain
// CTQGenericEvent.
std::unique_ptr<CTQEvent> MakeEvent(std::uint32_t type)
{
    std::unique_ptr<CTQEvent> event;
    switch (type) {
    case 0:
        event = std::make_unique<CTQChatEvent>("Greetings from the northern marches, cousin.", 3, CTQID{1, -1});
        break;
    case 125: {
        auto diplomacy = std::make_unique<CTQDiplomaticEvent>();
        // Gives the 30 columns the values 0, 7, 14 and so on up to 203.
        for (std::uint32_t i = 0; i < 30; ++i) {
            diplomacy->Set(CTQDiplomaticEventData::columns.At(i), i * 7);
        }
        event = std::move(diplomacy);
        break;
    }
    case 268: {
        auto step = std::make_unique<CTQIntEvent>();
        step->Set(CTQIntData::value, 1);
        event = std::move(step);
        break;
    }
    case 272:
        event = std::make_unique<CTQPacketEvent>();
        break;
    case 282:
        event = std::make_unique<CTQDivisionLossesEvent>();
        break;
    case 377: {
        auto prestige = std::make_unique<CTQCharacterFloatEvent>();
        prestige->Set(CTQCharacterFloatEventData::character, CTQID{4712, 88});
        event = std::move(prestige);
        break;
    }
    case 404: {
        auto flag = std::make_unique<CTQFlagEvent>();
        flag->Set(CTQFlagEventData::name, std::string(40, 'f'));
        event = std::move(flag);
        break;
    }
    case 442: {
        // Twelve default ids fill the first of the three lists and the other two stay empty. The
        // span only views this array, so the array has to be alive while the constructor runs.
        const std::array<CTQID, 12> titles{};
        event = std::make_unique<CTQInheritEvent>(442, CTQID{2, 10}, CTQID{4712, 1}, CTQID{4712, 2}, 5,
                                                  CSimpleScore(10, 20, 30),
                                                  std::array<std::span<const CTQID>, 3>{titles, {}, {}});
        break;
    }
    default:
        event = std::make_unique<CTQGenericEvent>();
        break;
    }
    event->SetType(type);
    event->SetReceiver(CTQID{0xFFFF, -1});
    return event;
}

/// Packing the same record of the event kind into a new message.
void BM_PackNetEvent(benchmark::State& state)
{
    const std::unique_ptr<CTQEvent> event = MakeEvent(static_cast<std::uint32_t>(state.range(0)));
    CTQNetEvent raw;
    // The record is filled once, ahead of the loop, so the timing leaves out the conversion from
    // the event.
    raw.SetFromEvent(*event);
    const QuietStderr quiet;
    for (auto _ : state) {
        // A new buffer each round keeps messages from piling up in one; its construction and
        // destruction are part of the measured time.
        MessageBuffer buffer;
        benchmark::DoNotOptimize(PackNetEvent(buffer, raw));
        benchmark::DoNotOptimize(buffer.GetStorage());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(event->GetSize()) + "-byte record");
}

/// Reading the same packed message of the event kind back.
void BM_UnpackNetEvent(benchmark::State& state)
{
    const std::unique_ptr<CTQEvent> event = MakeEvent(static_cast<std::uint32_t>(state.range(0)));
    CTQNetEvent raw;
    raw.SetFromEvent(*event);
    MessageBuffer buffer;
    // Needed before the single pack below, which is where a file chunk would print its notice.
    const QuietStderr quiet;
    PackNetEvent(buffer, raw);
    // Copies out exactly the packed bytes, so every round reads the same input of the same length.
    const std::vector<std::uint8_t> message(buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize());
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnpackNetEvent(message.data(), static_cast<std::int32_t>(message.size())));
    }
    state.SetItemsProcessed(state.iterations());
    // This is the size of the packed message, whereas the packing benchmark's label gives the size
    // of the event record.
    state.SetLabel(std::to_string(message.size()) + "-byte message");
}

// Header only, one number, chat, diplomacy, division losses, character float, flag,
// inheritance, file chunk.
void EventKinds(benchmark::internal::Benchmark* benchmark)
{
    // Each number reaches MakeEvent through state.range(0). One added here without a case there
    // would still run, but measure the generic event.
    for (const int type : {74, 268, 0, 125, 282, 377, 404, 442, 272}) {
        benchmark->Arg(type);
    }
}

BENCHMARK(BM_PackNetEvent)->Apply(EventKinds);
BENCHMARK(BM_UnpackNetEvent)->Apply(EventKinds);

} // namespace
