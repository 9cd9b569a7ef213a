/** @file contextImp.cpp The emulated drawing context: DirectDraw, a primary and a back surface, a clipper, Direct3D and its device. */
#include "platform/ddraw/contextImp.h"

#include "platform/win32/WindowCreation.h"

namespace Windows {

namespace {

// Takes the pointer by reference to clear it after the release. The null test matters because Make
// may stop before every member is set.
template <typename Object>
void ReleaseHeld(Object*& object)
{
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

} // namespace

contextImp::contextImp(HWND window, DWORD width, DWORD height)
{
    Make(window, width, height);
}

// Each object goes into its member as soon as it exists, so after a failure the destructor can
// release whatever was made.
bool contextImp::Make(HWND window, DWORD width, DWORD height)
{
    void* object = nullptr;
    // Without the DirectDraw object no further step can be taken.
    if (DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw7, nullptr) != 0 || object == nullptr) {
        return false;
    }
    directDraw_ = static_cast<IDirectDraw7*>(object);

    DDSURFACEDESC2 primary;
    primary.dwSize = sizeof primary;
    primary.dwFlags = DDSD_CAPS;
    primary.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY;
    if (directDraw_->CreateSurface(&primary, &primary_, nullptr) != 0) {
        return false;
    }
    if (directDraw_->CreateClipper(0, &clipper_, nullptr) != 0) {
        return false;
    }
    clipper_->SetHWnd(0, window);
    primary_->SetClipper(clipper_);

    DDSURFACEDESC2 back;
    back.dwSize = sizeof back;
    // The flags say which fields of the record count; without the size flags the height and width
    // below would be ignored.
    back.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    back.dwHeight = height;
    back.dwWidth = width;
    back.ddsCaps.dwCaps = DDSCAPS_VIDEOMEMORY | DDSCAPS_3DDEVICE;
    if (directDraw_->CreateSurface(&back, &back_, nullptr) != 0) {
        return false;
    }
    // Cleared so that the null test judges this call and not the DirectDraw pointer left from
    // above.
    object = nullptr;
    if (directDraw_->QueryInterface(IID_IDirect3D7, &object) != 0 || object == nullptr) {
        return false;
    }
    direct3D_ = static_cast<IDirect3D7*>(object);
    // The device draws into the back surface, which must therefore exist by now.
    return direct3D_->CreateDevice(IID_IDirect3DHALDevice, back_, &device_) == 0 && device_ != nullptr;
}

contextImp::~contextImp()
{
    // The device goes first, before the surface it draws into.
    ReleaseHeld(device_);
    ReleaseHeld(direct3D_);
    ReleaseHeld(directDraw_);
    ReleaseHeld(clipper_);
    ReleaseHeld(primary_);
    ReleaseHeld(back_);
}

HRESULT contextImp::ShowBackBuffer()
{
    // Null rectangles mean the whole of both surfaces; DDBLT_WAIT retries while the blitter is
    // busy.
    return primary_->Blt(nullptr, back_, nullptr, DDBLT_WAIT, nullptr);
}

HRESULT contextImp::ClearFrame(DWORD flags)
{
    return device_->Clear(0, nullptr, flags, clearColour_, 0.0f, 0);
}

HRESULT contextImp::SetClearColor(D3DCOLOR colour)
{
    // Nothing is drawn yet; the colour takes effect at the next ClearFrame.
    clearColour_ = colour;
    return 0;
}

HRESULT CreateContextImp(void*, void*, HWND window, std::int32_t width, std::int32_t height, ID3DXContext** context)
{
    if (context == nullptr) {
        return Tarsk::kDXFailure;
    }
    RECT client;
    // A size of -1 asks for the window's own: width -1 and height 480 with an 800-pixel-wide
    // client area give 800 by 480.
    if ((width == -1 || height == -1) && GetClientRect(window, &client) != 0) {
        width = width == -1 ? client.right - client.left : width;
        height = height == -1 ? client.bottom - client.top : height;
    }
    // Must come before the casts below, where -1 would turn into 4294967295.
    if (width < 0 || height < 0) {
        *context = nullptr;
        return Tarsk::kDXFailure; // the window's size could not be had
    }
    auto* made = new contextImp(window, static_cast<DWORD>(width), static_cast<DWORD>(height));
    if (!made->IsMade()) {
        // Nothing half made stays behind: the context lets go of what its steps made so far.
        made->Release();
        *context = nullptr;
        return Tarsk::kDXFailure;
    }
    *context = made;
    return 0;
}

} // namespace Windows
