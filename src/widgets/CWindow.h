/** @file CWindow.h The framed window: its own picture painted front to back through the free spans, dragged and raised by the mouse. */
#pragma once

#include "core/CPoint.h"
#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>

class CImage;
class CSpriteList;
class CTQEvent;
class CWindowFrameSet;

/// The base of every framed window. A window composes its frame, texts and buttons on a
/// picture of its own and paints it in the interface's window pass only where no window
/// painted before it lies, so the first painted is the one on top. Its size is a whole
/// number of frame tiles, at least three each way.
class CWindow : public CDrawable {
public:
    /// Where a window without a position of its own goes first; the next ones step down
    /// and right from it.
    static constexpr CPoint kCascadeStart{300, 100};

    /// Nothing to show until Create.
    CWindow();
    /// Keeps a given position on screen, writing it back into the caller's point, then
    /// creates the window.
    CWindow(CPoint* position, std::int32_t width, std::int32_t height, std::int32_t kind);
    /// Does not take the window off the interface's list: the classes that put it there do.
    ~CWindow() override;

    /// Builds the children, the picture and the frame; without a position the window
    /// takes the cascade's next point (the tutorial's corner in a tutorial game).
    void Create(const CPoint* position, std::int32_t width, std::int32_t height, std::int32_t kind);

    /// 1 for "close all windows"; otherwise the children's answer, or dragging (3), a
    /// click inside (2, raise me) and the other mouse inputs inside (3).
    int HandleEvent(CTQEvent* event) override;
    /// Paints the picture through the free spans, then the shadow and the children.
    int Draw(std::int32_t pass) override;
    /// Composes the frame's tiles on the picture.
    virtual void DrawFrame();
    /// The text shown while the mouse rests at the point; none by default.
    virtual const char* GetTooltip(CPoint point);
    /// The longer text of the point; none by default.
    virtual const char* GetDropDownText(CPoint point);

    /// GetMousePosition and an input event's point from now on in the window's own
    /// coordinates.
    void ToWindowCoordinates(CTQEvent* event);
    /// Back to screen coordinates.
    void ToScreenCoordinates(CTQEvent* event);
    /// Moves the window so that it lies on the screen, as dragging holds it.
    void KeepOnScreen();

    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    /// Puts the window's top-left corner at the screen point.
    void SetPosition(CPoint position)
    {
        x_ = position.x;
        y_ = position.y;
    }
    /// The window's size, not the screen's.
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    std::int32_t GetTile() const { return tile_; }
    bool IsDragging() const { return dragging_ != 0; }
    void SetShadow(bool shadow) { shadow_ = shadow ? 1 : 0; }
    CImage* GetSurface() const { return surface_.get(); }
    CSpriteList* GetChildren() const { return children_.get(); }
    CWindowFrameSet* GetFrameSet() const { return frameSet_; }

protected:
    /// Set to the whole screen whenever the frame is drawn.
    Windows::RECT clip_{};

private:
    /// How one window row is painted onto a screen row.
    struct SPaint {
        std::uint16_t key;   ///< the window's see-through colour, (35, 35, 35)
        std::uint16_t shade; ///< (63, 63, 63): a quarter of each channel stays
        std::int32_t rowBytes; ///< of the screen row
        std::int32_t left;   ///< the window's left edge as a byte offset into the row
        /// The window's pixels onto the screen row from byte offset `from` up to, not
        /// including, `to`.
        void Copy(std::uint8_t* screenRow, const std::uint8_t* windowRow, std::int32_t from, std::int32_t to) const;
    };
    void PaintThroughSpans(CImage& screen);

    std::unique_ptr<CSpriteList> children_;
    std::unique_ptr<CImage> surface_;
    CWindowFrameSet* frameSet_ = nullptr;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t dragging_ = 0;
    std::int32_t tile_ = 0;
    CPoint grab_;
    std::int32_t shadow_ = 0;
};

/// The window created last, which the tutorial points at; null when there is none or it
/// was deleted.
CWindow* GetLastCreatedWindow();
