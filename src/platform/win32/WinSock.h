/** @file WinSock.h The Winsock start-up and the socket calls that map straight onto POSIX. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstdint>

namespace Windows {

/// The Winsock start-up record as the kit fills it: only the version.
struct WSADATA {
    WORD wVersion = 0;
    std::uint8_t rest[398] = {}; ///< the rest of the system's 400 bytes, left zero
};

/// Zeroes the record, sets its version to 1.1 (0x0101); 0. POSIX sockets need no start-up.
int WSAStartup(WORD version, WSADATA* data);
int WSACleanup();
/// The thread's errno.
int WSAGetLastError();
/// POSIX close: 0, or -1 with errno set.
int closesocket(int socket);

} // namespace Windows
