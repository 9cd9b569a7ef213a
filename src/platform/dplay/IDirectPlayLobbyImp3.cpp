/** @file IDirectPlayLobbyImp3.cpp Compound addresses: the address text in a fixed block. */
#include "platform/dplay/IDirectPlayLobbyImp3.h"

#include "platform/shell/TarskAssert.h"

#include <algorithm>
#include <cstring>

namespace Tarsk {

Windows::HRESULT IDirectPlayLobbyImp3::QueryInterface(const Windows::GUID& id, void** object)
{
    return IUnknownImp::QueryInterface(id, object);
}

std::uint32_t IDirectPlayLobbyImp3::AddRef()
{
    return IUnknownImp::AddRef();
}

std::uint32_t IDirectPlayLobbyImp3::Release()
{
    return IUnknownImp::Release();
}

// Call it with a null address to learn the size needed, then again with a block of at least that
// size. A smaller block is refused untouched, with the needed size written back.
Windows::HRESULT IDirectPlayLobbyImp3::CreateCompoundAddress(const Windows::DPCOMPOUNDADDRESSELEMENT* elements,
                                                             Windows::DWORD count, void* address,
                                                             Windows::DWORD* size)
{
    if (size == nullptr) {
        return Windows::DPERR_INVALIDPARAMS;
    }
    if (address == nullptr) {
        *size = kAddressSize;
        return Windows::DP_OK;
    }
    if (*size < kAddressSize) {
        *size = kAddressSize;
        return Windows::DPERR_BUFFERTOOSMALL;
    }
    auto* block = static_cast<char*>(address);
    // A null element array counts as empty: the call succeeds and leaves the block as it was.
    for (Windows::DWORD i = 0; elements != nullptr && i < count; ++i) {
        const Windows::DPCOMPOUNDADDRESSELEMENT& element = elements[i];
        // The type is compared by value but the provider by address, so lpData must point at
        // DPSPGUID_TCPIP itself; a copy of the same GUID is refused.
        if (element.guidDataType == Windows::DPAID_ServiceProvider) {
            // Only TCP/IP is emulated; another provider is refused rather than ending the program.
            if (element.lpData != &Windows::DPSPGUID_TCPIP) {
                ReportAssert("element.lpData == &DPSPGUID_TCPIP", __FILE__, __LINE__);
                return Windows::DPERR_UNAVAILABLE;
            }
        } else if (element.guidDataType == Windows::DPAID_INet) {
            // An oversized claim is reported but does not stop the call, as the length below is
            // capped anyway.
            if (element.dwDataSize > kAddressSize) {
                ReportAssert("element.dwDataSize <= 1024", __FILE__, __LINE__);
            }
            // The text, cut to the block and always ended, whatever size the element claims.
            const char* text = static_cast<const char*>(element.lpData);
            const std::size_t length =
                text != nullptr ? strnlen(text, std::min<std::size_t>(element.dwDataSize, kAddressSize - 1)) : 0;
            if (length > 0) {
                std::memcpy(block, text, length);
            }
            // With a 1024-byte block, "host" given with size 5 has length 4 and ends at block[4];
            // a text of 2000 characters is cut to 1023 and ends at block[1023]. Each address
            // element writes from the start, so the last one wins.
            block[length] = '\0';
            *size = kAddressSize;
        }
    }
    return Windows::DP_OK;
}

} // namespace Tarsk
