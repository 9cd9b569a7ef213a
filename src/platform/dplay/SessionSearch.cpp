/** @file SessionSearch.cpp Search requests and answers: the host's on the enumeration port, a searcher's on a port of its own. */
#include "platform/dplay/SessionSearch.h"

#include "platform/dplay/MessageBuffer.h"
#include "platform/dplay/NetworkAddresses.h"
#include "platform/dplay/WireFormat.h"
#include "platform/shell/TarskAssert.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Sleep.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace Tarsk {

namespace {

// Finds sessions by UDP and answers others' searches, with datagrams that open with a mark, the
// game name and a kind. A search sends a numbered request; Poll on the host's side echoes the
// number in an answer with the session's details, and Poll on the searcher's side passes answers
// to Keep, which stores new sessions for ReportNew to hand to the callback. Enumerate drives this
// over repeated calls, or in one blocking call, while SearchAt only starts a search. The flags
// running_ and finished_ carry the state between calls, and Clear must reset them before Enumerate
// can start afresh.
constexpr std::uint8_t kMark = 'E';
constexpr std::uint8_t kRequest = 0;
constexpr std::uint8_t kAnswer = 1;
constexpr int kRequestCopies = 3;
constexpr Windows::DWORD kSynchronousStep = 100;
/// A searcher binds no fixed port: a host answers to where the request came from, so
/// any number of copies may search at once on one machine, beside a host of its own.
constexpr std::uint16_t kAnyPort = 0;

std::string& GameName()
{
    // The local static is built at the first call, so the name is usable however early it is asked
    // for or set.
    static std::string name = "DEFAULT_GAMENAME";
    return name;
}

/// The mark, the game name and the kind; the rest of the datagram after them, or false.
bool ReadHead(MessageBuffer& datagram, std::uint8_t& kind)
{
    std::uint8_t mark = 0;
    std::string game;
    // The order of the tests is the wire order, and each one stops the reading at the first
    // failure. On success the position is just past the head, where the caller goes on reading.
    return datagram.ReadByte(mark) && mark == kMark && ReadWireText(datagram, game) && game == GetGameName() &&
           datagram.ReadByte(kind);
}

// The fields must stay in the order in which ReadHead takes them.
void WriteHead(MessageBuffer& datagram, std::uint8_t kind)
{
    datagram.WriteByte(kMark);
    WriteWireText(datagram, GetGameName().c_str());
    datagram.WriteByte(kind);
}

} // namespace

const std::string& GetGameName()
{
    return GameName();
}

void SetGameName(const std::string& name)
{
    GameName() = name;
}

SessionSearch::SessionSearch() : numbers_(std::random_device{}())
{
}

SessionSearch::~SessionSearch()
{
    CloseSocket();
}

bool SessionSearch::OpenSocket(std::uint16_t port)
{
    // The old socket goes first, so that reopening the same port does not collide with it.
    CloseSocket();
    const int made = socket(AF_INET, SOCK_DGRAM, 0);
    if (made == -1) {
        return false;
    }
    // Poll reads until recvfrom fails, so on a blocking socket it would hang once the waiting
    // datagrams were used up.
    const int blockerr = fcntl(made, F_SETFL, fcntl(made, F_GETFL) | O_NONBLOCK) == -1 ? 1 : 0;
    if (blockerr != 0) {
        ReportAssert("!blockerr", __FILE__, __LINE__);
    }
    const int on = 1;
    // Without this option the system refuses to send to a broadcast address.
    const int broaderr = setsockopt(made, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    if (broaderr != 0) {
        ReportAssert("!broaderr", __FILE__, __LINE__);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = SessionBindAddress();
    address.sin_port = htons(port);
    if (bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::fputs("Failed to bind host enumeration socket!\n", stderr);
        close(made);
        return false;
    }
    // The member is set only after bind has succeeded, so every failure above leaves HasSocket
    // false.
    socket_ = made;
    return true;
}

void SessionSearch::CloseSocket()
{
    if (socket_ != -1) {
        close(socket_);
        socket_ = -1;
    }
}

// Resetting reported_ along with found_ matters, as it is an index into that list. With running_
// false, the next Enumerate starts a new search.
void SessionSearch::Clear()
{
    found_.clear();
    reported_ = 0;
    CloseSocket();
    running_ = false;
    finished_ = false;
}

void SessionSearch::Enumerate(const Windows::DPSESSIONDESC2* session, Windows::DWORD timeOut,
                              Windows::LPDPENUMSESSIONSCALLBACK2 callback, void* context, Windows::DWORD flags,
                              const SessionAnswer* host)
{
    if ((flags & Windows::DPENUMSESSIONS_RETURNSTATUS) == 0) {
        ReportAssert("flags & DPENUMSESSIONS_RETURNSTATUS", __FILE__, __LINE__);
    }
    const Windows::GUID application = session != nullptr ? session->guidApplication : Windows::GUID{};
    if (!running_) {
        if (!OpenSocket(kAnyPort)) {
            std::fputs("Failed to create eumeration socket!\n", stderr);
        }
        found_.clear();
        reported_ = 0;
        SendRequests(SearchBroadcastAddress());
        // The asynchronous start returns without polling; answers are collected by the later
        // calls, which measure their time-out from this tick.
        start_ = Windows::GetTickCount();
        if ((flags & Windows::DPENUMSESSIONS_ASYNC) != 0) {
            running_ = true;
            finished_ = false;
            return;
        }
        if (timeOut == 0) {
            ReportAssert("timeout > 0", __FILE__, __LINE__);
        }
        // The unsigned difference stays right when the tick counter wraps. Time is checked before
        // each step, so a time-out of 250 gives three steps, at about 0, 100 and 200 ms, and ends
        // near 300.
        while (Windows::GetTickCount() - start_ < timeOut) {
            Windows::Sleep(kSynchronousStep);
            Poll(host);
            ReportNew(callback, context, application);
        }
        // Both flags set marks a search that is over: further calls return at once until Clear or
        // a new SearchAt.
        running_ = true;
        finished_ = true;
        CloseSocket();
        return;
    }
    if (finished_) {
        return;
    }
    // The time is judged before polling, so answers already waiting are still reported ahead of
    // the closing callback. A time-out of 0 sets no limit here, and the search then runs until
    // DPENUMSESSIONS_STOPASYNC.
    const bool timedOut = timeOut != 0 && Windows::GetTickCount() - start_ >= timeOut;
    Poll(host);
    ReportNew(callback, context, application);
    if ((flags & Windows::DPENUMSESSIONS_STOPASYNC) == 0 && !timedOut) {
        return;
    }
    Windows::DWORD left = timeOut;
    if (callback != nullptr) {
        // The end is told by a call with a null session and DPESC_TIMEDOUT, for a stop by flag as
        // well as for a time-out. What the callback writes to the time left is not used.
        callback(nullptr, &left, Windows::DPESC_TIMEDOUT, context);
    }
    finished_ = true;
    CloseSocket();
}

// Sends the requests and returns without waiting. As running_ is set, following Enumerate calls
// continue this search, collecting and reporting its answers, instead of broadcasting one.
void SessionSearch::SearchAt(const std::string& hostText)
{
    if (!OpenSocket(kAnyPort)) {
        std::fputs("Couldn't create enumeration socket for asking certain IP\n", stderr);
    }
    if (!HasSocket()) {
        ReportAssert("mEnumerationSocket != INVALID_SOCKET", __FILE__, __LINE__);
    }
    found_.clear();
    reported_ = 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* resolved = nullptr;
    if (getaddrinfo(hostText.c_str(), nullptr, &hints, &resolved) != 0 || resolved == nullptr) {
        return;
    }
    // The AF_INET hint makes the cast to sockaddr_in valid. Only the first result is used, and its
    // address is copied before the list is freed.
    const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(resolved->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(resolved);
    SendRequests(address);
    start_ = Windows::GetTickCount();
    finished_ = false;
    running_ = true;
}

void SessionSearch::SendRequests(std::uint32_t address)
{
    // A new number for each search lets Keep reject answers that belong to an earlier one.
    number_ = static_cast<std::uint32_t>(numbers_());
    MessageBuffer request;
    WriteHead(request, kRequest);
    WriteWireU32(request, number_);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = htons(kEnumerationPort);
    // Datagrams can get lost, hence several copies. A host may answer each of them, and Keep drops
    // the repeats.
    for (int copy = 0; copy < kRequestCopies; ++copy) {
        const ssize_t result = sendto(socket_, request.GetStorage(), request.GetSize(), 0,
                                      reinterpret_cast<const sockaddr*>(&to), sizeof to);
        if (result == -1) {
            ReportAssert("result != -1", __FILE__, __LINE__);
        }
    }
}

void SessionSearch::Poll(const SessionAnswer* host)
{
    if (!HasSocket()) {
        return;
    }
    for (;;) {
        sockaddr_in source{};
        socklen_t sourceSize = sizeof source;
        const ssize_t size = recvfrom(socket_, received_.data(), received_.size(), 0,
                                      reinterpret_cast<sockaddr*>(&source), &sourceSize);
        if (size < 0) {
            return;
        }
        // The buffer only looks at received_, so the datagram has to be dealt with fully before
        // the next recvfrom overwrites it.
        MessageBuffer datagram(received_.data(), static_cast<std::uint32_t>(size));
        std::uint8_t kind = 0;
        if (!ReadHead(datagram, kind)) {
            continue;
        }
        std::uint8_t number[4];
        // A request counts only when a host is given and all four bytes of the number are there.
        // They stay raw, since the host merely sends them back.
        if (kind == kRequest && host != nullptr && datagram.Read(number, sizeof number)) {
            Answer(*host, number, &source, sourceSize);
        } else if (kind == kAnswer && running_ && !finished_) {
            Keep(datagram.GetStorage() + datagram.GetPosition(), datagram.GetRemaining(), source.sin_addr.s_addr);
        }
    }
}

// Writes the session in the order Keep reads it and sends it to the request's source, which is how
// it reaches a searcher on a system-picked port. The record must not be null.
void SessionSearch::Answer(const SessionAnswer& host, const std::uint8_t* number, const void* source,
                           unsigned sourceSize)
{
    MessageBuffer answer;
    WriteHead(answer, kAnswer);
    // The bind address goes as it lies in memory; the searcher takes the datagram's source instead.
    bool whole = answer.Write(number, 4) && answer.Write(reinterpret_cast<const std::uint8_t*>(&host.address), 4) &&
                 WriteWireU16(answer, host.port) && WriteWireText(answer, host.record->name.c_str()) &&
                 WriteWireU32(answer, host.record->flags);
    for (const std::uint32_t word : host.record->user) {
        whole = whole && WriteWireU32(answer, word);
    }
    whole = whole && WriteWireU32(answer, host.record->maxPlayers) &&
            WriteWireU32(answer, host.record->currentPlayers);
    // A field that did not fit ends the chain, and nothing is sent rather than a cut-off answer.
    if (!whole) {
        return;
    }
    sendto(socket_, answer.GetStorage(), answer.GetSize(), 0, static_cast<const sockaddr*>(source), sourceSize);
}

void SessionSearch::Keep(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t sourceAddress)
{
    MessageBuffer rest(bytes, size);
    std::uint32_t number = 0;
    std::uint8_t ignoredAddress[4];
    FoundSession found;
    found.address = sourceAddress;
    // The four address bytes are read only to step over them; found.address is already the
    // datagram's source.
    bool whole = ReadWireU32(rest, number) && rest.Read(ignoredAddress, sizeof ignoredAddress) &&
                 ReadWireU16(rest, found.port) && ReadWireText(rest, found.record.name) &&
                 ReadWireU32(rest, found.record.flags);
    for (std::uint32_t& word : found.record.user) {
        whole = whole && ReadWireU32(rest, word);
    }
    whole = whole && ReadWireU32(rest, found.record.maxPlayers) && ReadWireU32(rest, found.record.currentPlayers);
    // An answer cut short or bearing another search's number is dropped before it can reach the
    // list.
    if (!whole || number != number_) {
        return;
    }
    for (const FoundSession& known : found_) {
        // Address and port together identify a session, so two sessions on one machine both stay.
        // The first answer is the one kept; later ones do not refresh its player counts.
        if (known.address == found.address && known.port == found.port) {
            return;
        }
    }
    found_.push_back(std::move(found));
}

void SessionSearch::ReportNew(Windows::LPDPENUMSESSIONSCALLBACK2 callback, void* context,
                              const Windows::GUID& application)
{
    // reported_ persists between calls, so each session is reported once: with 3 found and 2
    // reported, only index 2 is passed on. A null callback leaves it unmoved, and the sessions
    // wait for a later call.
    for (; callback != nullptr && reported_ < found_.size(); ++reported_) {
        FoundSession& found = found_[reported_];
        Windows::DPSESSIONDESC2 session;
        session.dwFlags = found.record.flags;
        // The instance GUID is made from the address in bytes 0 to 3 and the port in bytes 4 and
        // 5, with the rest zero, so the same session gets the same GUID in each search.
        std::uint8_t instance[sizeof(Windows::GUID)] = {};
        std::memcpy(instance, &found.address, 4);
        std::memcpy(instance + 4, &found.port, 2);
        std::memcpy(&session.guidInstance, instance, sizeof instance);
        session.guidApplication = application;
        session.dwMaxPlayers = found.record.maxPlayers;
        session.dwCurrentPlayers = found.record.currentPlayers;
        // The text pointers lead into found_, so they hold only until that list is cleared or
        // grows.
        session.lpszSessionNameA = found.record.name.data();
        session.lpszPasswordA = found.record.password.data();
        session.dwReserved1 = found.address;
        session.dwReserved2 = found.port;
        session.dwUser1 = found.record.user[0];
        session.dwUser2 = found.record.user[1];
        session.dwUser3 = found.record.user[2];
        session.dwUser4 = found.record.user[3];
        Windows::DWORD timeOut = 0;
        callback(&session, &timeOut, 0, context);
    }
}

} // namespace Tarsk
