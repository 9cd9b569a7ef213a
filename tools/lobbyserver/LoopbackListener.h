/** @file LoopbackListener.h A listening TCP socket on 127.0.0.1 whose accepts wait a bounded time. */
#pragma once

#include <cstdint>

/// Listens on 127.0.0.1 at a port, never on another address: the lobby server is for this
/// machine's own games and tests.
class LoopbackListener {
public:
    explicit LoopbackListener(std::uint16_t port);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    bool listening() const { return listening_; }
    int descriptor() const { return descriptor_; }
    /// The next connection's descriptor, or -1 when none came within the time.
    int accept(int waitMs) const;

private:
    int descriptor_;
    bool listening_ = false;
};
