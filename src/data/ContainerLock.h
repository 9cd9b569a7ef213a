/** @file ContainerLock.h Holds the lock of a list or a tree for one scope. */
#pragma once

/// Locks the container for as long as it lives and unlocks it when the scope ends,
/// however it ends: a fatal data error thrown half-way through a batch must not
/// leave later insertions waiting in a batch that nobody closes.
template <typename Container>
class ContainerLock {
public:
    explicit ContainerLock(Container& container) : container_(container) { container_.Lock(); }
    ~ContainerLock() { container_.Unlock(); }

    ContainerLock(const ContainerLock&) = delete;
    ContainerLock& operator=(const ContainerLock&) = delete;

private:
    Container& container_;
};
