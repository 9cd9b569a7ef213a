/** @file ThreadSafeList.h A list that the lobby's threads share under its own mutex. */
#pragma once

#include "network/lobby/Mutex.h"

#include <list>

/// The list and its lock in one: users lock, work on the list, unlock. The list frees its
/// nodes, never what an item points to.
template <typename T>
class ThreadSafeList : public std::list<T>, public Mutex {
public:
    ThreadSafeList() : Mutex("ThreadSafeList Mutex") {}
};
