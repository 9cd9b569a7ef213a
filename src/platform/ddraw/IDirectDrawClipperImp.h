/** @file IDirectDrawClipperImp.h The emulated clipper: every request answered with success, nothing clipped. */
#pragma once

#include "platform/ddraw/DirectDraw.h"
#include "platform/win32/IUnknownImp.h"

namespace Tarsk {

/// Made with new (count 1), gone with its last Release. The game window is the whole
/// drawable, so there is nothing to clip against.
class IDirectDrawClipperImp final : public Windows::IDirectDrawClipper, public IUnknownImp {
public:
    IDirectDrawClipperImp() = default;

    Windows::HRESULT QueryInterface(const Windows::IID&, void**) override { return 0; }
    std::uint32_t AddRef() override { return IUnknownImp::AddRef(); }
    std::uint32_t Release() override { return IUnknownImp::Release(); }
    Windows::HRESULT GetClipList(Windows::RECT*, Windows::RGNDATA*, Windows::DWORD*) override { return 0; }
    Windows::HRESULT GetHWnd(Windows::HWND*) override { return 0; }
    Windows::HRESULT Initialize(Windows::IDirectDraw7*, Windows::DWORD) override { return 0; }
    Windows::HRESULT IsClipListChanged(Windows::BOOL*) override { return 0; }
    Windows::HRESULT SetClipList(Windows::RGNDATA*, Windows::DWORD) override { return 0; }
    Windows::HRESULT SetHWnd(Windows::DWORD, Windows::HWND) override { return 0; }

private:
    ~IDirectDrawClipperImp() override = default;
};

} // namespace Tarsk
