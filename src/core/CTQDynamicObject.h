/** @file CTQDynamicObject.h The base of the objects created in play that events find through the dynamic-object registry. */
#pragma once

#include "data/CTQID.h"

class CTQEvent;

/// An object created during play (units, divisions, combats, constructions) and found
/// by FindDynamicObject. There is no duplicate test: a second object under the same id
/// shadows the first until it leaves.
class CTQDynamicObject {
public:
    /// Starts with the null id.
    CTQDynamicObject() = default;
    /// Starts with the id and registers it at once.
    explicit CTQDynamicObject(CTQID id);
    /// Leaves the registry.
    virtual ~CTQDynamicObject();

    // The registry holds the object's address: a copy would carry the id unregistered.
    CTQDynamicObject(const CTQDynamicObject&) = delete;
    CTQDynamicObject& operator=(const CTQDynamicObject&) = delete;

    /// Takes the next id of this machine's dynamic kind. 1.
    virtual int AssignNewId();
    /// Unregisters the old id, stores the new one and registers it. The null id and
    /// the unregistered marker are stored without registering. 1.
    virtual int SetId(CTQID id);
    /// Takes the object out of the registry and leaves it the null id. 1, or 0 when
    /// there is no registry or the id is null or marked unregistered.
    virtual int Unregister();
    /// 0: the base takes no event. Units, divisions, combats and constructions override it.
    virtual int HandleEvent(CTQEvent* event);

    CTQID GetId() const { return id_; }

private:
    CTQID id_;
};
