/** @file LoopbackListener.cpp A listening TCP socket on 127.0.0.1 whose accepts wait a bounded time. */
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackListener::LoopbackListener(std::uint16_t port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    if (descriptor_ < 0) {
        return;
    }
    // A server started again at once takes its port back from connections still closing.
    const int on = 1;
    setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    listening_ = bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 listen(descriptor_, 16) == 0;
}

LoopbackListener::~LoopbackListener()
{
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

int LoopbackListener::accept(int waitMs) const
{
    pollfd waiting{descriptor_, POLLIN, 0};
    if (!listening_ || poll(&waiting, 1, waitMs) <= 0) {
        return -1;
    }
    return accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
}
