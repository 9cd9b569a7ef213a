/** @file IDirectPlayLobbyImp3.h The lobby interface, which only builds compound addresses. */
#pragma once

#include "platform/dplay/DirectPlay.h"
#include "platform/win32/IUnknownImp.h"

namespace Tarsk {

/// A compound address is the address text alone, in a block of kAddressSize bytes:
/// the session's InitializeConnection reads it back as a text.
class IDirectPlayLobbyImp3 final : public Windows::IDirectPlayLobby3, public IUnknownImp {
public:
    static constexpr Windows::DWORD kAddressSize = 1024;

    Windows::HRESULT QueryInterface(const Windows::GUID& id, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    /// Without an address, *size becomes kAddressSize. Else the TCP/IP provider's
    /// elements pass and the internet address's text is copied in, zero-ended; another
    /// provider is DPERR_UNAVAILABLE, a block smaller than kAddressSize DPERR_BUFFERTOOSMALL.
    Windows::HRESULT CreateCompoundAddress(const Windows::DPCOMPOUNDADDRESSELEMENT* elements, Windows::DWORD count,
                                           void* address, Windows::DWORD* size) override;

private:
    ~IDirectPlayLobbyImp3() override = default;
};

} // namespace Tarsk
