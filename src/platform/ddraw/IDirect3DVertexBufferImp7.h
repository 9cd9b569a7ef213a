/** @file IDirect3DVertexBufferImp7.h The emulated Direct3D vertex buffer: a vertex buffer with its description and vertex format. */
#pragma once

#include "platform/ddraw/Direct3D.h"
#include "platform/ddraw/VertexBuffer.h"
#include "platform/ddraw/VertexFormat.h"
#include "platform/win32/IUnknownImp.h"

#include <cstdint>

namespace Tarsk {

/// Made by the Direct3D object's CreateVertexBuffer with new (count 1), gone with its last Release.
class IDirect3DVertexBufferImp7 : public Windows::IDirect3DVertexBuffer7, public IUnknownImp, public VertexBuffer {
public:
    /// Sizes the memory by the format's stride; throws std::bad_alloc when it cannot be had.
    explicit IDirect3DVertexBufferImp7(const Windows::D3DVERTEXBUFFERDESC& description);

    Windows::HRESULT QueryInterface(const Windows::GUID&, void**) override { return 0; }
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    /// Waits for OpenGL's draws from the buffer before handing out its memory.
    Windows::HRESULT Lock(Windows::DWORD flags, void** data, Windows::DWORD* size) override;
    Windows::HRESULT Unlock() override;
    Windows::HRESULT ProcessVertices(Windows::DWORD, Windows::DWORD, Windows::DWORD, Windows::IDirect3DVertexBuffer7*,
                                     Windows::DWORD, Windows::IDirect3DDevice7*, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT GetVertexBufferDesc(Windows::D3DVERTEXBUFFERDESC* description) override;
    Windows::HRESULT Optimize(Windows::IDirect3DDevice7*, Windows::DWORD) override { return 0; }
    Windows::HRESULT ProcessVerticesStrided(Windows::DWORD, Windows::DWORD, Windows::DWORD,
                                            Windows::D3DDRAWPRIMITIVESTRIDEDDATA*, Windows::DWORD,
                                            Windows::IDirect3DDevice7*, Windows::DWORD) override
    {
        return 0;
    }

    /// Bytes per vertex of a flexible vertex format: position, normal, colours and the
    /// texture-coordinate sets of 1 to 4 floats each.
    static std::uint32_t StrideOf(std::uint32_t fvf);

    const VertexFormatEntry& GetVertexFormat() const { return *format_; }

protected:
    ~IDirect3DVertexBufferImp7() override = default;

private:
    const VertexFormatEntry* format_;
    Windows::D3DVERTEXBUFFERDESC description_;
};

} // namespace Tarsk
