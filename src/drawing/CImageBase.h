/** @file CImageBase.h A picture on a display surface: loaded from a bitmap or blank, locked for its pixels, drawn into another. */
#pragma once

#include "drawing/CBitmap.h"
#include "drawing/CVideo.h"
#include "platform/ddraw/DirectDraw.h"

#include <cstdint>
#include <memory>
#include <vector>

class CPalette;

/// A 16-bit (or 8-bit) picture whose pixels live on a surface of the display device
/// instead of a buffer of its own. Its memory kind says how it is drawn: through the
/// device's fast copy, by software copies that test the colour key and zoom, or as the
/// screen itself. A picture that cannot be loaded shows the missing-picture stand-in
/// and says so by its name.
class CImageBase : public CBitmap, public CVideo {
public:
    enum MemoryKind : std::int32_t {
        kOffscreen = 0,      ///< the device's fast copy; video memory if there is some
        kSystemMemory = 1,   ///< software copies: keyed, through the palette, zoomed
        kScreen = 2,         ///< the screen: the video attaches its surface
        kLight = 3,          ///< run-length frames brightening what they cover
        kBlend = 4,          ///< run-length frames blended at the opacity
        kMultiply = 5,       ///< run-length frames darkening what they cover
        kOffscreenSoftware = 6, ///< an off-screen surface drawn by the keyed software copy
    };
    enum PaletteTable : std::int32_t {
        kFullTable = 0,
        kHalfTable = 1,
        kBrightTable = 2,
    };

    static constexpr const char* kDummyFile = "gfx/dummy.bmp";
    static constexpr std::size_t kMaxName = 512;
    static constexpr std::int32_t kMaxZoomShift = 4; ///< of the copy through the palette
    static constexpr std::int32_t kMaxFrameZoomShift = 5;

    /// One frame's run-length code: counts in the low 6 bits, the top two bits telling
    /// transparent (00), shadow (01), a run of one index that follows (10) or literal
    /// indices that follow (11).
    struct SFrame {
        std::uint32_t codeCount = 0;
        std::vector<std::uint8_t> data;
    };
    /// The frames of an 8-bit strip, coded once after loading in place of its pixels.
    struct SFrameSet {
        std::int16_t frameCount = 0;
        std::int16_t currentFrame = 0; ///< the frame DrawFrame draws
        std::int16_t frameWidth = 0;
        std::int16_t frameHeight = 0;
        std::vector<SFrame> frames;
    };

    CImageBase();
    /// Loads the file: mode 0 onto a surface in video memory or else system memory
    /// (cursors), mode 1 into system memory (pictures, backgrounds, sprites), mode 2 as
    /// the screen. Under modes 0 and 1 a file that does not load gives the stand-in.
    CImageBase(const char* fileName, std::int32_t loadMode, std::int32_t encoded = 0);
    /// A blank picture, all 0, in the memory the mode asks for.
    CImageBase(std::int32_t width, std::int32_t height, std::int32_t bits, std::int32_t loadMode);
    ~CImageBase() override;

    // The picture's own size, not the display's.
    using CBitmap::GetHeight;
    using CBitmap::GetPitch;
    using CBitmap::GetWidth;

    std::uint8_t* GetBits() override { return Lock(); }
    std::uint8_t* GetPixelAddress(std::int32_t x, std::int32_t y) override { return LockAt(x, y); }
    void ReleaseBits() override { Unlock(); }

    /// The address of the top left pixel, or null when the surface cannot be locked.
    /// Locks do not nest: the first Unlock releases the surface.
    std::uint8_t* Lock();
    std::uint8_t* LockAt(std::int32_t x, std::int32_t y);
    void Unlock();
    std::uint8_t* LockDirect();
    void UnlockDirect();

    void LoadFile(const char* fileName, std::int32_t loadMode);
    int LoadToVideoSurface(const char* fileName);
    int LoadToSystemSurface(const char* fileName);
    /// One try of the mode's memory, no stand-in.
    int Load(const char* fileName, std::int32_t loadMode);

    /// The screen's surface, described as the device gave it.
    void AttachSurface(Windows::IDirectDrawSurface7* surface, const Windows::DDSURFACEDESC2& description);
    void RestoreSurface();

    /// Points drawn into this picture move by the offset, wrapping round its sides.
    void SetScrollOffset(std::int32_t x, std::int32_t y);
    void ScrollBy(std::int32_t dx, std::int32_t dy);

    /// Index 0 or 1 of an 8-bit picture, the colour key of a 16-bit one.
    int IsTransparentAt(std::int32_t x, std::int32_t y);
    /// A 16-bit picture holding the colour key among its pixels.
    int HasColorKeyPixels();

    /// Codes the strip of 8-bit frames side by side and lets go of its pixels and
    /// surface: 0 for a 16-bit picture or one already coded. Fewer than 1 frame count as 1.
    int EncodeFrames(std::int32_t frameCount);
    /// Draws the current frame with its top left corner at the point, the window given
    /// in frame columns and destination rows of the frame (the bottom and top in frame
    /// rows, divided by the zoom), in the style of the memory kind.
    void DrawFrame(CImageBase& destination, std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft,
                   std::int32_t srcTop, std::int32_t srcRight, std::int32_t srcBottom);
    bool HasFrames() const { return frameSet_ != nullptr; }
    const SFrameSet* GetFrameSet() const { return frameSet_.get(); }

    /// Draws the source rectangle into the destination at the point: 0 when the clip
    /// rectangle leaves nothing or the skip rectangle covers all that would be drawn.
    int Blit(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop, std::int32_t srcRight,
             std::int32_t srcBottom, Windows::RECT* clipRect, CImageBase& destination,
             const Windows::RECT* skipRect = nullptr);
    int BlitTo(std::int32_t dstX, std::int32_t dstY, CImageBase& destination);
    int BlitClipped(std::int32_t dstX, std::int32_t dstY, Windows::RECT* clipRect, CImageBase& destination,
                    const Windows::RECT* skipRect = nullptr);
    /// Cuts the source rectangle and moves the point so that the drawn area lies in the
    /// clip rectangle: 1 when something is left.
    int ClipBlitRect(std::int32_t& dstX, std::int32_t& dstY, Windows::RECT& srcRect, const Windows::RECT& clipRect) const;
    void CopyToScreen(CImageBase& destination, const Windows::RECT& srcRect, std::int32_t dstX, std::int32_t dstY);
    /// Copies this picture rotated by the offset, as the map's picture scrolls round.
    void CopyWrapped(std::int32_t dstX, std::int32_t dstY, std::int32_t offsetX, std::int32_t offsetY,
                     CImageBase& destination);

    /// Every pixel the colour; filled with the key, the picture counts as having key
    /// pixels from then on.
    void Fill(std::uint16_t colour);
    void FillBytes(std::uint8_t value);
    void Clear();
    /// Zeroes the rectangle, both corners included, within the picture.
    void ClearRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    void BlitKeyed8(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop,
                    std::int32_t srcRight, std::int32_t srcBottom, CImageBase& destination);
    void BlitKeyed16(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop,
                     std::int32_t srcRight, std::int32_t srcBottom, CImageBase& destination);
    /// An 8-bit picture through its palette into a 16-bit one at 1 / 2^shift of its size.
    void ScaleBlit8To16(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop,
                        std::int32_t srcRight, std::int32_t srcBottom, CImageBase& destination, std::int32_t shift);

    Windows::IDirectDrawSurface7* GetSurface() const { return surface_; }
    const char* GetName() const { return name_; }
    std::int32_t GetMemoryKind() const { return memoryKind_; }
    void SetMemoryKind(std::int32_t kind) { memoryKind_ = kind; }
    std::int32_t GetZoomShift() const { return zoomShift_; }
    void SetZoomShift(std::int32_t shift) { zoomShift_ = shift; }
    std::int32_t GetOpacity() const { return opacity_; }
    void SetOpacity(std::int32_t opacity) { opacity_ = opacity; }
    const CPalette* GetPalette() const { return palette_; }
    void SetPalette(const CPalette* palette) { palette_ = palette; }
    std::int32_t GetPaletteTable() const { return paletteTable_; }
    void SetPaletteTable(std::int32_t table) { paletteTable_ = table; }
    std::int32_t GetScrollX() const { return scrollX_; }
    std::int32_t GetScrollY() const { return scrollY_; }
    bool HasKey() const { return hasKey_ != 0; }
    /// From now on drawn with the colour key tested, whatever its pixels held when loaded.
    void MarkKeyed() { hasKey_ = 1; }
    bool IsLocked() const { return lockCount_ != 0; }

private:
    /// Where a frame is decoded to: the locked destination, the frame's top left corner
    /// on it, and the window of frame columns and destination rows drawn.
    struct SFrameTarget {
        std::uint8_t* pixels;
        std::int32_t pitch;
        std::int32_t width;
        std::int32_t height;
        std::int32_t x;
        std::int32_t y;
        Windows::RECT window;
        std::int32_t shift;
    };
    /// Walks the codes, handing each pixel that shows to the style.
    template <class Style>
    void DecodeFrame(const SFrame& frame, const SFrameTarget& target, const Style& style) const;
    /// The four styles, each in an RGB565 and an RGB555 form.
    template <bool kRGB565>
    void DrawFrameRuns(const SFrame& frame, const SFrameTarget& target) const;
    template <bool kRGB565>
    void DrawFrameLight(const SFrame& frame, const SFrameTarget& target) const;
    template <bool kRGB565>
    void DrawFrameBlend(const SFrame& frame, const SFrameTarget& target) const;
    template <bool kRGB565>
    void DrawFrameMultiply(const SFrame& frame, const SFrameTarget& target) const;
    /// The 16-bit colours of the palette table the selector names; null without a palette.
    const std::uint32_t* PaletteColours() const;
    void SetName(const char* name);
    void StartBlank(std::int32_t width, std::int32_t height, std::int32_t bits);
    /// Makes the blank picture's surface and clears its pixels; false when none was made.
    bool CreateBlankSurface(Windows::DWORD caps, std::int32_t surfaceWidth, std::int32_t bits);
    void ReleaseSurface();

    Windows::IDirectDrawSurface7* surface_ = nullptr;
    std::int32_t opacity_ = 31; ///< 0..31
    char name_[kMaxName] = {};
    std::int32_t memoryKind_ = kSystemMemory;
    std::int32_t lockedDirectly_ = 0;
    std::int32_t zoomShift_ = 0;
    const CPalette* palette_ = nullptr;
    std::int32_t scrollX_ = 0;
    std::int32_t scrollY_ = 0;
    std::int32_t paletteTable_ = kFullTable;
    std::int32_t hasKey_ = 0;
    std::int32_t encoded_ = 0;
    std::int32_t lockCount_ = 0;
    std::unique_ptr<SFrameSet> frameSet_;
};
