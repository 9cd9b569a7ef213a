/** @file CRPC.h One end of a lobby connection: the remote calls, their builders and the two threads that carry them. */
#pragma once

#include "data/CList.h"
#include "network/lobby/Bsocket.h"
#include "network/lobby/CHandler.h"
#include "network/lobby/CQLIdentity.h"
#include "network/lobby/NetworkBuffer.h"
#include "network/lobby/NetworkReader.h"
#include "network/lobby/PSemaphoreList.h"
#include "network/lobby/PThread.h"
#include "network/lobby/UInteger4.h"

#include <atomic>
#include <cstdint>
#include <vector>

/// One received call, header first.
struct RPCData {
    std::vector<std::uint8_t> bytes;
};

/// A call is a header of six little-endian words (length, sender type and number,
/// receiver type and number, method) and its arguments, most significant byte first.
/// The reader thread reads the calls of the connected socket and runs their handlers;
/// the writer thread sends the calls any thread posts, in the order they were posted.
class CRPC {
public:
    /// The size of a call's header.
    static constexpr std::uint32_t kHeaderSize = 24;
    /// The method numbers run from 0 to kMethodCount - 1.
    static constexpr std::uint32_t kMethodCount = 24;

    /// Reads and writes on socket (not owned), accepting calls of up to limit bytes.
    CRPC(Bsocket& socket, std::int32_t limit);
    /// Frees what was received and what still waits to be sent; the owner joins both
    /// threads first.
    virtual ~CRPC();
    CRPC(const CRPC&) = delete;
    CRPC& operator=(const CRPC&) = delete;

    /// Starts the reader, then the writer: 1, or 0 as soon as one could not be made (a
    /// reader already started runs on).
    int Start();
    /// The body of both threads: reads on the reader, writes on the writer.
    void DispatchByThread();
    /// Queues a copy of a call (of its header's length) for the writer. A call of 1000
    /// bytes or more is reported and sent all the same; one whose header claims more bytes
    /// than it has, or fewer than a header, is reported and dropped.
    void PostMessage(const std::vector<std::uint8_t>& call);
    /// 1 once the reader (writer) thread has ended, 0 when it was not running.
    int JoinReader();
    int JoinWriter();

    /// The builders: the call of method from sender to receiver with the given arguments,
    /// handed to the endpoint. A sender or receiver with the null key is reported, and the
    /// call is sent all the same.
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 value);
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, std::uint32_t value);
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, const char* text);
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 first,
                     UInteger4 second);
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, const char* first,
                     const char* second, UInteger4 value);
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, const char* first,
                     const char* second, UInteger4 value, const char* third);
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 first,
                     UInteger4 second, const char* text1, const char* text2, const char* text3, UInteger4 last);
    /// A game's record with its extra text: what the client's handler of a game reads.
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 first,
                     UInteger4 second, const char* text1, const char* text2, const char* text3, UInteger4 last,
                     const char* extra);
    /// A call without arguments: the header alone, unchecked.
    static void Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method);

    /// Fills the process-wide handler table with the client's and the server's handlers;
    /// methods 8 and 9 have none. Before any endpoint starts.
    static void BuildHandlerTable();
    /// Deletes every handler of the table.
    static void DestroyHandlerTable();
    /// Puts handler (owned by the table from now on, null for none) in the entry of
    /// method, deleting the one there. For BuildHandlerTable and tests.
    static void SetHandler(std::uint32_t method, CHandler* handler);

private:
    void ReadMessages();
    void WriteMessages();
    void DispatchMessages();
    /// Appends an item at the back of the outgoing queue and counts it.
    void QueueOutgoing(NetworkBuffer item);

    CList<RPCData*> received_; ///< the reader thread's alone
    Bsocket& socket_;
    NetworkReader<Bsocket> reader_;
    PThread<CRPC> readerThread_;
    PThread<CRPC> writerThread_;
    PSemaphoreList<NetworkBuffer> outgoing_;
    std::atomic<std::int32_t> running_{0};
};
