/** @file Bsocket.h A blocking IPv4 TCP socket of the online lobby, and the blocks every lobby connection is framed in. */
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <vector>

/// One TCP connection of the lobby. Nothing throws: an operation answers -1 (or a short
/// count), keeps the error number as the last error and some print a report. One thread
/// may receive while another sends and a third closes to end the receiver's wait.
class Bsocket {
public:
    /// The states a socket goes through.
    static constexpr int kNew = 1;
    static constexpr int kCreated = 2;
    static constexpr int kConnected = 4;
    static constexpr int kListening = 8;
    static constexpr int kClosed = 16;
    /// The last error before any failure.
    static constexpr int kNoError = -12345;

    Bsocket(int port, int reuseAddress, int chunkSize);
    virtual ~Bsocket();
    Bsocket(const Bsocket&) = delete;
    Bsocket& operator=(const Bsocket&) = delete;

    /// A new TCP descriptor with address reuse (when asked) and no send delay: 1, or -1.
    int Create();
    /// Fills the address with the port and the host's first IPv4 address (the any address
    /// for an empty host): 0, or -1 with the resolver's error as last error.
    int Resolve(const char* host);
    /// Creates a descriptor and connects it: 1, or -1. A port below 1 or an empty host is
    /// reported and tried all the same.
    int Connect(int port, const char* host);
    /// Closes, then connects again; the outcome is not told: 0.
    int Reconnect(int port, const char* host);
    /// Shuts the connection down, which ends a receive waiting on another thread, and
    /// closes it: 0, or -1 when there was nothing to close.
    int Close();
    /// Adopts a connected descriptor.
    void Attach(int descriptor);

    /// Sends until all n bytes went or a send failed: the count sent.
    int SendAll(const void* bytes, int n);
    /// Receives until n bytes came, the peer closed or a receive failed: the count received.
    int ReceiveExact(void* buffer, int n);
    /// Receives one byte at a time into buffer until the terminator came (the count with it)
    /// or until the byte at index size - 2 was stored, the peer closed or a receive failed (-1).
    int ReceiveUntil(char* buffer, int size, char terminator);

    int GetSocket() const { return descriptor_; }
    int GetState() const { return state_; }
    int GetPort() const { return port_; }
    int GetLastError() const { return lastError_; }
    const std::string& GetHost() const { return host_; }
    void SetChunkSize(int n) { chunkSize_ = n; }

private:
    /// A send or a receive borrows the descriptor for its whole length. A close meanwhile
    /// shuts the connection down at once and leaves the closing to the last borrower, so no
    /// call ever runs on a descriptor number the system may have given to another file.
    class Use {
    public:
        explicit Use(Bsocket& socket);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        int Descriptor() const { return descriptor_; }

    private:
        Bsocket& socket_;
        int descriptor_;
    };

    void RecordError();
    int CloseDescriptor(int descriptor);

    int port_;
    int reuseAddress_;
    int chunkSize_; ///< the piece size of a receive of unknown length
    std::string host_;
    std::atomic<int> state_{kNew};
    std::atomic<int> descriptor_{-1};
    sockaddr_in address_{};
    std::atomic<int> lastError_{kNoError};
    std::mutex useMutex_; ///< guards the borrowers' count and a close left to them
    int users_ = 0;
    int closeLater_ = -1;
};

/// Sends n bytes as one block: the decimal length, a 0 byte, the bytes. False when a send
/// moved fewer bytes than asked.
bool SendBlock(Bsocket& socket, const void* bytes, int n);
/// Receives one block of 1 to limit bytes into payload: its length text of at most 29
/// characters before the 0 byte, then exactly that many bytes. False on any failure; a
/// length out of range is refused before any byte of the payload is read.
bool ReceiveBlock(Bsocket& socket, int limit, std::vector<std::uint8_t>& payload);
