/** @file CRPC.cpp One end of a lobby connection: the remote calls, their builders and the two threads that carry them. */
#include "network/lobby/CRPC.h"

#include "data/ByteOrder.h"
#include "data/DebugLog.h"
#include "platform/shell/TarskAssert.h"

#include <array>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

/// Calls this long or longer are more than the lobby ever meant to send.
constexpr std::uint32_t kLargestExpectedCall = 999;

// One table serves all endpoints and is built at its first use. It has no lock, so it must not
// change while a reader thread dispatches.
std::array<std::unique_ptr<CHandler>, CRPC::kMethodCount>& HandlerTable()
{
    static std::array<std::unique_ptr<CHandler>, CRPC::kMethodCount> table;
    return table;
}

/// Writes a call's arguments behind its header.
class CallWriter {
public:
    CallWriter(const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method)
    {
        // The length word stays 0 until PostTo, because the size is known only after the last
        // argument.
        bytes_.resize(CRPC::kHeaderSize);
        const IdentityKey sender = from.GetId();
        const IdentityKey receiver = to.GetId();
        StoreU32(&bytes_[4], sender.type);
        StoreU32(&bytes_[8], sender.number);
        StoreU32(&bytes_[12], receiver.type);
        StoreU32(&bytes_[16], receiver.number);
        StoreU32(&bytes_[20], method);
    }

    CallWriter& operator<<(UInteger4 value)
    {
        bytes_.insert(bytes_.end(), value.Bytes(), value.Bytes() + UInteger4::kSize);
        return *this;
    }
    // "hi" goes out as the count 3, then h, i and a 0 byte. A null text goes out like an empty
    // one: count 1 and a single 0 byte.
    CallWriter& operator<<(const char* text)
    {
        // The count is taken once, and exactly that many bytes follow it.
        const std::string_view characters(text != nullptr ? text : "");
        *this << UInteger4(static_cast<std::uint32_t>(characters.size() + 1));
        bytes_.insert(bytes_.end(), characters.begin(), characters.end());
        bytes_.push_back(0);
        return *this;
    }

    /// Puts the length in and hands the call over.
    void PostTo(CRPC& endpoint)
    {
        // The length counts the header too, so a call without arguments says 24.
        StoreU32(&bytes_[0], static_cast<std::uint32_t>(bytes_.size()));
        endpoint.PostMessage(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
};

CallWriter CheckedCall(const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, int line)
{
    if (!(from.IsCreated() && to.IsCreated())) {
        Tarsk::ReportAssert("pFrom->IsCreated() && pTo->IsCreated()", "rpc", line);
    }
    return CallWriter(from, to, method);
}

} // namespace

CRPC::CRPC(Bsocket& socket, std::int32_t limit)
    : socket_(socket), reader_(socket, limit), readerThread_(this, &CRPC::DispatchByThread, "Noname Thread"),
      writerThread_(this, &CRPC::DispatchByThread, "Noname Thread")
{
}

CRPC::~CRPC()
{
    for (RPCData* data : received_) {
        delete data;
    }
    // Calls still waiting are dropped with the endpoint.
    for (const NetworkBuffer& item : outgoing_) {
        // An end marker may still be queued; its data is null, and delete[] on null does nothing.
        delete[] item.data;
    }
}

int CRPC::Start()
{
    // Set before either thread starts, since both loops test it first and would end at once on 0.
    running_ = 1;
    if (readerThread_.Start() == 0) {
        return 0;
    }
    return writerThread_.Start() == 0 ? 0 : 1;
}

void CRPC::DispatchByThread()
{
    // Both threads share this entry point, so the caller's thread id picks the loop. A call from
    // any other thread does nothing.
    const Windows::DWORD caller = PThreadBase::CurrentThreadId();
    if (caller == readerThread_.ThreadId()) {
        ReadMessages();
    } else if (caller == writerThread_.ThreadId()) {
        WriteMessages();
    }
}

void CRPC::PostMessage(const std::vector<std::uint8_t>& call)
{
    // A call too short to hold a header counts as length 0, so the one test below refuses it as
    // well. With 30 bytes, a header length of 28 passes and the first 28 are sent, while 40 is
    // refused.
    const std::uint32_t length = call.size() >= kHeaderSize ? LoadU32(call.data()) : 0;
    if (length < kHeaderSize || length > call.size()) {
        ReportError("call length beyond its bytes", "Unknown method", "rpc", 171);
        return;
    }
    if (length > kLargestExpectedCall) {
        Tarsk::ReportAssert("msbSize < 1000", "rpc", 171);
    }
    // The queue owns this copy: the writer frees it after its send, or the destructor does if it
    // was never taken.
    auto* copy = new std::uint8_t[length];
    std::memcpy(copy, call.data(), length);
    QueueOutgoing({copy, static_cast<std::int32_t>(length)});
}

void CRPC::QueueOutgoing(NetworkBuffer item)
{
    outgoing_.Lock();
    outgoing_.push_back(item);
    outgoing_.Unlock();
    // Posted once for each item and only after the item is in the list, so a writer woken by it
    // has something to take.
    outgoing_.Post();
}

int CRPC::JoinReader()
{
    return readerThread_.Join();
}

int CRPC::JoinWriter()
{
    return writerThread_.Join();
}

void CRPC::WriteMessages()
{
    while (running_ == 1) {
        // The wait comes before the lock; waiting with the list locked would keep QueueOutgoing
        // from adding the item that ends the wait.
        outgoing_.Wait();
        // The hold lasts to the end of the pass, the send included, so a thread that posts a call
        // meanwhile waits for that send.
        MutexHold hold(outgoing_);
        if (outgoing_.empty()) {
            continue;
        }
        const NetworkBuffer item = outgoing_.front();
        outgoing_.pop_front();
        // Null data is the marker ReadMessages queues when it ends. A real call cannot look like
        // it, as PostMessage allocates at least 24 bytes.
        if (item.data == nullptr) {
            return;
        }
        const bool sent = SendBlock(socket_, item.data, item.size);
        // Freed before the result is tested, so a failed send does not leak the call. Calls still
        // queued then stay for the destructor.
        delete[] item.data;
        if (!sent) {
            return;
        }
    }
}

void CRPC::ReadMessages()
{
    while (running_ == 1) {
        if (reader_.GetSocket().GetSocket() == -1) {
            break;
        }
        std::vector<std::uint8_t> block;
        // After a failure the start of the next block is unknown, so the reader ends instead of
        // trying again.
        if (!ReceiveBlock(reader_.GetSocket(), reader_.Limit(), block)) {
            break;
        }
        received_.AddTail(new RPCData{std::move(block)});
        // Handlers run here on the reader thread, so the next block is not read until this call's
        // handler has returned.
        DispatchMessages();
    }
    // The writer sends what was queued before the marker, then ends.
    running_ = 0;
    // The marker also wakes a writer blocked in Wait, which would not notice the change of
    // running_ by itself.
    QueueOutgoing({});
}

void CRPC::DispatchMessages()
{
    while (!received_.IsEmpty()) {
        // Takes ownership before the node goes, so each continue below frees the call. Texts given
        // to a handler point into these bytes, so a handler must copy what it wants to keep after
        // it returns.
        const std::unique_ptr<RPCData> data(received_.GetHead()->data);
        received_.RemoveNode(CList<RPCData*>::Position(received_.GetHead()));
        std::vector<std::uint8_t>& call = data->bytes;
        // The words at offsets 12, 16 and 20 are read next and need a full header. The block's
        // size is what counts here; the header's own length word is not consulted.
        if (call.size() < kHeaderSize) {
            continue;
        }
        const IdentityKey receiver{LoadU32(&call[12]), LoadU32(&call[16])};
        const std::uint32_t method = LoadU32(&call[20]);
        // The registry's lock is released when the lookup returns, so the identity's owner must
        // keep it alive while a handler runs.
        CQLIdentity* identity = findIdentity(receiver);
        // Only methods 0 to 23 have a table entry, so the number is tested before it is used as an
        // index.
        if (identity == nullptr || method >= kMethodCount) {
            continue;
        }
        CHandler* handler = HandlerTable()[method].get();
        // Invoke reads without bounds checks and relies on ArgumentsFit having passed on the same
        // bytes.
        if (handler == nullptr || !handler->ArgumentsFit(&call[kHeaderSize], call.size() - kHeaderSize)) {
            continue;
        }
        handler->Invoke(identity, &call[kHeaderSize]);
    }
}

void CRPC::DestroyHandlerTable()
{
    for (std::unique_ptr<CHandler>& entry : HandlerTable()) {
        entry.reset();
    }
}

void CRPC::SetHandler(std::uint32_t method, CHandler* handler)
{
    if (method < kMethodCount) {
        HandlerTable()[method].reset(handler);
    } else {
        // Ownership came with the call, so a handler that finds no entry is deleted here.
        delete handler;
    }
}

void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 value)
{
    (CheckedCall(from, to, method, 483) << value).PostTo(endpoint);
}

void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, std::uint32_t value)
{
    // Goes through the UInteger4 overload, so both forms put the same bytes on the wire.
    Call(endpoint, from, to, method, UInteger4(value));
}

void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, const char* text)
{
    (CheckedCall(from, to, method, 483) << text).PostTo(endpoint);
}

void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 first,
                UInteger4 second)
{
    (CheckedCall(from, to, method, 550) << first << second).PostTo(endpoint);
}

void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, const char* first,
                const char* second, UInteger4 value)
{
    (CheckedCall(from, to, method, 623) << first << second << value).PostTo(endpoint);
}

// Two texts, a number and a text: the order in which the handler of kHostGame reads them.
void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, const char* first,
                const char* second, UInteger4 value, const char* third)
{
    (CheckedCall(from, to, method, 698) << first << second << value << third).PostTo(endpoint);
}

void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 first,
                UInteger4 second, const char* text1, const char* text2, const char* text3, UInteger4 last)
{
    (CheckedCall(from, to, method, 858) << first << second << text1 << text2 << text3 << last).PostTo(endpoint);
}

// The argument types and their order match the kGameAdded handler. Without extra, ArgumentsFit
// would find no bytes for the last text and the call would be dropped.
void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method, UInteger4 first,
                UInteger4 second, const char* text1, const char* text2, const char* text3, UInteger4 last,
                const char* extra)
{
    (CheckedCall(from, to, method, 858) << first << second << text1 << text2 << text3 << last << extra).PostTo(endpoint);
}

void CRPC::Call(CRPC& endpoint, const CQLIdentity& from, const CQLIdentity& to, std::uint32_t method)
{
    CallWriter(from, to, method).PostTo(endpoint);
}
