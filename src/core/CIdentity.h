/** @file CIdentity.h The base of the objects that events find through the identity registry. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>

class CTQEvent;

/// An object addressed by an id of its own. A registrable id (see IsRegistrableKind)
/// puts the object into the identity registry, where FindIdentity finds it; no two
/// objects may share a registered id. Other ids are only stored.
class CIdentity {
public:
    /// Starts with the null id.
    CIdentity() = default;
    /// Leaves the registry.
    virtual ~CIdentity();

    // The registry holds the object's address: a copy would carry the id unregistered.
    CIdentity(const CIdentity&) = delete;
    CIdentity& operator=(const CIdentity&) = delete;

    /// Takes the next id of this machine's dynamic kind. 1.
    virtual int AssignNewId();
    /// SetId of the id (type, number).
    virtual int SetIdParts(std::uint16_t type, std::int32_t number);
    /// Gives the object a new id. A registrable id that an object already carries (this
    /// one included) is the fatal DatabaseMismatch, at the line of the file being read
    /// if one is; otherwise the old id leaves the registry and the new one enters it.
    /// An id that is not registrable is stored, and the object leaves the registry. 1.
    virtual int SetId(CTQID id);
    /// Takes the object out of the registry and marks its id with kUnregisteredKind,
    /// the number kept; an id of a kind that is never registered is only marked. 1,
    /// or 0 when a registrable id finds no registry or the id is marked already.
    virtual int Unregister();
    /// 0: the base takes no event. Receivers override it.
    virtual int HandleEvent(CTQEvent* event);
    /// Whether the object is part of the game every machine holds, and so counts in the
    /// saved id counters. Objects of one machine alone (the host's computer players) take
    /// ids too, but the other machines know nothing of them.
    virtual bool IsSharedState() const { return true; }

    CTQID GetId() const { return id_; }

private:
    /// Unregisters the current id unless it is null or marked unregistered.
    void LeaveCurrentId();

    CTQID id_;
};
