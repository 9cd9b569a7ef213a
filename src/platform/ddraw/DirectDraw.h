/** @file DirectDraw.h The DirectDraw interfaces the display and the images call, as the game knows them. */
#pragma once

#include "platform/win32/IUnknownImp.h"
#include "platform/win32/WinTypes.h"

#include <cstdint>

namespace Windows {

/// The result codes the display code tells apart; any other non-zero code is a failure.
inline constexpr HRESULT DD_OK = 0;
// The failure codes have the top bit set, which makes the literals unsigned and calls for the
// cast. The low 16 bits hold the error number: 0x1C2 is 450.
inline constexpr HRESULT DDERR_SURFACELOST = static_cast<HRESULT>(0x887601C2);
inline constexpr HRESULT DDERR_INVALIDOBJECT = static_cast<HRESULT>(0x88760082);
// This and the out-of-memory code are the general Windows values for a bad argument and for lack
// of memory, so they cannot be told from the same errors raised outside DirectDraw.
inline constexpr HRESULT DDERR_INVALIDPARAMS = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT DDERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017C);
inline constexpr HRESULT DDERR_SURFACEBUSY = static_cast<HRESULT>(0x8876021C);
// The COM answer of QueryInterface to an id that the object does not support.
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);

// Bits of DDSURFACEDESC2::dwFlags that tell which members hold a value; a member without its bit
// is not to be relied on. Caps, height, width and pixel format together are 0x1007.
inline constexpr DWORD DDSD_CAPS = 0x1;
inline constexpr DWORD DDSD_HEIGHT = 0x2;
inline constexpr DWORD DDSD_WIDTH = 0x4;
inline constexpr DWORD DDSD_PITCH = 0x8;
inline constexpr DWORD DDSD_PIXELFORMAT = 0x1000;
// The four key bits stand in the same order as the four ddck members they announce.
inline constexpr DWORD DDSD_CKDESTOVERLAY = 0x2000;
inline constexpr DWORD DDSD_CKDESTBLT = 0x4000;
inline constexpr DWORD DDSD_CKSRCOVERLAY = 0x8000;
inline constexpr DWORD DDSD_CKSRCBLT = 0x10000;

// Bits of DDSCAPS2::dwCaps, mixing what a surface is for with where its memory lies. A plain
// offscreen surface in system memory is 0x40 | 0x800 = 0x840.
inline constexpr DWORD DDSCAPS_BACKBUFFER = 0x4;
inline constexpr DWORD DDSCAPS_FRONTBUFFER = 0x20;
inline constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x40;
inline constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x200;
inline constexpr DWORD DDSCAPS_SYSTEMMEMORY = 0x800;
inline constexpr DWORD DDSCAPS_3DDEVICE = 0x2000;
inline constexpr DWORD DDSCAPS_VIDEOMEMORY = 0x4000;

inline constexpr DWORD DDSCAPS_ZBUFFER = 0x20000;

// Bits of DDPIXELFORMAT::dwFlags. FOURCC makes dwFourCC the format; RGB makes the bit count and
// the colour masks count instead. ALPHAPIXELS adds the alpha mask, so RGB with alpha is 0x41.
inline constexpr DWORD DDPF_ALPHAPIXELS = 0x1;
inline constexpr DWORD DDPF_FOURCC = 0x4;
inline constexpr DWORD DDPF_RGB = 0x40;

/// A FourCC code: four characters packed with the first in the lowest byte.
constexpr DWORD MakeFourCC(char a, char b, char c, char d)
{
    // The step through unsigned char matters where char is signed: a character of 0xFF would
    // otherwise widen to 0xFFFFFFFF and overwrite the other three. Widening to DWORD before the
    // shift keeps the top character out of a signed int's sign bit.
    return static_cast<DWORD>(static_cast<unsigned char>(a)) | static_cast<DWORD>(static_cast<unsigned char>(b)) << 8
           | static_cast<DWORD>(static_cast<unsigned char>(c)) << 16
           | static_cast<DWORD>(static_cast<unsigned char>(d)) << 24;
}
// Comes to 0x31545844, since D, X, T and 1 are 0x44, 0x58, 0x54 and 0x31. Compressed surfaces of
// this kind have no bytes per pixel; they store blocks of 4 x 4 pixels in 8 bytes.
inline constexpr DWORD FOURCC_DXT1 = MakeFourCC('D', 'X', 'T', '1');

// Each call has its own flag family, all plain DWORDs, so the compiler does not notice a mix-up.
// DDLOCK_WAIT given to BltFast would mean DDBLTFAST_SRCCOLORKEY, as both are 0x1.
inline constexpr DWORD DDLOCK_WAIT = 0x1;
inline constexpr DWORD DDLOCK_READONLY = 0x10;
inline constexpr DWORD DDLOCK_WRITEONLY = 0x20;

inline constexpr DWORD DDBLTFAST_SRCCOLORKEY = 0x1;
inline constexpr DWORD DDBLTFAST_DESTCOLORKEY = 0x2;
inline constexpr DWORD DDBLTFAST_WAIT = 0x10;

// Flags of SetColorKey and GetColorKey. Four of them choose which of a surface's keys is meant;
// COLORSPACE says that the key is a range rather than one colour.
inline constexpr DWORD DDCKEY_COLORSPACE = 0x1;
inline constexpr DWORD DDCKEY_DESTBLT = 0x2;
inline constexpr DWORD DDCKEY_DESTOVERLAY = 0x4;
inline constexpr DWORD DDCKEY_SRCBLT = 0x8;
inline constexpr DWORD DDCKEY_SRCOVERLAY = 0x10;
inline constexpr DWORD DDFLIP_WAIT = 0x1;

// Flags of Blt. A colour fill takes its value from DDBLTFX and needs no source surface, while
// KEYSRC uses the key stored in the source surface.
inline constexpr DWORD DDBLT_COLORFILL = 0x400;
inline constexpr DWORD DDBLT_DDROPS = 0x1000;
inline constexpr DWORD DDBLT_KEYSRC = 0x8000;
inline constexpr DWORD DDBLT_WAIT = 0x1000000;

// EXCLUSIVE goes together with FULLSCREEN, as 0x11; NORMAL is the alternative for a program in a
// window.
inline constexpr DWORD DDSCL_FULLSCREEN = 0x1;
inline constexpr DWORD DDSCL_ALLOWREBOOT = 0x2;
inline constexpr DWORD DDSCL_NOWINDOWCHANGES = 0x4;
inline constexpr DWORD DDSCL_NORMAL = 0x8;
inline constexpr DWORD DDSCL_EXCLUSIVE = 0x10;

// Tells an enumeration to go on. As with the Direct3D one, 0 stops it.
inline constexpr LONG DDENUMRET_OK = 1;

// An inclusive range of raw pixel values in the surface's own format. A single colour has both
// ends equal: pure green at 5-6-5 bits is 0x07E0 twice.
struct DDCOLORKEY {
    DWORD dwColorSpaceLowValue = 0;
    DWORD dwColorSpaceHighValue = 0;
};

// The masks locate the channels within a pixel of dwRGBBitCount bits. A 16-bit 5-6-5 format has
// 0xF800, 0x07E0 and 0x001F and no alpha mask.
struct DDPIXELFORMAT {
    DWORD dwSize = 0;
    DWORD dwFlags = 0;
    DWORD dwFourCC = 0;
    DWORD dwRGBBitCount = 0;
    DWORD dwRBitMask = 0;
    DWORD dwGBitMask = 0;
    DWORD dwBBitMask = 0;
    DWORD dwRGBAlphaBitMask = 0;
};

struct DDSCAPS2 {
    DWORD dwCaps = 0;
    DWORD dwCaps2 = 0;
    DWORD dwCaps3 = 0;
    DWORD dwCaps4 = 0;
};

/// A surface description: what a caller asks of a new surface, and what a surface
/// tells of itself (its size, pitch and, while locked, the address of its top left pixel).
struct DDSURFACEDESC2 {
    // Starts at 0, so a caller that has to state the size sets it itself.
    DWORD dwSize = 0;
    DWORD dwFlags = 0;
    DWORD dwHeight = 0;
    DWORD dwWidth = 0;
    // A union may initialise only one member, hence the single = 0. The pitch is the distance in
    // bytes from one row to the next and may exceed the width times the pixel size, so rows must
    // be stepped by it.
    union {
        LONG lPitch = 0;
        DWORD dwLinearSize; ///< a compressed surface's bytes, in place of the pitch
    };
    DWORD dwBackBufferCount = 0;
    DWORD dwRefreshRate = 0;
    DWORD dwAlphaBitDepth = 0;
    DWORD dwReserved = 0;
    // The pixel at (x, y) lies y * lPitch + x * bytes per pixel further on: with pitch 208 and 2
    // bytes, (3, 2) is at 422. The pointer's width also makes the record's size depend on the
    // platform, so use sizeof, not a number.
    void* lpSurface = nullptr;
    DDCOLORKEY ddckCKDestOverlay;
    DDCOLORKEY ddckCKDestBlt;
    DDCOLORKEY ddckCKSrcOverlay;
    DDCOLORKEY ddckCKSrcBlt;
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS2 ddsCaps;
    DWORD dwTextureStage = 0;
};
/// The display code knows one description for both interfaces.
using DDSURFACEDESC = DDSURFACEDESC2;

/// An interface id as QueryInterface and DirectDrawCreateEx take it.
using IID = GUID;
// DirectDrawCreateEx accepts only the second of these ids; the others are for QueryInterface.
inline constexpr IID IID_IDirectDraw2{0xB3A6F3E0, 0x2B43, 0x11CF, {0xA2, 0xDE, 0x00, 0xAA, 0x00, 0xB9, 0x33, 0x56}};
inline constexpr IID IID_IDirectDraw7{0x15E65EC0, 0x3B9C, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};
inline constexpr IID IID_IDirect3D7{0xF5049E77, 0x4861, 0x11D2, {0xA4, 0x07, 0x00, 0xA0, 0xC9, 0x06, 0x29, 0xA8}};

class IDirectDrawSurface7;
class IDirectDrawClipper;
class IDirectDrawPalette;
class IDirectDraw7;
/// What a blit or a colour fill is given beyond its rectangles; of it the emulation reads
/// only the fill colour.
struct DDBLTFX {
    DWORD dwSize = 0;
    DWORD dwDDFX = 0;
    DWORD dwROP = 0;
    DWORD dwDDROP = 0;
    DWORD dwRotationAngle = 0;
    DWORD dwZBufferOpCode = 0;
    DWORD dwZBufferLow = 0;
    DWORD dwZBufferHigh = 0;
    DWORD dwZBufferBaseDest = 0;
    DWORD dwZDestConstBitDepth = 0;
    // A constant and a surface pointer share this place, as in the unions below. Only the constant
    // is initialised, so the pointer must be written before it is read.
    union {
        DWORD dwZDestConst = 0;
        IDirectDrawSurface7* lpDDSZBufferDest;
    };
    DWORD dwZSrcConstBitDepth = 0;
    union {
        DWORD dwZSrcConst = 0;
        IDirectDrawSurface7* lpDDSZBufferSrc;
    };
    DWORD dwAlphaEdgeBlendBitDepth = 0;
    DWORD dwAlphaEdgeBlend = 0;
    DWORD dwReserved = 0;
    DWORD dwAlphaDestConstBitDepth = 0;
    union {
        DWORD dwAlphaDestConst = 0;
        IDirectDrawSurface7* lpDDSAlphaDest;
    };
    DWORD dwAlphaSrcConstBitDepth = 0;
    union {
        DWORD dwAlphaSrcConst = 0;
        IDirectDrawSurface7* lpDDSAlphaSrc;
    };
    // The first three names are one 32-bit value, so a write through one of them changes the
    // others.
    union {
        DWORD dwFillColor = 0;
        DWORD dwFillDepth;
        DWORD dwFillPixel;
        IDirectDrawSurface7* lpDDSPattern;
    };
    DDCOLORKEY ddckDestColorkey;
    DDCOLORKEY ddckSrcColorkey;
};
/// Records of slots that no caller of the emulation fills in; only their addresses pass.
struct DDBLTBATCH;
struct DDOVERLAYFX;

using LPDDENUMSURFACESCALLBACK7 = HRESULT (*)(IDirectDrawSurface7* surface, DDSURFACEDESC2* description,
                                              void* context);

/// The surface interface, its 49 slots in the published order (after IUnknown's three).
class IDirectDrawSurface7 : public IUnknown {
public:
    virtual HRESULT AddAttachedSurface(IDirectDrawSurface7* surface) = 0;
    virtual HRESULT AddOverlayDirtyRect(RECT* rect) = 0;
    // A null rectangle stands for the whole surface. Rectangles of different sizes stretch the
    // picture.
    virtual HRESULT Blt(RECT* destinationRect, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags,
                        DDBLTFX* effects) = 0;
    virtual HRESULT BltBatch(DDBLTBATCH* batch, DWORD count, DWORD flags) = 0;
    // Takes only a destination point, so the size comes from sourceRect and nothing can be
    // stretched.
    virtual HRESULT BltFast(DWORD x, DWORD y, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags) = 0;
    virtual HRESULT DeleteAttachedSurface(DWORD flags, IDirectDrawSurface7* surface) = 0;
    virtual HRESULT EnumAttachedSurfaces(void* context, LPDDENUMSURFACESCALLBACK7 callback) = 0;
    virtual HRESULT EnumOverlayZOrders(DWORD flags, void* context, LPDDENUMSURFACESCALLBACK7 callback) = 0;
    virtual HRESULT Flip(IDirectDrawSurface7* target, DWORD flags) = 0;
    // caps is input here: it names the kind wanted, such as DDSCAPS_BACKBUFFER.
    virtual HRESULT GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface7** surface) = 0;
    virtual HRESULT GetBltStatus(DWORD flags) = 0;
    virtual HRESULT GetCaps(DDSCAPS2* caps) = 0;
    virtual HRESULT GetClipper(IDirectDrawClipper** clipper) = 0;
    virtual HRESULT GetColorKey(DWORD flags, DDCOLORKEY* key) = 0;
    // Pair it with ReleaseDC on the same handle.
    virtual HRESULT GetDC(HDC* context) = 0;
    virtual HRESULT GetFlipStatus(DWORD flags) = 0;
    virtual HRESULT GetOverlayPosition(LONG* x, LONG* y) = 0;
    virtual HRESULT GetPalette(IDirectDrawPalette** palette) = 0;
    virtual HRESULT GetPixelFormat(DDPIXELFORMAT* format) = 0;
    virtual HRESULT GetSurfaceDesc(DDSURFACEDESC2* description) = 0;
    virtual HRESULT Initialize(IDirectDraw7* directDraw, DDSURFACEDESC2* description) = 0;
    // Answers with a result code, not a truth value: 0 means the surface is still there,
    // DDERR_SURFACELOST that it needs Restore.
    virtual HRESULT IsLost() = 0;
    // Fills in the description's lpSurface and lPitch, which are valid until the matching Unlock.
    virtual HRESULT Lock(RECT* rect, DDSURFACEDESC2* description, DWORD flags, HANDLE event) = 0;
    virtual HRESULT ReleaseDC(HDC context) = 0;
    // Brings back the memory of a lost surface, not its picture, which has to be drawn again.
    virtual HRESULT Restore() = 0;
    virtual HRESULT SetClipper(IDirectDrawClipper* clipper) = 0;
    virtual HRESULT SetColorKey(DWORD flags, DDCOLORKEY* key) = 0;
    virtual HRESULT SetOverlayPosition(LONG x, LONG y) = 0;
    virtual HRESULT SetPalette(IDirectDrawPalette* palette) = 0;
    virtual HRESULT Unlock(RECT* rect) = 0;
    virtual HRESULT UpdateOverlay(RECT* sourceRect, IDirectDrawSurface7* destination, RECT* destinationRect,
                                  DWORD flags, DDOVERLAYFX* effects) = 0;
    virtual HRESULT UpdateOverlayDisplay(DWORD flags) = 0;
    virtual HRESULT UpdateOverlayZOrder(DWORD flags, IDirectDrawSurface7* reference) = 0;
    virtual HRESULT GetDDInterface(void** directDraw) = 0;
    virtual HRESULT PageLock(DWORD flags) = 0;
    virtual HRESULT PageUnlock(DWORD flags) = 0;
    virtual HRESULT SetSurfaceDesc(DDSURFACEDESC2* description, DWORD flags) = 0;
    virtual HRESULT SetPrivateData(const GUID& tag, void* data, DWORD size, DWORD flags) = 0;
    // size goes both ways: the room in buffer on entry, the size of the data on return.
    virtual HRESULT GetPrivateData(const GUID& tag, void* buffer, DWORD* size) = 0;
    virtual HRESULT FreePrivateData(const GUID& tag) = 0;
    virtual HRESULT GetUniquenessValue(DWORD* value) = 0;
    virtual HRESULT ChangeUniquenessValue() = 0;
    virtual HRESULT SetPriority(DWORD priority) = 0;
    virtual HRESULT GetPriority(DWORD* priority) = 0;
    virtual HRESULT SetLOD(DWORD level) = 0;
    virtual HRESULT GetLOD(DWORD* level) = 0;
};

using LPDDENUMMODESCALLBACK2 = HRESULT (*)(DDSURFACEDESC2* mode, void* context);

// Not derived from IUnknown, so it cannot be passed where one is expected. Of reference counting
// it offers only Release.
class IDirectDraw2 {
public:
    virtual HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, void* outer) = 0;
    virtual HRESULT EnumDisplayModes(DWORD flags, DDSURFACEDESC2* pattern, void* context,
                                     LPDDENUMMODESCALLBACK2 callback) = 0;
    virtual HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bits, DWORD refreshRate, DWORD flags) = 0;
    virtual DWORD Release() = 0;

protected:
    // Protected, so delete through the interface does not compile and Release stays the way to let
    // go.
    virtual ~IDirectDraw2() = default;
};

struct RGNDATA;

/// What a window's visible region would clip a primary surface to; the emulation's clips nothing.
class IDirectDrawClipper {
public:
    // The three IUnknown calls are declared anew here; the class does not convert to IUnknown.
    virtual HRESULT QueryInterface(const IID& id, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
    virtual HRESULT GetClipList(RECT* rect, RGNDATA* list, DWORD* size) = 0;
    virtual HRESULT GetHWnd(HWND* window) = 0;
    virtual HRESULT Initialize(IDirectDraw7* directDraw, DWORD flags) = 0;
    virtual HRESULT IsClipListChanged(BOOL* changed) = 0;
    virtual HRESULT SetClipList(RGNDATA* list, DWORD flags) = 0;
    virtual HRESULT SetHWnd(DWORD flags, HWND window) = 0;

protected:
    virtual ~IDirectDrawClipper() = default;
};

// Has no AddRef, so a second holder cannot count itself in through this interface.
class IDirectDraw7 {
public:
    // Comes before the first CreateSurface, which needs a cooperative level to be set.
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    // object is untyped, so the pointer passed must be of the interface that id names.
    virtual HRESULT QueryInterface(const IID& id, void** object) = 0;
    virtual DWORD Release() = 0;
    /// A new clipper (count 1).
    virtual HRESULT CreateClipper(DWORD flags, IDirectDrawClipper** clipper, void* outer) = 0;
    virtual HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, void* outer) = 0;

protected:
    virtual ~IDirectDraw7() = default;
};

/// Makes the DirectDraw object (count 1); only IID_IDirectDraw7 is known, any other id
/// answers kDXFailure and writes nothing.
HRESULT DirectDrawCreateEx(void* driver, void** object, const IID& id, void* outer);

} // namespace Windows
