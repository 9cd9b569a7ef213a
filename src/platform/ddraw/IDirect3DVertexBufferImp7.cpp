/** @file IDirect3DVertexBufferImp7.cpp The emulated vertex buffer: its stride by format, its locks and its description. */
#include "platform/ddraw/IDirect3DVertexBufferImp7.h"

#include <new>

namespace Tarsk {

using namespace Windows;

namespace {

constexpr DWORD kTextureSetCountShift = 8;
constexpr DWORD kTextureSizeShift = 16;

/// Bytes of one texture-coordinate set by its two format bits: 2, 3, 4 or 1 floats.
constexpr std::uint32_t kTextureSetBytes[4] = {8, 12, 16, 4};

/// The description's count times the format's stride; a buffer beyond the 32-bit size
/// cannot be had, as if its memory were missing.
std::uint32_t BufferSize(const D3DVERTEXBUFFERDESC& description)
{
    const std::uint64_t size =
        static_cast<std::uint64_t>(IDirect3DVertexBufferImp7::StrideOf(description.dwFVF)) * description.dwNumVertices;
    if (size > 0xFFFFFFFFu) {
        throw std::bad_alloc();
    }
    return static_cast<std::uint32_t>(size);
}

} // namespace

std::uint32_t IDirect3DVertexBufferImp7::StrideOf(std::uint32_t fvf)
{
    std::uint32_t stride = 0;
    if ((fvf & D3DFVF_XYZRHW) != 0) {
        stride += 16;
    } else if ((fvf & D3DFVF_XYZ) != 0) {
        stride += 12;
    }
    if ((fvf & D3DFVF_NORMAL) != 0) {
        stride += 12;
    }
    if ((fvf & D3DFVF_DIFFUSE) != 0) {
        stride += 4;
    }
    if ((fvf & D3DFVF_SPECULAR) != 0) {
        stride += 4;
    }
    const std::uint32_t sets = (fvf >> kTextureSetCountShift) & 0xF;
    for (std::uint32_t set = 0; set < sets; ++set) {
        stride += kTextureSetBytes[(fvf >> (kTextureSizeShift + 2 * set)) & 0x3];
    }
    return stride;
}

IDirect3DVertexBufferImp7::IDirect3DVertexBufferImp7(const D3DVERTEXBUFFERDESC& description)
    : VertexBuffer(BufferSize(description), StrideOf(description.dwFVF)), format_(&FindVertexFormat(description.dwFVF)),
      description_(description)
{
}

std::uint32_t IDirect3DVertexBufferImp7::AddRef()
{
    return IUnknownImp::AddRef();
}

std::uint32_t IDirect3DVertexBufferImp7::Release()
{
    return IUnknownImp::Release();
}

HRESULT IDirect3DVertexBufferImp7::Lock(DWORD, void** data, DWORD*)
{
    if (data == nullptr) {
        return kDXFailure;
    }
    VertexBuffer::Lock(data);
    return 0;
}

HRESULT IDirect3DVertexBufferImp7::Unlock()
{
    VertexBuffer::Unlock();
    return 0;
}

HRESULT IDirect3DVertexBufferImp7::GetVertexBufferDesc(D3DVERTEXBUFFERDESC* description)
{
    if (description == nullptr) {
        return kDXFailure;
    }
    *description = description_;
    return 0;
}

} // namespace Tarsk
