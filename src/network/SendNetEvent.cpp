/** @file SendNetEvent.cpp Packing a raw event and handing its message to the session. */
#include "network/SendNetEvent.h"

#include "platform/dplay/MessageBuffer.h"
#include "events/NetEventLock.h"
#include "events/NetEventPacker.h"
#include "network/CDirectPlay.h"

// Turns a raw event into a message buffer and passes it to the session, for all players or one.
// Both senders hold the lock through packing and sending.
bool SendNetEventToAll(CDirectPlay& session, CTQNetEvent& event)
{
    NetEventLockHolder lock;
    MessageBuffer buffer;
    return PackNetEvent(buffer, event) && session.SendToAll(buffer.GetSize(), buffer.GetStorage());
}

bool SendNetEventToPlayer(CDirectPlay& session, CTQNetEvent& event, std::uint32_t player)
{
    NetEventLockHolder lock;
    MessageBuffer buffer;
    // A failed packing stops here, before the session sees the buffer.
    return PackNetEvent(buffer, event) && session.SendToPlayer(buffer.GetSize(), buffer.GetStorage(), player);
}
