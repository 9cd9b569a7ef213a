/** @file CTQObjectList.cpp The owning list of named objects and its event walk. */
#include "core/CTQObjectList.h"

#include <utility>

CTQObjectList::~CTQObjectList()
{
    for (Node* node = GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            delete node->data;
        }
    }
}

CTQObjectList::Position CTQObjectList::FindMember(CTQObj* member)
{
    for (Node* node = GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data == member) {
            return Position(node);
        }
    }
    return Position();
}

void CTQObjectList::RemoveAndDelete(CTQObj* member)
{
    // A locked list only marks the node; searching unmarked nodes keeps a second call
    // for the same member from deleting it twice.
    const Position position = FindMember(member);
    if (!position) {
        return;
    }
    RemoveNode(position);
    if (walks_ > 0) {
        removedDuringWalk_.push_back(member);
        return;
    }
    delete member;
}

bool CTQObjectList::Unlink(CTQObj* member)
{
    return RemoveNode(FindMember(member));
}

CTQObjectList::Walk::Walk(CTQObjectList& list) : list_(list)
{
    if (list_.walks_++ == 0) {
        list_.Lock();
    }
}

CTQObjectList::Walk::~Walk()
{
    if (--list_.walks_ > 0) {
        return;
    }
    list_.Unlock();
    const std::vector<CTQObj*> removed = std::move(list_.removedDuringWalk_);
    list_.removedDuringWalk_.clear();
    for (CTQObj* member : removed) {
        delete member;
    }
}

int CTQObjectList::HandleEvent(CTQEvent* event)
{
    // The walk's nodes stay while it runs, whatever the members remove meanwhile.
    const Walk walk(*this);
    return OfferFromTail(event);
}

int CTQObjectList::OfferFromTail(CTQEvent* event)
{
    for (Node* node = GetTail(); node != nullptr;) {
        Node* previous = node->prev;
        if (node->deleted != 0) {
            node = previous;
            continue;
        }
        CTQObj* member = node->data;
        const int result = member->HandleEvent(event);
        if (result == 0) {
            node = previous;
            continue;
        }
        if (result == 1) {
            RemoveAndDelete(member);
        } else if (result == 2) {
            RemoveNode(Position(node));
            AddTail(member);
        }
        return 3;
    }
    return 0;
}
