/** @file CTQObjectList.h A list of named objects that owns its members and offers them events, newest first. */
#pragma once

#include "core/CTQObj.h"
#include "data/CList.h"

#include <cstdint>
#include <vector>

class CTQEvent;

/// Unlike a plain CList, this list owns its members: destroying it deletes every
/// member still listed. A node removed while the list was locked no longer counts as
/// a member, so its element is neither offered events nor deleted with the list.
class CTQObjectList : public CList<CTQObj*> {
public:
    CTQObjectList() = default;
    /// Deletes every member, then the nodes.
    ~CTQObjectList() override;

    // Two lists owning the same members would delete them twice.
    CTQObjectList(const CTQObjectList&) = delete;
    CTQObjectList& operator=(const CTQObjectList&) = delete;

    /// Removes the member and deletes it. A pointer that is not a member is left alone.
    /// During the list's own walk the member may be the one handling the event: it
    /// leaves the list at once but is deleted when the outermost walk ends.
    void RemoveAndDelete(CTQObj* member);
    /// Takes the member off the list without deleting it: false for a pointer that is
    /// no member. During a walk the node stays, marked, until the walk ends.
    bool Unlink(CTQObj* member);

    /// Offers the event to the members from the newest to the oldest until one takes
    /// it. The member's result decides: 0 passes the event on; 1 means the member is
    /// finished and it is removed and deleted; 2 moves it to the tail, where it is
    /// offered the next event first; any other takes the event. 3 once a member took
    /// it, 0 when none did. Members removed during the walk are passed over.
    virtual int HandleEvent(CTQEvent* event);

private:
    /// The list is locked while it is walked, nested walks included, and the members
    /// removed meanwhile are deleted when the outermost walk ends, a fatal error too.
    class Walk {
    public:
        explicit Walk(CTQObjectList& list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        CTQObjectList& list_;
    };
    int OfferFromTail(CTQEvent* event);

    std::uint32_t walks_ = 0;
    std::vector<CTQObj*> removedDuringWalk_;
    /// The first node holding the member that is not marked removed; empty when none.
    Position FindMember(CTQObj* member);
};
