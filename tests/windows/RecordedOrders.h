/** @file RecordedOrders.h The orders the actions send, as the host's servers are handed them at once or the scheduler holds them. */
#pragma once

#include "core/CTQStaticObject.h"
#include "core/IdRegistries.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/EventCatalogue.h"

#include <memory>
#include <vector>

/// Copies, of their own class, of what the host's servers (2, n) were handed at once.
inline std::vector<std::unique_ptr<CTQEvent>>& HandedToServer()
{
    static std::vector<std::unique_ptr<CTQEvent>> events;
    return events;
}

/// Every host server: notes what it is handed and takes nothing.
class OrderRecordingServer : public CTQStaticObject {
public:
    int HandleEvent(CTQEvent* event) override
    {
        HandedToServer().emplace_back(FindEventType(event->GetType())->factoryClass->fromEvent(*event));
        return 0;
    }
};

/// The server lookup lent to the recording server while the object lives.
class RecordedOrders {
public:
    RecordedOrders()
    {
        HandedToServer().clear();
        SetServerLookup([]() -> CTQStaticObject* { return &Server(); });
    }
    ~RecordedOrders()
    {
        SetServerLookup(nullptr);
        HandedToServer().clear();
    }
    RecordedOrders(const RecordedOrders&) = delete;
    RecordedOrders& operator=(const RecordedOrders&) = delete;

    /// Every event the scheduler holds, taken out in order.
    static std::vector<std::unique_ptr<CTQEvent>> TakeQueued()
    {
        std::vector<std::unique_ptr<CTQEvent>> events;
        while (CTQEvent* event = GetScheduler()->Pop()) {
            events.emplace_back(event);
        }
        return events;
    }

private:
    static OrderRecordingServer& Server()
    {
        static OrderRecordingServer server;
        return server;
    }
};
