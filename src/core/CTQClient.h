/** @file CTQClient.h The client identity, which applies the host's day steps on every machine. */
#pragma once

#include "core/CIdentity.h"

/// Stand-in until the clock's client object arrives: the identity under the client id
/// (8, 1), which is never registered, and the pointer through which the event router
/// reaches it. It takes no event yet.
class CTQClient : public CIdentity {
public:
    /// Carries the client id.
    CTQClient();
};

/// The client identity; null while none exists.
CTQClient* GetClient();
/// Makes a fresh client identity (deleting any earlier one) and returns it.
CTQClient* CreateClient();
/// Deletes the client identity and clears the pointer.
void DeleteClient();
