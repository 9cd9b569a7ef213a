/** @file CTQStaticObject.h The base of the fixed objects that events find by kind: the servers and the countries. */
#pragma once

#include "data/CTQID.h"

class CTQEvent;

/// An object with an id that is never registered: FindStaticObject finds it by the
/// id's kind (the host event handler, the country in a slot).
class CTQStaticObject {
public:
    /// Starts with the null id.
    CTQStaticObject() = default;
    virtual ~CTQStaticObject() = default;

    /// Stores the id. 1.
    virtual int SetId(CTQID id);
    /// Sets the null id. 1.
    virtual int ClearId();
    /// 0: the base takes no event. Countries, the local player and the servers override it.
    virtual int HandleEvent(CTQEvent* event);

    CTQID GetId() const { return id_; }

private:
    CTQID id_;
};
