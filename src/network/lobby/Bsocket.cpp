/** @file Bsocket.cpp A blocking IPv4 TCP socket of the online lobby, and the blocks every lobby connection is framed in. */
#include "network/lobby/Bsocket.h"

#include "data/DebugLog.h"
#include "platform/win32/WinSock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

/// The largest length text of a block, its 0 byte and the one byte that tells it is too long.
constexpr int kLengthTextBuffer = 32;

} // namespace

// Wraps a blocking TCP socket and, on top of it, blocks made of a decimal length text, a 0 byte
// and the payload. Connect creates the descriptor, resolves the host and connects, while Attach
// takes over a descriptor that is already connected. Transfers hold a Use for their whole
// duration, which lets another thread call Close meanwhile: Close wakes them, and the last one to
// finish closes the descriptor. SendBlock and ReceiveBlock must be paired on the two ends.
Bsocket::Bsocket(int port, int reuseAddress, int chunkSize) : port_(port), reuseAddress_(reuseAddress), chunkSize_(chunkSize) {}

Bsocket::~Bsocket()
{
    Close();
    Windows::WSACleanup();
}

void Bsocket::RecordError()
{
    // Has to run right after the failing call, since later calls, logging included, may change
    // errno.
    lastError_ = errno;
}

int Bsocket::Create()
{
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor == -1) {
        RecordError();
        return -1;
    }
    descriptor_ = descriptor;
    const int on = 1;
    if (reuseAddress_ == 1 && setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        RecordError();
        ReportError("setsockopt reusable", "Unknown method", "Bsocket", 708);
        return -1;
    }
    // Turns off the delaying of small packets, which could otherwise hold back short writes such
    // as a block's length text.
    if (setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
        RecordError();
        ReportError("setsockopt nodelay", "Unknown method", "Bsocket", 717);
        return -1;
    }
    state_ = kCreated;
    return 1;
}

// Fills address_ from port_ and the host, so port_ must be set first. No host means the
// any-address; the result is 0, or -1 when a name cannot be resolved.
int Bsocket::Resolve(const char* host)
{
    address_ = sockaddr_in{};
    address_.sin_family = AF_INET;
    address_.sin_port = htons(static_cast<std::uint16_t>(port_));
    if (host == nullptr || host[0] == '\0') {
        address_.sin_addr.s_addr = htonl(INADDR_ANY);
        return 0;
    }
    // A dotted address is taken as it is: asking the resolver for its name first would
    // refuse every address without one. Names go through the resolver that lobby threads
    // may share.
    if (inet_pton(AF_INET, host, &address_.sin_addr) == 1) {
        return 0;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int result = getaddrinfo(host, nullptr, &hints, &found);
    if (result != 0 || found == nullptr) {
        RecordError();
        // getaddrinfo reports through its return value, so that code replaces the errno just
        // recorded.
        lastError_ = result;
        return -1;
    }
    // The hints ask for IPv4, which makes this cast valid. The first result is taken, and copied
    // before the list is freed.
    address_.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return 0;
}

int Bsocket::Connect(int port, const char* host)
{
    host_ = host != nullptr ? host : "";
    if (Create() == -1) {
        return -1;
    }
    if (port < 1) {
        ReportError("Port not set to valid portnumber! (Port is zero)\n", "Unknown method", "Bsocket", 323);
    }
    if (host_.empty()) {
        ReportError("No host specified", "Unknown method", "Bsocket", 328);
    }
    port_ = port;
    if (Resolve(host_.c_str()) == -1) {
        return -1;
    }
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) != 0) {
        RecordError();
        return -1;
    }
    state_ = kConnected;
    return 1;
}

int Bsocket::Reconnect(int port, const char* host)
{
    Close();
    Connect(port, host);
    return 0;
}

int Bsocket::Close()
{
    std::unique_lock<std::mutex> hold(useMutex_);
    // A socket that never got past kNew, or is closed already, gives -1, so a repeated Close does
    // not touch a descriptor again.
    if (state_ == kNew || state_ == kClosed) {
        return -1;
    }
    // Swapping in -1 means a transfer that starts from now on gets an invalid descriptor and
    // fails.
    const int descriptor = descriptor_.exchange(-1);
    state_ = kClosed;
    if (descriptor == -1) {
        return 0;
    }
    // Closing alone leaves a receive on another thread waiting; shutting down ends it, and
    // the thread closes the descriptor once it lets go of it.
    shutdown(descriptor, SHUT_RDWR);
    // While a transfer still uses the number it must stay open: once closed, the system could give
    // the same number to a new file or socket, and the transfer would act on that.
    if (users_ > 0) {
        closeLater_ = descriptor;
        return 0;
    }
    hold.unlock();
    return CloseDescriptor(descriptor);
}

int Bsocket::CloseDescriptor(int descriptor)
{
    if (close(descriptor) != 0) {
        RecordError();
        ReportError("The socket should be a closeable socket", "Unknown method", "Bsocket", 779);
        return -1;
    }
    return 0;
}

// Copies the descriptor and counts the user under the mutex Close holds, so Close either sees this
// user or has already replaced the descriptor with -1.
Bsocket::Use::Use(Bsocket& socket) : socket_(socket)
{
    const std::lock_guard<std::mutex> hold(socket_.useMutex_);
    descriptor_ = socket_.descriptor_;
    ++socket_.users_;
}

Bsocket::Use::~Use()
{
    int descriptor = -1;
    {
        const std::lock_guard<std::mutex> hold(socket_.useMutex_);
        if (--socket_.users_ == 0) {
            // The swap leaves -1 in closeLater_, so a descriptor handed over by Close is closed
            // once, by the last user.
            std::swap(descriptor, socket_.closeLater_);
        }
    }
    // The inner scope has released the mutex by now, so other threads are not held up by the
    // closing.
    if (descriptor != -1) {
        socket_.CloseDescriptor(descriptor);
    }
}

void Bsocket::Attach(int descriptor)
{
    descriptor_ = descriptor;
    // Marking it connected is what makes a later Close act on this descriptor, which the socket
    // owns from here on.
    state_ = kConnected;
}

// Loops because send may take only part of the bytes. Returns the number sent; anything below n
// means an error cut it short.
int Bsocket::SendAll(const void* bytes, int n)
{
    const auto* at = static_cast<const std::uint8_t*>(bytes);
    const Use use(*this);
    int sent = 0;
    while (sent < n) {
        // A peer that went away must end the send, not the program.
        const ssize_t moved = send(use.Descriptor(), at + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
        if (moved < 0) {
            RecordError();
            break;
        }
        sent += static_cast<int>(moved);
    }
    return sent;
}

int Bsocket::ReceiveExact(void* buffer, int n)
{
    auto* at = static_cast<std::uint8_t*>(buffer);
    const Use use(*this);
    int received = 0;
    while (received < n) {
        const ssize_t moved = recv(use.Descriptor(), at + received, static_cast<std::size_t>(n - received), 0);
        if (moved < 0) {
            RecordError();
            break;
        }
        // Zero means the peer has ended its side. That is no error, so lastError_ keeps its old
        // value and the short count tells the caller.
        if (moved == 0) {
            break;
        }
        received += static_cast<int>(moved);
    }
    return received;
}

// Reads single bytes so that nothing after the terminator is consumed; those bytes belong to the
// payload, which ReceiveExact fetches next.
int Bsocket::ReceiveUntil(char* buffer, int size, char terminator)
{
    const Use use(*this);
    for (int index = 0; index < size; ++index) {
        const ssize_t moved = recv(use.Descriptor(), buffer + index, 1, 0);
        if (moved < 0) {
            RecordError();
            return -1;
        }
        // Reaching index size - 2 fails whatever byte was read. With a 32-byte buffer the
        // terminator may come at index 29 at the latest, after 29 characters.
        if (moved == 0 || index == size - 2) {
            return -1;
        }
        if (buffer[index] == terminator) {
            // The count includes the terminator, so even an empty text gives 1 and stays distinct
            // from the failure value.
            return index + 1;
        }
    }
    return -1;
}

bool SendBlock(Bsocket& socket, const void* bytes, int n)
{
    char length[kLengthTextBuffer];
    const int digits = std::snprintf(length, sizeof length, "%d", n);
    // The 0 byte is sent as well, because it ends the length for the receiver. A block of 300
    // bytes starts with "300" and 0, 4 bytes, followed by the payload.
    const int textSize = digits + 1;
    return socket.SendAll(length, textSize) == textSize && socket.SendAll(bytes, n) == n;
}

bool ReceiveBlock(Bsocket& socket, int limit, std::vector<std::uint8_t>& payload)
{
    char length[kLengthTextBuffer] = {};
    if (socket.ReceiveUntil(length, kLengthTextBuffer, '\0') <= 0) {
        return false;
    }
    // strtol rather than atoi: a length text of 29 digits overflows an int.
    const long n = std::strtol(length, nullptr, 10);
    // Checked before the resize, so the length a peer names cannot force an allocation above the
    // limit. Text without a number parses as 0 and is refused, as is an empty block.
    if (n < 1 || n > limit) {
        return false;
    }
    payload.resize(static_cast<std::size_t>(n));
    // After a short receive the payload already has its full size but is only partly filled, so
    // callers must go by the result.
    return socket.ReceiveExact(payload.data(), static_cast<int>(n)) == n;
}
