/** @file WinSock.cpp The Winsock start-up and the socket calls that map straight onto POSIX. */
#include "platform/win32/WinSock.h"

#include <cerrno>
#include <unistd.h>

namespace Windows {

int WSAStartup(WORD, WSADATA* data)
{
    constexpr WORD kVersion = 0x0101;
    *data = WSADATA{};
    data->wVersion = kVersion;
    return 0;
}

int WSACleanup()
{
    return 0;
}

int WSAGetLastError()
{
    return errno;
}

int closesocket(int socket)
{
    return close(socket);
}

} // namespace Windows
