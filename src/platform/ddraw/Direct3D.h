/** @file Direct3D.h The Direct3D 7 interfaces of the emulated device, its records and flags, in their published slot orders. */
#pragma once

#include "platform/ddraw/D3DMath.h"
#include "platform/ddraw/DirectDraw.h"

#include <cstdint>

namespace Windows {

using D3DCOLOR = DWORD;
using D3DVALUE = float;
using D3DMATRIX = Tarsk::D3DMatrix;
using D3DPRIMITIVETYPE = DWORD;
using D3DTRANSFORMSTATETYPE = DWORD;
using D3DRENDERSTATETYPE = DWORD;
using D3DTEXTURESTAGESTATETYPE = DWORD;
using D3DSTATEBLOCKTYPE = DWORD;

// Consecutive numbers, not flags: 1 | 2 would be a line strip. Six vertices make two triangles as
// a list, but four as a strip or a fan, where neighbours share vertices.
inline constexpr D3DPRIMITIVETYPE D3DPT_POINTLIST = 1;
inline constexpr D3DPRIMITIVETYPE D3DPT_LINELIST = 2;
inline constexpr D3DPRIMITIVETYPE D3DPT_LINESTRIP = 3;
inline constexpr D3DPRIMITIVETYPE D3DPT_TRIANGLELIST = 4;
inline constexpr D3DPRIMITIVETYPE D3DPT_TRIANGLESTRIP = 5;
inline constexpr D3DPRIMITIVETYPE D3DPT_TRIANGLEFAN = 6;

// Vertex layout bits, combined with or. XYZ and XYZRHW are alternatives for the position, the
// latter for vertices already transformed to the screen, with a fourth float. The fields lie in
// memory in a fixed order: position, normal, diffuse, specular, texture coordinates. XYZ | DIFFUSE
// | TEX1 is 0x142 and, with two floats per coordinate set, takes 12 + 4 + 8 = 24 bytes.
inline constexpr DWORD D3DFVF_XYZ = 0x2;
inline constexpr DWORD D3DFVF_XYZRHW = 0x4;
inline constexpr DWORD D3DFVF_NORMAL = 0x10;
inline constexpr DWORD D3DFVF_DIFFUSE = 0x40;
inline constexpr DWORD D3DFVF_SPECULAR = 0x80;
// A count that starts at bit 8, not a pair of flags: 0x100 is one coordinate set and 0x200 two, so
// or-ing both would ask for three.
inline constexpr DWORD D3DFVF_TEX1 = 0x100;
inline constexpr DWORD D3DFVF_TEX2 = 0x200;

// Bits of D3DDEVICEDESC7::dwDevCaps, to be tested one by one with an and.
inline constexpr DWORD D3DDEVCAPS_SEPARATETEXTUREMEMORIES = 0x4000;
inline constexpr DWORD D3DDEVCAPS_HWTRANSFORMANDLIGHT = 0x10000;
inline constexpr DWORD D3DDEVCAPS_HWRASTERIZATION = 0x80000;
// Goes in DDPIXELFORMAT::dwFlags beside the other DDPF bits of DirectDraw.h and marks a depth
// format.
inline constexpr DWORD DDPF_ZBUFFER = 0x400;
// What an enumeration callback returns to be given the next entry. It is 1, so a callback that
// returns the usual success code 0 ends the enumeration.
inline constexpr HRESULT D3DENUMRET_OK = 1;

// Fourteen DWORDs, 56 bytes. The device description holds two of them, so a field added here would
// grow it by 8 bytes and stop its size check from compiling.
struct D3DPRIMCAPS {
    DWORD dwSize;
    DWORD dwMiscCaps;
    DWORD dwRasterCaps;
    DWORD dwZCmpCaps;
    DWORD dwSrcBlendCaps;
    DWORD dwDestBlendCaps;
    DWORD dwAlphaCmpCaps;
    DWORD dwShadeCaps;
    DWORD dwTextureCaps;
    DWORD dwTextureFilterCaps;
    DWORD dwTextureBlendCaps;
    DWORD dwTextureAddressCaps;
    DWORD dwStippleWidth;
    DWORD dwStippleHeight;
};

/// What a device tells of itself (236 bytes).
struct D3DDEVICEDESC7 {
    // There is no size field in front, unlike in the other descriptions. The members have no
    // initialisers either, so a local record holds indeterminate values until it is filled in or
    // declared with empty braces.
    DWORD dwDevCaps;
    D3DPRIMCAPS dpcLineCaps;
    D3DPRIMCAPS dpcTriCaps;
    DWORD dwDeviceRenderBitDepth;
    DWORD dwDeviceZBufferBitDepth;
    DWORD dwMinTextureWidth;
    DWORD dwMinTextureHeight;
    DWORD dwMaxTextureWidth;
    DWORD dwMaxTextureHeight;
    DWORD dwMaxTextureRepeat;
    DWORD dwMaxTextureAspectRatio;
    DWORD dwMaxAnisotropy;
    D3DVALUE dvGuardBandLeft;
    D3DVALUE dvGuardBandTop;
    D3DVALUE dvGuardBandRight;
    D3DVALUE dvGuardBandBottom;
    D3DVALUE dvExtentsAdjust;
    DWORD dwStencilCaps;
    DWORD dwFVFCaps;
    DWORD dwTextureOpCaps;
    // The WORD members stand in pairs, so each pair fills one DWORD and no padding arises before
    // the next member.
    WORD wMaxTextureBlendStages;
    WORD wMaxSimultaneousTextures;
    DWORD dwMaxActiveLights;
    D3DVALUE dvMaxVertexW;
    GUID deviceGUID;
    WORD wMaxUserClipPlanes;
    WORD wMaxVertexBlendMatrices;
    DWORD dwVertexProcessingCaps;
    DWORD dwReserved1;
    DWORD dwReserved2;
    DWORD dwReserved3;
    DWORD dwReserved4;
};
// Adds up as 4 for the caps, 112 for the two primitive records, 100 from there up to the second
// WORD pair and 20 for the last five DWORDs.
static_assert(sizeof(D3DDEVICEDESC7) == 236);

// All members start at 0, dwSize included; the size is not filled in by itself. dwFVF and
// dwNumVertices together determine the storage: four vertices of the 24-byte layout 0x142 need 96
// bytes.
struct D3DVERTEXBUFFERDESC {
    DWORD dwSize = 0;
    DWORD dwCaps = 0;
    DWORD dwFVF = 0;
    DWORD dwNumVertices = 0;
};

/// Records of slots that no caller of the emulation fills in; only their addresses pass.
struct D3DRECT;
struct D3DVIEWPORT7;
struct D3DMATERIAL7;
struct D3DLIGHT7;
struct D3DCLIPSTATUS;
struct D3DDRAWPRIMITIVESTRIDEDDATA;
struct D3DVECTOR;

// Declared ahead because the interfaces name each other in their signatures.
class IDirect3DDevice7;
class IDirect3DVertexBuffer7;

using LPD3DENUMDEVICESCALLBACK7 = HRESULT (*)(char* description, char* name, D3DDEVICEDESC7* caps, void* context);
using LPD3DENUMPIXELFORMATSCALLBACK = HRESULT (*)(DDPIXELFORMAT* format, void* context);

// Declaration order sets the order of the virtual slots, so a new method must not go between
// existing ones.
class IDirect3D7 : public IUnknown {
public:
    // The context pointer is handed to the callback untouched, as its only way to reach the
    // caller's data.
    virtual HRESULT EnumDevices(LPD3DENUMDEVICESCALLBACK7 callback, void* context) = 0;
    // By the COM convention an object written to an out pointer carries a reference, which the
    // caller releases.
    virtual HRESULT CreateDevice(const GUID& device, IDirectDrawSurface7* target, IDirect3DDevice7** made) = 0;
    virtual HRESULT CreateVertexBuffer(D3DVERTEXBUFFERDESC* description, IDirect3DVertexBuffer7** made,
                                       DWORD flags) = 0;
    virtual HRESULT EnumZBufferFormats(const GUID& device, LPD3DENUMPIXELFORMATSCALLBACK callback,
                                       void* context) = 0;
    virtual HRESULT EvictManagedTextures() = 0;
};

/// The device interface, its 46 slots after IUnknown's three in the published order.
class IDirect3DDevice7 : public IUnknown {
public:
    virtual HRESULT GetCaps(D3DDEVICEDESC7* caps) = 0;
    virtual HRESULT EnumTextureFormats(LPD3DENUMPIXELFORMATSCALLBACK callback, void* context) = 0;
    // Drawing calls belong between BeginScene and its EndScene.
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    virtual HRESULT GetDirect3D(IDirect3D7** direct3D) = 0;
    virtual HRESULT SetRenderTarget(IDirectDrawSurface7* target, DWORD flags) = 0;
    virtual HRESULT GetRenderTarget(IDirectDrawSurface7** target) = 0;
    // A count of 0 with null rects means the whole target. The flags choose among colour, depth
    // and stencil, so z and stencil matter only when their flag is set.
    virtual HRESULT Clear(DWORD count, D3DRECT* rects, DWORD flags, D3DCOLOR colour, D3DVALUE z,
                          DWORD stencil) = 0;
    // The matrix type is the one of D3DMath.h, so results from there can be passed without
    // conversion or transposing.
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) = 0;
    virtual HRESULT GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) = 0;
    virtual HRESULT SetViewport(D3DVIEWPORT7* viewport) = 0;
    virtual HRESULT MultiplyTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) = 0;
    virtual HRESULT GetViewport(D3DVIEWPORT7* viewport) = 0;
    virtual HRESULT SetMaterial(D3DMATERIAL7* material) = 0;
    virtual HRESULT GetMaterial(D3DMATERIAL7* material) = 0;
    virtual HRESULT SetLight(DWORD index, D3DLIGHT7* light) = 0;
    virtual HRESULT GetLight(DWORD index, D3DLIGHT7* light) = 0;
    // The value is always a DWORD. A state that is a float takes its bit pattern, not a converted
    // number: 1.0f is passed as 0x3F800000.
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) = 0;
    // State calls between this and EndStateBlock are recorded rather than applied. The handle that
    // EndStateBlock writes is what the apply, capture and delete calls take.
    virtual HRESULT BeginStateBlock() = 0;
    virtual HRESULT EndStateBlock(DWORD* block) = 0;
    virtual HRESULT PreLoad(IDirectDrawSurface7* texture) = 0;
    // No stride is passed, so the vertices must be packed exactly as fvf says. vertexCount counts
    // vertices, not primitives.
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, DWORD fvf, void* vertices, DWORD vertexCount,
                                  DWORD flags) = 0;
    // The indices are 16 bits wide, so they reach vertices 0 to 65535. Two triangles sharing an
    // edge take 4 vertices and 6 indices.
    virtual HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, DWORD fvf, void* vertices, DWORD vertexCount,
                                         WORD* indices, DWORD indexCount, DWORD flags) = 0;
    virtual HRESULT SetClipStatus(D3DCLIPSTATUS* status) = 0;
    virtual HRESULT GetClipStatus(D3DCLIPSTATUS* status) = 0;
    virtual HRESULT DrawPrimitiveStrided(D3DPRIMITIVETYPE type, DWORD fvf, D3DDRAWPRIMITIVESTRIDEDDATA* data,
                                         DWORD vertexCount, DWORD flags) = 0;
    virtual HRESULT DrawIndexedPrimitiveStrided(D3DPRIMITIVETYPE type, DWORD fvf,
                                                D3DDRAWPRIMITIVESTRIDEDDATA* data, DWORD vertexCount,
                                                WORD* indices, DWORD indexCount, DWORD flags) = 0;
    // Takes neither fvf nor a vertex pointer, because the buffer was created with its format.
    virtual HRESULT DrawPrimitiveVB(D3DPRIMITIVETYPE type, IDirect3DVertexBuffer7* buffer, DWORD startVertex,
                                    DWORD vertexCount, DWORD flags) = 0;
    virtual HRESULT DrawIndexedPrimitiveVB(D3DPRIMITIVETYPE type, IDirect3DVertexBuffer7* buffer,
                                           DWORD startVertex, DWORD vertexCount, WORD* indices, DWORD indexCount,
                                           DWORD flags) = 0;
    // centres, radii and results are parallel arrays of count entries each.
    virtual HRESULT ComputeSphereVisibility(D3DVECTOR* centres, D3DVALUE* radii, DWORD count, DWORD flags,
                                            DWORD* results) = 0;
    virtual HRESULT GetTexture(DWORD stage, IDirectDrawSurface7** texture) = 0;
    // A null texture unbinds the stage.
    virtual HRESULT SetTexture(DWORD stage, IDirectDrawSurface7* texture) = 0;
    virtual HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) = 0;
    virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) = 0;
    virtual HRESULT ValidateDevice(DWORD* passes) = 0;
    virtual HRESULT ApplyStateBlock(DWORD block) = 0;
    virtual HRESULT CaptureStateBlock(DWORD block) = 0;
    virtual HRESULT DeleteStateBlock(DWORD block) = 0;
    virtual HRESULT CreateStateBlock(D3DSTATEBLOCKTYPE type, DWORD* block) = 0;
    virtual HRESULT Load(IDirectDrawSurface7* destination, POINT* destinationPoint, IDirectDrawSurface7* source,
                         RECT* sourceRect, DWORD flags) = 0;
    virtual HRESULT LightEnable(DWORD index, BOOL enable) = 0;
    virtual HRESULT GetLightEnable(DWORD index, BOOL* enabled) = 0;
    virtual HRESULT SetClipPlane(DWORD index, D3DVALUE* plane) = 0;
    virtual HRESULT GetClipPlane(DWORD index, D3DVALUE* plane) = 0;
    virtual HRESULT GetInfo(DWORD id, void* info, DWORD size) = 0;
};

// Vertex storage owned by the interface. The address that Lock writes is valid only until Unlock.
class IDirect3DVertexBuffer7 : public IUnknown {
public:
    virtual HRESULT Lock(DWORD flags, void** data, DWORD* size) = 0;
    virtual HRESULT Unlock() = 0;
    // This buffer receives the output; only the source is a parameter. The two indices count
    // vertices, not bytes.
    virtual HRESULT ProcessVertices(DWORD operation, DWORD destinationIndex, DWORD count,
                                    IDirect3DVertexBuffer7* source, DWORD sourceIndex, IDirect3DDevice7* device,
                                    DWORD flags) = 0;
    virtual HRESULT GetVertexBufferDesc(D3DVERTEXBUFFERDESC* description) = 0;
    virtual HRESULT Optimize(IDirect3DDevice7* device, DWORD flags) = 0;
    // Raw strided data carries no format of its own, hence the fvf that the version reading from a
    // buffer does without.
    virtual HRESULT ProcessVerticesStrided(DWORD operation, DWORD destinationIndex, DWORD count,
                                           D3DDRAWPRIMITIVESTRIDEDDATA* data, DWORD fvf, IDirect3DDevice7* device,
                                           DWORD flags) = 0;
};

} // namespace Windows
