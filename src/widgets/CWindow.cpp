/** @file CWindow.cpp The framed window: placing, framing, painting through the free spans, dragging and raising. */
#include "widgets/CWindow.h"

#include "core/GameState.h"
#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CSprite.h"
#include "graphics/CSpriteList.h"
#include "widgets/CInput.h"
#include "widgets/CWindowFrameSet.h"
#include "widgets/SpanTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

/// A window given its place keeps this much of the screen's right side free, the panel's
/// width, so that it opens beside the panel.
constexpr std::int32_t kPanelWidth = 244;
/// Below the top bar.
constexpr std::int32_t kLowestTop = 32;
constexpr CPoint kTutorialCorner{8, 50};
// From x 300 in steps of 8 the cascade places 38 windows, the last at x 596; the next step, 604,
// passes kCascadeRight and the point returns to the start.
constexpr std::int32_t kCascadeStep = 8;
constexpr std::int32_t kCascadeRight = 600;
/// A window placed by the cascade ends no lower than this.
constexpr std::int32_t kCascadeBottom = 500;
constexpr std::int32_t kShadowDepth = 8;
constexpr std::int32_t kTiles = 3; ///< the fewest tiles a window has each way
constexpr std::int32_t kBits = 16;

// Shared by all windows. Each one created without a position moves it on, even in a tutorial game,
// where the point itself is not used.
CPoint g_cascade = CWindow::kCascadeStart;
CWindow* g_lastCreated = nullptr;
/// The row's new spans while a window is painted; it swaps with the rows' lists, so a
/// pass allocates nothing once they have grown.
std::vector<SSpan> g_newSpans;

CTQInputEvent* AsInputEvent(CTQEvent* event)
{
    // The type is checked first, so the cast is tried only on input events; null and other events
    // give null and are then left unmoved.
    return event != nullptr && IsInputEvent(*event) ? dynamic_cast<CTQInputEvent*>(event) : nullptr;
}

void MoveInputEvent(CTQEvent* event, std::int32_t dx, std::int32_t dy)
{
    if (CTQInputEvent* input = AsInputEvent(event)) {
        input->Set(CTQInputEventData::x, input->Get(CTQInputEventData::x) + dx);
        input->Set(CTQInputEventData::y, input->Get(CTQInputEventData::y) + dy);
    }
}

} // namespace

CWindow::CWindow()
{
    SetName("d");
}

CWindow::CWindow(CPoint* position, std::int32_t width, std::int32_t height, std::int32_t kind) : CWindow()
{
    if (position != nullptr) {
        const std::int32_t screenWidth = CVideo::GetWidth();
        const std::int32_t screenHeight = CVideo::GetHeight();
        // Two limits in turn: on a screen 800 wide x is first cut to 556, and a window 300 wide,
        // which would then end at 856, is moved on to 500.
        position->x = std::min(position->x, screenWidth - kPanelWidth);
        if (position->x + width > screenWidth) {
            position->x = screenWidth - width;
        }
        if (position->y < kLowestTop) {
            position->y = kLowestTop;
        }
        // Checked after the top bar, so the bottom edge wins: a window 580 high on a screen 600
        // high goes to y 20, above kLowestTop.
        if (position->y + height > screenHeight) {
            position->y = screenHeight - height;
        }
    }
    Create(position, width, height, kind);
}

CWindow::~CWindow()
{
    // The children may draw on the picture: they go first.
    children_.reset();
    surface_.reset();
    // Keeps GetLastCreatedWindow from returning a deleted window. It does not fall back to the
    // window created before this one.
    if (g_lastCreated == this) {
        g_lastCreated = nullptr;
    }
}

void CWindow::Create(const CPoint* position, std::int32_t width, std::int32_t height, std::int32_t kind)
{
    shadow_ = 0;
    dragging_ = 0;
    // Only the three kinds have frames; any other is framed as the common windows are.
    const bool small = kind == CWindowFrameSet::kSmallKind || kind == CWindowFrameSet::kHoverKind;
    tile_ = small ? CWindowFrameSet::kSmallKind : CWindowFrameSet::kLargeKind;
    frameSet_ = GetWindowFrameSet(kind);
    children_ = std::make_unique<CSpriteList>();
    children_->SetName("d");
    // Rounded down to whole tiles after the minimum is applied: with a tile of 16, a width of 100
    // becomes 96 and a width of 20 becomes 48. DrawFrame relies on this to cover the picture
    // without a gap.
    width_ = std::max(width, kTiles * tile_) / tile_ * tile_;
    height_ = std::max(height, kTiles * tile_) / tile_ * tile_;
    // Frees the old picture before the new one is allocated, so a repeated Create does not hold
    // both at once.
    surface_.reset();
    surface_ = std::make_unique<CImage>(width_, height_, kBits, CImageBase::kSystemMemory);
    if (position != nullptr) {
        x_ = position->x;
        y_ = position->y;
    } else {
        const CPoint place = IsTutorial() ? kTutorialCorner : g_cascade;
        x_ = place.x;
        y_ = place.y;
        g_cascade.x += kCascadeStep;
        g_cascade.y += kCascadeStep;
        if (g_cascade.x > kCascadeRight) {
            g_cascade = kCascadeStart;
        }
        // Only this window is lifted; the shared cascade point keeps its own y.
        if (y_ + height > kCascadeBottom) {
            y_ = kCascadeBottom - height;
        }
    }
    // A window opened while the button is up follows the mouse until the first event
    // it handles finds the button still up.
    if (!CInput::IsLeftButtonDown()) {
        dragging_ = 1;
    }
    // DrawFrame is virtual, but when Create runs from CWindow's constructor the derived part does
    // not exist yet and this version is called. A subclass with its own frame has to draw it after
    // that.
    DrawFrame();
    g_lastCreated = this;
}

void CWindow::DrawFrame()
{
    // Set ahead of the early return, so the clip is valid even for a window without a frame or
    // picture.
    clip_ = {0, 0, CVideo::GetWidth() - 1, CVideo::GetHeight() - 1};
    if (frameSet_ == nullptr || !surface_) {
        return;
    }
    const std::int32_t n = tile_;
    const std::int32_t cols = width_ / n;
    const std::int32_t rows = height_ / n;
    const auto put = [this](CWindowFrameSet::Piece piece, std::int32_t x, std::int32_t y) {
        CSprite* sprite = frameSet_->GetPiece(piece);
        // The sprites belong to the frame set, not to this window, so each is aimed at this
        // window's picture just before it is drawn.
        sprite->SetSurface(surface_.get());
        sprite->SetPosition(x, y);
        sprite->Draw(0);
    };
    put(CWindowFrameSet::kTopLeft, 0, 0);
    put(CWindowFrameSet::kTopRight, width_ - n, 0);
    // The corners take the first and last tile, so the edges run from 1 to cols - 2. At the least
    // size of three tiles that is one tile; with fewer the corners would meet or overlap.
    for (std::int32_t i = 1; i <= cols - 2; ++i) {
        put(CWindowFrameSet::kTop, i * n, 0);
    }
    put(CWindowFrameSet::kBottomLeft, 0, height_ - n);
    put(CWindowFrameSet::kBottomRight, width_ - n, height_ - n);
    for (std::int32_t i = 1; i <= cols - 2; ++i) {
        put(CWindowFrameSet::kBottom, i * n, height_ - n);
    }
    for (std::int32_t j = 1; j <= rows - 2; ++j) {
        put(CWindowFrameSet::kLeft, 0, j * n);
        put(CWindowFrameSet::kRight, width_ - n, j * n);
        for (std::int32_t i = 1; i <= cols - 2; ++i) {
            put(CWindowFrameSet::kCentre, i * n, j * n);
        }
    }
}

const char* CWindow::GetTooltip(CPoint)
{
    return nullptr;
}

const char* CWindow::GetDropDownText(CPoint)
{
    return nullptr;
}

void CWindow::ToWindowCoordinates(CTQEvent* event)
{
    // The mouse offset and the event's point are shifted together, so code that reads either sees
    // the same place. ToScreenCoordinates adds the position held at that time: if the window moves
    // between the two calls, the event's point comes back off by that move.
    CInput::SetOriginOffset(CPoint{x_, y_});
    MoveInputEvent(event, -x_, -y_);
}

void CWindow::ToScreenCoordinates(CTQEvent* event)
{
    CInput::SetOriginOffset(CPoint{});
    MoveInputEvent(event, x_, y_);
}

void CWindow::KeepOnScreen()
{
    // The upper limit is applied last and leaves one pixel free: on a screen 800 wide a window 200
    // wide stops at x 599. A window wider than the screen gets a negative x.
    x_ = std::min(std::max(x_, 0), CVideo::GetWidth() - width_ - 1);
    y_ = std::min(std::max(y_, 0), CVideo::GetHeight() - height_ - 1);
}

int CWindow::HandleEvent(CTQEvent* event)
{
    const std::uint32_t type = event->GetType();
    // Answered before the children see the event, so none of them can hold the window open.
    if (type == CTQEVT_CLOSEALLWINDOWS) {
        return kTakenDelete;
    }
    // The children come first, and what they take never reaches the window: a press on a button
    // neither starts a drag nor raises the window.
    int answer = children_ ? children_->HandleEvent(event) : kNotTaken;
    if (answer == kNotTaken) {
        const CPoint mouse = CInput::GetMousePosition();
        // Not limited to a mouse inside the window: KeepOnScreen can stop the window while the
        // mouse goes on past its edge, and the drag has to last.
        if (type == CTQEVT_MOUSELBHELD && dragging_ == 1 && CInput::IsLeftButtonDown()) {
            x_ = mouse.x - grab_.x;
            y_ = mouse.y - grab_.y;
            KeepOnScreen();
            answer = kTaken;
        }
        const bool inside = mouse.x >= x_ && mouse.x <= x_ + width_ && mouse.y >= y_ && mouse.y <= y_ + height_;
        if (inside) {
            switch (type) {
            case CTQEVT_MOUSELBUP:
                dragging_ = 0;
                answer = kTaken;
                break;
            case CTQEVT_MOUSEMOVE:
            case CTQEVT_MOUSELBDOUBLECLICK:
                answer = kTaken;
                break;
            case CTQEVT_MOUSELBDOWN:
                answer = kTakenToTop;
                if (CInput::IsLeftButtonDown()) {
                    dragging_ = 1;
                    // The mouse's distance from the corner, kept for the whole drag. Pressed at
                    // 130, 90 on a window at 100, 80 it is 30, 10; with the mouse at 150, 100 the
                    // window then goes to 120, 90.
                    grab_ = CPoint{mouse.x - x_, mouse.y - y_};
                }
                break;
            default:
                break;
            }
        }
    }
    // Run whoever took the event, so a release that a child took, or one outside the window, ends
    // the drag too.
    if (!CInput::IsLeftButtonDown()) {
        dragging_ = 0;
    }
    return answer;
}

int CWindow::Draw(std::int32_t pass)
{
    CImage* screen = CVideo::GetDrawingImage();
    const std::int32_t screenHeight = CVideo::GetHeight();
    if (y_ >= screenHeight - 1 || y_ + height_ <= 0) {
        return 0;
    }
    if (screen != nullptr && surface_) {
        PaintThroughSpans(*screen);
    }
    if (shadow_ != 0 && screen != nullptr) {
        // The shadow falls to the lower left. For a window 200 by 100 at 100, 100 it is a strip
        // from 92, 108 to 100, 208 and one from 100, 200 to 292, 208; they meet without
        // overlapping, so nothing is darkened twice.
        screen->DarkenRect({x_ - kShadowDepth, y_ + kShadowDepth, x_, y_ + height_ + kShadowDepth});
        screen->DarkenRect({x_, y_ + height_, x_ + width_ - kShadowDepth, y_ + height_ + kShadowDepth});
    }
    if (children_) {
        children_->Draw(pass);
    }
    return 0;
}

void CWindow::PaintThroughSpans(CImage& screen)
{
    const std::int32_t top = std::max(y_, 0);
    // Held within the screen, the drawing image and the span table alike, since the row number
    // indexes both the image's pixels and the table.
    const std::int32_t bottom =
        std::min({y_ + height_, CVideo::GetHeight() - 1, screen.GetHeight(), kSpanRows});
    std::uint8_t* screenPixels = screen.Lock();
    const std::uint8_t* windowPixels = surface_->Lock();
    if (screenPixels != nullptr && windowPixels != nullptr) {
        // Spans and edges are byte offsets at two bytes a pixel: a window at x 100 and 200 wide
        // covers 200 up to 600.
        const std::int32_t left = 2 * x_;
        const SPaint paint{CVideo::MakeColor(35, 35, 35), CVideo::MakeColor(63, 63, 63), 2 * screen.GetWidth(),
                           left};
        const std::int32_t right = 2 * (x_ + width_);
        for (std::int32_t row = top; row < bottom; ++row) {
            std::uint8_t* screenRow = screenPixels + static_cast<std::ptrdiff_t>(row) * screen.GetPitch();
            const std::uint8_t* windowRow = windowPixels + static_cast<std::ptrdiff_t>(row - y_) * surface_->GetPitch();
            g_newSpans.clear();
            // Each span is a stretch no window has painted yet. The part under this window is
            // painted and dropped, the rest is kept: a span 0 to 1600 with the window at 200 to
            // 600 leaves 0 to 200 and 600 to 1600. Windows painted later get only those, which
            // puts them behind.
            for (const SSpan& span : GetRowSpans(row)) {
                const std::int32_t s = span.start;
                const std::int32_t e = span.end;
                if (left > s) {
                    if (right < e) {
                        paint.Copy(screenRow, windowRow, left, right);
                        g_newSpans.push_back({s, left});
                        g_newSpans.push_back({right, e});
                    } else if (left < e) {
                        paint.Copy(screenRow, windowRow, left, e);
                        g_newSpans.push_back({s, left});
                    } else {
                        // The span ends at or before the window's left edge; one that merely
                        // touches it is kept whole.
                        g_newSpans.push_back(span);
                    }
                } else if (right <= s) {
                    g_newSpans.push_back(span);
                } else if (right < e) {
                    paint.Copy(screenRow, windowRow, s, right);
                    g_newSpans.push_back({right, e});
                } else {
                    paint.Copy(screenRow, windowRow, s, e);
                }
            }
            // Put in place only after the loop, which is still walking the row's old list until
            // then.
            SwapRowSpans(row, g_newSpans);
        }
    }
    surface_->Unlock();
    screen.Unlock();
}

void CWindow::SPaint::Copy(std::uint8_t* screenRow, const std::uint8_t* windowRow, std::int32_t from,
                           std::int32_t to) const
{
    // Spans hold even offsets: each step is one pixel. The drawing image's own row bounds
    // the copy, for a mode set anew keeps the image it had.
    const std::int32_t end = std::min(to, rowBytes);
    for (std::int32_t at = from; at < end; at += 2) {
        std::uint16_t pixel;
        std::memcpy(&pixel, windowRow + (at - left), sizeof(pixel));
        // A see-through pixel shows the screen below at a quarter of its brightness. The shift
        // pushes low bits of one channel into the next and the mask clears them: on a 5-6-5
        // display a red of 31 becomes 7. The span counts as used all the same, so a window behind,
        // painted later, does not show through.
        if (pixel == key) {
            std::uint16_t below;
            std::memcpy(&below, screenRow + at, sizeof(below));
            pixel = static_cast<std::uint16_t>((below >> 2) & shade);
        }
        std::memcpy(screenRow + at, &pixel, sizeof(pixel));
    }
}

CWindow* GetLastCreatedWindow()
{
    return g_lastCreated;
}
