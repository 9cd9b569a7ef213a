/** @file ForwardEventToList.h Offering an event to the members of a list in turn, as a country does with its units. */
#pragma once

#include "data/CList.h"

class CTQEvent;

/// Offers the event to each member from the first to the last through its HandleEvent
/// and stops at the first that takes it (non-zero). The result is that member's, 0
/// when none took it or the list is empty. Members removed while the list
/// was locked are skipped. The next node is read before each member runs, so a member
/// may leave the list while it handles the event (but must not remove another).
template <typename T>
int ForwardEventToList(CList<T*>& list, CTQEvent* event)
{
    typename CList<T*>::Node* node = list.GetHead();
    while (node != nullptr) {
        typename CList<T*>::Node* next = node->next;
        if (node->deleted == 0) {
            T* member = node->data;
            if (const int result = member->HandleEvent(event); result != 0) {
                return result;
            }
        }
        node = next;
    }
    return 0;
}
