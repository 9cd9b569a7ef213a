/** @file IDirectDrawSurfaceImp7.cpp The base of every emulated surface: description, pixel format and colour keys. */
#include "platform/ddraw/IDirectDrawSurfaceImp7.h"

#include "platform/ddraw/SurfaceGoneHook.h"
#include "platform/shell/TarskAssert.h"

#include <algorithm>
#include <cstring>

namespace Tarsk {

using namespace Windows;

namespace {

/// One of the four colour keys of a description: the key, its description flag and what
/// the assertion says when the key is read before it was set.
struct SKeySlot {
    DDCOLORKEY* key;
    DWORD flag;
    const char* unset;
};

/// The key the flags name, the source blit key winning over the others; none when they
/// name no key.
SKeySlot KeySlotFor(DDSURFACEDESC2& description, DWORD flags)
{
    if ((flags & DDCKEY_COLORSPACE) != 0) {
        ReportAssert("!( dwFlags & DDCKEY_COLORSPACE )", __FILE__, __LINE__);
    }
    if ((flags & DDCKEY_SRCBLT) != 0) {
        return {&description.ddckCKSrcBlt, DDSD_CKSRCBLT, "mDesc.dwFlags & DDSD_CKSRCBLT"};
    }
    if ((flags & DDCKEY_DESTBLT) != 0) {
        return {&description.ddckCKDestBlt, DDSD_CKDESTBLT, "mDesc.dwFlags & DDSD_CKDESTBLT"};
    }
    if ((flags & DDCKEY_SRCOVERLAY) != 0) {
        return {&description.ddckCKSrcOverlay, DDSD_CKSRCOVERLAY, "mDesc.dwFlags & DDSD_CKSRCOVERLAY"};
    }
    if ((flags & DDCKEY_DESTOVERLAY) != 0) {
        return {&description.ddckCKDestOverlay, DDSD_CKDESTOVERLAY, "mDesc.dwFlags & DDSD_CKDESTOVERLAY"};
    }
    ReportAssert("false", __FILE__, __LINE__);
    return {nullptr, 0, nullptr};
}

/// Copies the smaller of the two sizes from the start of the stored record; the caller's
/// size field, the first word of both, is put back.
void CopyBySize(void* to, const void* from, DWORD storedSize, std::size_t recordSize)
{
    DWORD callerSize;
    std::memcpy(&callerSize, to, sizeof(callerSize));
    const std::size_t bytes = std::min<std::size_t>({callerSize, storedSize, recordSize});
    std::memcpy(to, from, bytes);
    std::memcpy(to, &callerSize, sizeof(callerSize));
}

} // namespace

IDirectDrawSurfaceImp7::~IDirectDrawSurfaceImp7()
{
    NotifySurfaceGone(*this);
}

HRESULT IDirectDrawSurfaceImp7::QueryInterface(const GUID& id, void** object)
{
    return IUnknownImp::QueryInterface(id, object);
}

std::uint32_t IDirectDrawSurfaceImp7::AddRef()
{
    return IUnknownImp::AddRef();
}

std::uint32_t IDirectDrawSurfaceImp7::Release()
{
    return IUnknownImp::Release();
}

HRESULT IDirectDrawSurfaceImp7::GetPixelFormat(DDPIXELFORMAT* format)
{
    if (format == nullptr) {
        return kDXFailure;
    }
    CopyBySize(format, &mDesc.ddpfPixelFormat, mDesc.ddpfPixelFormat.dwSize, sizeof(DDPIXELFORMAT));
    return 0;
}

HRESULT IDirectDrawSurfaceImp7::GetSurfaceDesc(DDSURFACEDESC2* description)
{
    if (description == nullptr) {
        return kDXFailure;
    }
    CopyBySize(description, &mDesc, mDesc.dwSize, sizeof(DDSURFACEDESC2));
    return 0;
}

HRESULT IDirectDrawSurfaceImp7::SetColorKey(DWORD flags, DDCOLORKEY* key)
{
    if (key == nullptr) {
        return kDXFailure;
    }
    const SKeySlot slot = KeySlotFor(mDesc, flags);
    if (slot.key != nullptr) {
        *slot.key = *key;
        mDesc.dwFlags |= slot.flag;
    }
    return 0;
}

HRESULT IDirectDrawSurfaceImp7::GetColorKey(DWORD flags, DDCOLORKEY* key)
{
    if (key == nullptr) {
        return kDXFailure;
    }
    const SKeySlot slot = KeySlotFor(mDesc, flags);
    if (slot.key != nullptr) {
        if ((mDesc.dwFlags & slot.flag) == 0) {
            ReportAssert(slot.unset, __FILE__, __LINE__);
        }
        *key = *slot.key;
    }
    return 0;
}

HRESULT IDirectDrawSurfaceImp7::CopySurfaceDesc(DDSURFACEDESC2* description)
{
    if (description == nullptr) {
        return kDXFailure;
    }
    *description = mDesc;
    return 0;
}

HRESULT IDirectDrawSurfaceImp7::InitSurface(IDirectDrawImp7* owner, const DDSURFACEDESC2* description)
{
    owner_ = owner;
    if (description == nullptr) {
        return kDXFailure;
    }
    std::memcpy(&mDesc, description, std::min<std::size_t>(description->dwSize, sizeof(mDesc)));
    return 0;
}

} // namespace Tarsk
