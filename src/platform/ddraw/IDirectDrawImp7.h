/** @file IDirectDrawImp7.h The DirectDraw object: display modes through the game window, and the surfaces of each description. */
#pragma once

#include "platform/ddraw/DirectDraw.h"
#include "platform/win32/IUnknownImp.h"

#include <vector>

namespace Tarsk {

/// Keeps no display state of its own (that is the process's, GetDisplayState): a mode set
/// opens the game window and makes the device every surface draws on screen through.
/// The second interface the game asks for is a separate object of this class.
class IDirectDrawImp7 final : public Windows::IDirectDraw7, public Windows::IDirectDraw2, public IUnknownImp {
public:
    IDirectDrawImp7() = default;
    IDirectDrawImp7(const IDirectDrawImp7&) = delete;
    IDirectDrawImp7& operator=(const IDirectDrawImp7&) = delete;

    /// IID_IDirectDraw2: a new object; IID_IDirect3D7: a new Direct3D object; each with
    /// count 1 and this object's count unchanged. Any other id: kDXFailure, nothing written.
    Windows::HRESULT QueryInterface(const Windows::IID& id, void** object) override;
    std::uint32_t Release() override;

    /// Only the full-screen bit counts, and only from the next mode set.
    Windows::HRESULT SetCooperativeLevel(Windows::HWND window, Windows::DWORD flags) override;
    /// A new clipper (count 1), which clips nothing.
    Windows::HRESULT CreateClipper(Windows::DWORD flags, Windows::IDirectDrawClipper** clipper, void* outer) override;
    /// The surface kind follows the capabilities; a primary asked for before any mode sets
    /// one first. May write the size or the alpha flag into the caller's description.
    Windows::HRESULT CreateSurface(Windows::DDSURFACEDESC2* description, Windows::IDirectDrawSurface7** surface,
                                   void* outer) override;
    /// Reports the first display's current mode once; kDXFailure without a call back for a
    /// depth other than 8, 16 or 32.
    Windows::HRESULT EnumDisplayModes(Windows::DWORD flags, Windows::DDSURFACEDESC2* pattern, void* context,
                                      Windows::LPDDENUMMODESCALLBACK2 callback) override;
    /// Opens the game window at the size, with a new hidden render surface and device;
    /// nothing when neither size nor full-screen request changed. 0 in every case.
    Windows::HRESULT SetDisplayMode(Windows::DWORD width, Windows::DWORD height, Windows::DWORD bits,
                                    Windows::DWORD refreshRate, Windows::DWORD flags) override;

private:
    /// Releases the surfaces made for the mode enumeration, which no caller releases.
    ~IDirectDrawImp7() override;

    std::vector<Windows::IDirectDrawSurface7*> modeSurfaces_;
};

/// What DirectDrawCreateEx makes instead of the real object; tests put a double of their own.
/// A maker that answers null makes the creation fail.
using DirectDrawMaker = Windows::IDirectDraw7* (*)();
/// Installs the maker (null: the real object) and returns the one it replaces.
DirectDrawMaker SetDirectDrawMaker(DirectDrawMaker maker);

} // namespace Tarsk
