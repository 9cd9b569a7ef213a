/** @file CTQServer.h The host event handler, the one receiver of every host channel. */
#pragma once

#include "core/CTQObj.h"
#include "core/CTQStaticObject.h"

class CTQEvent;

/// Stand-in until the host event handler arrives: the object under the id (2, 1) and
/// the pointer through which the lookup by id reaches it. It takes no event yet.
class CTQServer : public CTQObj, public CTQStaticObject {
public:
    /// The empty name and the host event handler's id.
    CTQServer();

    /// 0: no channel has a handler yet.
    int HandleEvent(CTQEvent* event) override;
};

/// The host event handler of the running game; null between games.
CTQServer* GetServer();
/// Makes a fresh host event handler (deleting any earlier one) and returns it.
CTQServer* CreateServer();
/// Deletes the host event handler and clears the pointer.
void DeleteServer();
