/** @file RefillList.h Making a list again from its source, left as it is where it already holds what it would be made of. */
#pragma once

#include "data/CList.h"

#include <optional>

/// Makes the list hold, in the source's order, the value pick gives for each element
/// of the source that gives one (pick returns a std::optional of the list's type). A
/// list that already holds exactly those values, with no node marked removed, is left
/// as it is: the lists made again every day or month mostly come out as they were,
/// and are spared the freeing and making of every node. Pick is asked again when the
/// list is made anew, so it must answer alike.
template <typename T, typename Source, typename Pick>
void RefillList(CList<T>& list, const Source& source, Pick pick)
{
    const typename CList<T>::Node* node = list.GetHead();
    bool stands = true;
    for (const auto& element : source) {
        const std::optional<T> value = pick(element);
        if (!value) {
            continue;
        }
        // A list made anew holds no node that a locked walk marked removed.
        if (node == nullptr || node->deleted != 0 || !(node->data == *value)) {
            stands = false;
            break;
        }
        node = node->next;
    }
    if (stands && node == nullptr) {
        return;
    }
    list.RemoveAll();
    for (const auto& element : source) {
        if (const std::optional<T> value = pick(element)) {
            list.AddTail(*value);
        }
    }
}
