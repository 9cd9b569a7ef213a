/** @file DirectPlay.h The DirectPlay 4 interface as the session object calls it: records, constants, callbacks. */
#pragma once

#include "platform/win32/IUnknownImp.h"
#include "platform/win32/MPEvent.h"
#include "platform/win32/WinTypes.h"

#include <cstdint>

namespace Windows {

/// A player's id in the session.
using DPID = std::uint32_t;

/// Sends to every player; also the sender of a system message.
constexpr DPID DPID_ALLPLAYERS = 0;
constexpr DPID DPID_SYSMSG = 0;

// Results.
constexpr HRESULT DP_OK = 0;
constexpr HRESULT DPERR_BUFFERTOOSMALL = static_cast<HRESULT>(0x8877001EU);
constexpr HRESULT DPERR_INVALIDFLAGS = static_cast<HRESULT>(0x88770078U);
constexpr HRESULT DPERR_INVALIDPARAMS = static_cast<HRESULT>(0x80070057U);
constexpr HRESULT DPERR_NOMESSAGES = static_cast<HRESULT>(0x887700BEU);
constexpr HRESULT DPERR_UNAVAILABLE = static_cast<HRESULT>(0x88770118U);
constexpr HRESULT DPERR_BUSY = static_cast<HRESULT>(0x8877010EU);

// Session flags.
constexpr DWORD DPSESSION_NEWPLAYERSDISABLED = 0x1;
constexpr DWORD DPSESSION_MIGRATEHOST = 0x4;
constexpr DWORD DPSESSION_JOINDISABLED = 0x20;
constexpr DWORD DPSESSION_KEEPALIVE = 0x40;
constexpr DWORD DPSESSION_DIRECTPLAYPROTOCOL = 0x2000;

// Open flags.
constexpr DWORD DPOPEN_JOIN = 0x1;
constexpr DWORD DPOPEN_CREATE = 0x2;
constexpr DWORD DPOPEN_RETURNSTATUS = 0x80;

// Send flags.
constexpr DWORD DPSEND_GUARANTEED = 0x1;
constexpr DWORD DPSEND_HIGHPRIORITY = 0x8;

// Receive flags.
constexpr DWORD DPRECEIVE_ALL = 0x1;
constexpr DWORD DPRECEIVE_TOPLAYER = 0x2;
constexpr DWORD DPRECEIVE_FROMPLAYER = 0x4;
constexpr DWORD DPRECEIVE_PEEK = 0x8;

// Session search flags, and the flag the search callback gets once the search is over.
constexpr DWORD DPENUMSESSIONS_ASYNC = 0x10;
constexpr DWORD DPENUMSESSIONS_STOPASYNC = 0x20;
constexpr DWORD DPENUMSESSIONS_RETURNSTATUS = 0x80;
constexpr DWORD DPESC_TIMEDOUT = 0x1;

// Player enumeration flags.
constexpr DWORD DPENUMPLAYERS_LOCAL = 0x8;
constexpr DWORD DPENUMPLAYERS_REMOTE = 0x10;
constexpr DWORD DPENUMPLAYERS_SESSION = 0x80;

constexpr DWORD DPCONNECTION_DIRECTPLAY = 0x1;
constexpr DWORD DPPLAYERTYPE_PLAYER = 1;

// System message types.
constexpr DWORD DPSYS_CREATEPLAYERORGROUP = 3;
constexpr DWORD DPSYS_DESTROYPLAYERORGROUP = 5;
constexpr DWORD DPSYS_SESSIONLOST = 49;

// Service providers and address parts. Only their addresses are compared (the TCP/IP
// provider of a compound address must be this very object), so the values are our own.
inline constexpr GUID DPSPGUID_IPX{0x4272A001U, 0x0001, 0x0001, {1, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID DPSPGUID_TCPIP{0x4272A001U, 0x0001, 0x0001, {2, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID DPSPGUID_SERIAL{0x4272A001U, 0x0001, 0x0001, {3, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID DPSPGUID_MODEM{0x4272A001U, 0x0001, 0x0001, {4, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID DPAID_ServiceProvider{0x4272A001U, 0x0002, 0x0001, {1, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID DPAID_INet{0x4272A001U, 0x0002, 0x0001, {2, 0, 0, 0, 0, 0, 0, 0}};

/// A player's or group's name.
struct DPNAME {
    DWORD dwSize = 16;
    DWORD dwFlags = 0;
    char* lpszShortNameA = nullptr;
    char* lpszLongNameA = nullptr;
};

/// A session's description. A found session's instance GUID holds its host: the first
/// four bytes the IPv4 address in network order, the next two the port in machine order.
struct DPSESSIONDESC2 {
    DWORD dwSize = 80;
    DWORD dwFlags = 0;
    GUID guidInstance{};
    GUID guidApplication{};
    DWORD dwMaxPlayers = 0;
    DWORD dwCurrentPlayers = 0;
    char* lpszSessionNameA = nullptr;
    char* lpszPasswordA = nullptr;
    DWORD dwReserved1 = 0;
    DWORD dwReserved2 = 0;
    DWORD dwUser1 = 0;
    DWORD dwUser2 = 0;
    DWORD dwUser3 = 0;
    DWORD dwUser4 = 0;
};

/// One part of a compound address: its kind and its bytes.
struct DPCOMPOUNDADDRESSELEMENT {
    GUID guidDataType{};
    DWORD dwDataSize = 0;
    const void* lpData = nullptr;
};

// The system messages. Receive hands one out as the record's own bytes (from
// DPID_SYSMSG): copy them into the record to read it. Its name pointers point at
// texts that stay valid until the next Receive. The records spell out the bytes that
// would otherwise be padding, so that every byte handed out has a value.

/// Every system message begins with its type.
struct DPMSG_GENERIC {
    DWORD dwType = 0;
};

struct DPMSG_CREATEPLAYERORGROUP {
    DWORD dwType = DPSYS_CREATEPLAYERORGROUP;
    DWORD dwPlayerType = DPPLAYERTYPE_PLAYER;
    DPID dpId = 0;
    DWORD dwCurrentPlayers = 0;
    void* lpData = nullptr;
    DWORD dwDataSize = 0;
    DWORD dwPadding = 0;
    DPNAME dpnName{};
    DPID dpIdParent = 0;
    DWORD dwFlags = 0;
};

struct DPMSG_DESTROYPLAYERORGROUP {
    DWORD dwType = DPSYS_DESTROYPLAYERORGROUP;
    DWORD dwPlayerType = DPPLAYERTYPE_PLAYER;
    DPID dpId = 0;
    DWORD dwPadding1 = 0;
    void* lpLocalData = nullptr;
    DWORD dwLocalDataSize = 0;
    DWORD dwPadding2 = 0;
    void* lpRemoteData = nullptr;
    DWORD dwRemoteDataSize = 0;
    DWORD dwPadding3 = 0;
    DPNAME dpnName{};
    DPID dpIdParent = 0;
    DWORD dwFlags = 0;
};

struct DPMSG_SESSIONLOST {
    DWORD dwType = DPSYS_SESSIONLOST;
};

/// A found session, or (with none and DPESC_TIMEDOUT in flags) the search's end. The result is not looked at.
using LPDPENUMSESSIONSCALLBACK2 = BOOL (*)(const DPSESSIONDESC2* session, DWORD* timeOut, DWORD flags,
                                           void* context);
/// One player of the session; the name is the player's own record. The result is not looked at.
using LPDPENUMPLAYERSCALLBACK2 = BOOL (*)(DPID id, DWORD playerType, const DPNAME* name, DWORD flags,
                                          void* context);
/// One connection: its service provider, its connection data and its name.
using LPDPENUMCONNECTIONSCALLBACK = BOOL (*)(const GUID* serviceProvider, void* connection, DWORD size,
                                             const DPNAME* name, DWORD flags, void* context);

/// The session interface, of which only what the game calls is declared.
class IDirectPlay4 {
public:
    virtual HRESULT QueryInterface(const GUID& id, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    /// The last release destroys the object.
    virtual std::uint32_t Release() = 0;
    virtual HRESULT Close() = 0;
    /// *id gets the new player's id. The event is set whenever a message is queued for him.
    virtual HRESULT CreatePlayer(DPID* id, const DPNAME* name, MPEventID event, const void* data, DWORD dataSize,
                                 DWORD flags) = 0;
    virtual HRESULT DestroyPlayer(DPID id) = 0;
    virtual HRESULT EnumPlayers(const GUID* group, LPDPENUMPLAYERSCALLBACK2 callback, void* context,
                                DWORD flags) = 0;
    virtual HRESULT EnumSessions(const DPSESSIONDESC2* session, DWORD timeOut, LPDPENUMSESSIONSCALLBACK2 callback,
                                 void* context, DWORD flags) = 0;
    virtual HRESULT Open(const DPSESSIONDESC2* session, DWORD flags) = 0;
    /// *size: in, the room in data; out, the message's size.
    virtual HRESULT Receive(DPID* from, DPID* to, DWORD flags, void* data, DWORD* size) = 0;
    virtual HRESULT Send(DPID from, DPID to, DWORD flags, const void* data, DWORD size) = 0;
    virtual HRESULT SetSessionDesc(const DPSESSIONDESC2* session, DWORD flags) = 0;
    virtual HRESULT EnumConnections(const GUID* application, LPDPENUMCONNECTIONSCALLBACK callback, void* context,
                                    DWORD flags) = 0;
    /// connection: the compound address (CreateCompoundAddress's text).
    virtual HRESULT InitializeConnection(const void* connection, DWORD flags) = 0;

    // Groups are accepted and have no effect: everyone hears everything.
    virtual HRESULT CreateGroup(DPID* id, const DPNAME* name, const void* data, DWORD dataSize, DWORD flags) = 0;
    virtual HRESULT DestroyGroup(DPID group) = 0;
    virtual HRESULT AddPlayerToGroup(DPID group, DPID player) = 0;
    virtual HRESULT DeletePlayerFromGroup(DPID group, DPID player) = 0;

protected:
    ~IDirectPlay4() = default;
};

/// The lobby interface, of which the game only builds compound addresses.
class IDirectPlayLobby3 {
public:
    virtual HRESULT QueryInterface(const GUID& id, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
    /// With no address the size becomes what the address needs; else the address is filled.
    virtual HRESULT CreateCompoundAddress(const DPCOMPOUNDADDRESSELEMENT* elements, DWORD count, void* address,
                                          DWORD* size) = 0;

protected:
    ~IDirectPlayLobby3() = default;
};

} // namespace Windows
