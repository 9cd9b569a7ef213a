/** @file EventFileFuzz.cpp Fuzzing a scripted-event file. */
#include "FuzzTarget.h"

#include "core/IdRegistries.h"
#include "core/TQEventScope.h"
#include "script/CNewGameEvent.h"
#include "script/CScriptedEventManager.h"

#include <array>
#include <vector>

// Reads the input as an event file. What a file gives is sorted into the list of its
// kind, every event answers for itself with no scope to act on, and the events leave
// the registry with their manager.
BRANNOCH_FUZZ_TARGET(EventFileFuzz)
{
    static constexpr std::array<std::int32_t, CScriptedEventManager::kListCount> kKinds = {0, 1, 3, 2};
    InitIdRegistries(CTQID{}, 0);
    WriteFuzzFile("db\\events\\fuzz.txt", FuzzText(data, size));
    std::vector<CTQID> ids;
    {
        CScriptedEventManager manager;
        if (ReadsWithoutFatalError([&] { manager.LoadEventFile("db\\events\\fuzz.txt"); })) {
            for (std::size_t list = 0; list < CScriptedEventManager::kListCount; ++list) {
                for (const auto& event : manager.GetEvents(list)) {
                    FuzzRequire(event->GetKind() == kKinds[list], "an event lies in the list of its kind");
                    FuzzRequire(manager.FindEvent(event->GetId().number) != nullptr, "every event is found by its id");
                    FuzzRequire(event->GetActionCount() <= CNewGameEvent::kActionCount, "at most four actions");
                    TQEventScope none;
                    for (int action = -1; action <= CNewGameEvent::kActionCount; ++action) {
                        event->GetActionWeight(action, none);
                        event->DescribeAction(action, none);
                    }
                    event->DescribeImmediate(none);
                    event->GetName();
                    ids.push_back(event->GetId());
                }
            }
        }
    }
    for (const CTQID& id : ids) {
        FuzzRequire(FindIdentity(id) == nullptr, "the events leave the registry with their manager");
    }
    ClearIdRegistries();
    return 0;
}
