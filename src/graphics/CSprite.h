/** @file CSprite.h The drawable that shows a picture: a strip of frames placed, clipped, zoomed and animated on a destination picture. */
#pragma once

#include "core/CPoint.h"
#include "graphics/CDrawable.h"
#include "platform/ddraw/DirectDraw.h"

#include <cstdint>

class CImage;
class CImageNode;
class CPalette;

/// A picture of equally wide frames side by side, drawn at its position less its hot
/// spot plus its parent's offset on its surface (the drawing image unless told
/// otherwise), within its clip rectangle. Pictures loaded from a file are shared by
/// every sprite of that file through the image cache and go with the last of them.
class CSprite : public CDrawable {
public:
    static constexpr const char* kDummyFile = "gfx/dummy.bmp";
    static constexpr std::int32_t kMaxZoom = 4;
    static constexpr std::int32_t kOpaque = 32; ///< an opacity of this or more draws plainly

    /// The missing-picture stand-in.
    CSprite();
    /// The cached picture of the file, one frame.
    explicit CSprite(const char* file);
    /// A blank picture of its own, cleared to the colour key.
    CSprite(std::int32_t width, std::int32_t height, std::int32_t bits);
    ~CSprite() override;

    /// Animates on the tick-animations event while it has a speed: 1 once a cycle has
    /// played when it is to report that, else 0.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;

    virtual void SetPosition(std::int32_t x, std::int32_t y);
    virtual void Move(std::int32_t dx, std::int32_t dy);
    /// The point lies in the frame's box on a pixel that is not transparent, or
    /// anywhere in the box with the whole box counting.
    virtual int HitTest(std::int32_t x, std::int32_t y);
    /// The position with the parent's offset, the hot spot not taken off.
    virtual CPoint GetPosition() const;
    /// The cached picture of the file, one frame, hot spot (0, 0).
    virtual int LoadImage(const char* file);
    /// A blank picture of its own in place of the one it had.
    virtual CImageNode* CreateImage(std::int32_t width, std::int32_t height, std::int32_t bits);
    virtual int SetSurface(CImage* surface);
    /// Frames side by side; fewer than 1 count as 1. Shows the first.
    virtual void SetFrameCount(std::int32_t count);
    virtual void SetFrame(std::int32_t frame);
    /// One tick: the next frame when its ticks have passed.
    virtual void Animate();
    /// The ticks at once; a cycle passed stops it at the first frame when it is to stop.
    virtual void AnimateTicks(std::int32_t ticks);
    virtual int IsAnimated() const;
    virtual void SetZoom(std::int32_t zoom);

    int SetOrigin(std::int32_t x, std::int32_t y);
    /// The frame's width shifted right by the zoom.
    std::int32_t GetWidth() const;
    /// The picture's height shifted right by the zoom; 0 without a picture.
    std::int32_t GetHeight() const;
    void SetClipRect(const Windows::RECT& rect) { clip_ = rect; }
    void SetClip(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    CImage* GetSurface() const { return surface_; }
    void SetPalette(const CPalette* palette);
    const CPalette* GetPalette() const;
    /// The file name kept in the picture; empty without one.
    const char* GetImageName() const;
    std::int32_t GetPaletteTable() const { return paletteTable_; }
    void SetPaletteTable(std::int32_t table) { paletteTable_ = table; }
    /// Shares the cached picture of the file, loading it on first use.
    int AttachImage(const char* file);
    /// Lets go of the picture, deleting it with its cache entry when no sprite holds it
    /// any more: 0 when there was none.
    int ReleaseImage();
    /// A private copy of its file's picture in place of the shared one: 0 for a picture
    /// of no file.
    int ReloadImage();
    /// Forgets every cached picture at exit; the pictures stay with their sprites.
    static void ClearImageCache();

    CImageNode* GetImage() const { return image_; }
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    std::int32_t GetOriginX() const { return originX_; }
    std::int32_t GetOriginY() const { return originY_; }
    std::int32_t GetZoom() const { return zoom_; }
    std::int32_t GetFrame() const { return frame_; }
    std::int32_t GetFrameCount() const { return frameCount_; }
    std::int32_t GetFrameWidth() const { return frameWidth_; }
    const Windows::RECT& GetFrameRect() const { return frameRect_; }
    const Windows::RECT& GetClipRect() const { return clip_; }
    std::int32_t GetTicksPerFrame() const { return ticksPerFrame_; }
    void SetTicksPerFrame(std::int32_t ticks) { ticksPerFrame_ = ticks; }
    std::int32_t GetTickCounter() const { return tickCounter_; }
    bool IsCycleFinished() const { return cycleFinished_ != 0; }
    /// A fresh start of its animation at the speed: no cycle played, no tick counted.
    void RestartAnimation(std::int32_t ticksPerFrame)
    {
        cycleFinished_ = 0;
        tickCounter_ = 0;
        ticksPerFrame_ = ticksPerFrame;
    }
    void SetHidden(bool hidden) { hidden_ = hidden ? 1 : 0; }
    void SetStopAtEnd(bool stop) { stopAtEnd_ = stop ? 1 : 0; }
    void SetReportFinished(bool report) { reportFinished_ = report ? 1 : 0; }
    void SetWholeBox(bool whole) { wholeBox_ = whole ? 1 : 0; }
    bool IsWholeBox() const { return wholeBox_ != 0; }
    std::int32_t GetOpacity() const { return opacity_; }
    void SetOpacity(std::int32_t opacity) { opacity_ = opacity; }
    void SetParentOffset(std::int32_t x, std::int32_t y);

protected:
    /// Run-length frames take the blend style at the sprite's opacity, or the plain one
    /// when it is opaque, unless they are lit or multiplied.
    void ChooseFrameStyle();
    /// The common set-up of every constructor after its picture: the whole screen as
    /// the clip, the drawing image as the surface, one frame.
    void Init();

private:
    /// The zoom as sizes are shifted by it: modulo 64, at most 31.
    std::int32_t SizeShift() const;

    std::int32_t hidden_ = 0;
    std::int32_t stopAtEnd_ = 0;
    std::int32_t zoom_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t originX_ = 0;
    std::int32_t originY_ = 0;
    std::int32_t tickCounter_ = 0;
    std::int32_t ticksPerFrame_ = 0;
    CImage* surface_ = nullptr;
    Windows::RECT frameRect_{};
    Windows::RECT clip_{};
    std::int32_t frameCount_ = 1;
    std::int32_t frame_ = 0;
    std::int32_t frameWidth_ = 0;
    CImageNode* image_ = nullptr;
    std::int32_t reportFinished_ = 0;
    std::int32_t cycleFinished_ = 0;
    std::int32_t wholeBox_ = 0;
    std::int32_t paletteTable_ = 0;
    std::int32_t parentX_ = 0;
    std::int32_t parentY_ = 0;
    std::int32_t opacity_ = kOpaque;
};
