/** @file CMiniMap.cpp The mini map: its picture, its conversions, its clicks and the frame of the map view. */
#include "graphics/CMiniMap.h"

#include "drawing/CBitmap.h"
#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "world/CGameMap.h"
#include "world/MapDisplay.h"
#include "world/MapFiles.h"

#include <algorithm>
#include <cstring>

namespace {

// Shows a copy of the world picture and turns left clicks on it into map positions. Draw fills the
// image while dirty_ is set, then blits it to the drawing image. DrawViewport works on that same
// drawing image: it puts back the pixels under the last outline, draws the new one and keeps what
// that covers in saved_ and savedFrame_. Saving and restoring both go through WalkFrame, so the
// pixels come back in the order they were kept.
constexpr std::int32_t kBits = 16;
constexpr std::int32_t kSystemMemory = 1;
/// The frame's scales divide by these, not by the map's size.
constexpr float kFrameWidth = 9461.0F;
constexpr float kFrameHeight = 6012.0F;

std::unique_ptr<CMiniMap> g_miniMap;

std::uint16_t* PixelOf(std::uint8_t* pixels, std::int32_t pitch, std::int32_t x, std::int32_t y)
{
    // The pitch counts bytes, so the offset is added to a byte pointer before the cast; x * 2
    // steps over 16-bit pixels.
    return reinterpret_cast<std::uint16_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch + x * 2);
}

} // namespace

CMiniMap::CMiniMap()
    : picture_(std::make_unique<CBitmap>(kPictureFile)), source_(std::make_unique<CBitmap>(kPictureFile))
{
    SetName("d");
    width_ = picture_->GetWidth();
    height_ = picture_->GetHeight();
    xScale_ = static_cast<float>(width_) / kFrameWidth;
    yScale_ = static_cast<float>(height_) / kFrameHeight;
    if (width_ > 0 && height_ > 0) {
        image_ = std::make_unique<CImage>(width_, height_, kBits, kSystemMemory);
    }
    MiniMapSize() = {width_, height_};
}

CMiniMap::~CMiniMap()
{
    MiniMapSize() = {};
}

CPoint CMiniMap::MapToScreen(std::int32_t x, std::int32_t y) const
{
    // Multiplies before dividing, since x / kMapWidth alone would be 0 across the whole map. With
    // a picture 200 wide, x = 4736 gives 4736 * 200 / 9472 = 100, plus 92 is 192.
    return {x * width_ / kMapWidth + kLeft, y * height_ / kMapHeight + kTop};
}

CPoint CMiniMap::ScreenToMap(std::int32_t x, std::int32_t y) const
{
    // An empty picture has nothing to scale back by.
    return {width_ != 0 ? (x - kLeft) * kMapWidth / width_ : 0, height_ != 0 ? (y - kTop) * kMapHeight / height_ : 0};
}

bool CMiniMap::Contains(std::int32_t x, std::int32_t y) const
{
    if (width_ <= 0 || height_ <= 0) {
        return false;
    }
    const std::int32_t dx = x - kLeft;
    const std::int32_t dy = y - kTop;
    return dx >= 0 && dx <= width_ && dy >= 0 && dy <= height_;
}

bool CMiniMap::Click(CPoint point)
{
    const std::int32_t dx = point.x - kLeft;
    const std::int32_t dy = point.y - kTop;
    // Leaving out the far edges keeps the result inside the map: at width 200, dx = 199 gives
    // 9424, while 200 would give 9472, one past the last column. An empty picture also stops here,
    // so the divisions below never meet a zero.
    if (dx < 0 || dx >= width_ || dy < 0 || dy >= height_) {
        return false;
    }
    InvalidateMap();
    CGameMapBase::CenterMapOn(dx * kMapWidth / width_, dy * kMapHeight / height_);
    return true;
}

int CMiniMap::HandleEvent(CTQEvent* event)
{
    // A lambda, so that the event is read as mouse input only in the cases that know it to be one.
    const auto at = [event] {
        const CTQInputEvent input(*event);
        return CPoint{input.Get(CTQInputEventData::x), input.Get(CTQInputEventData::y)};
    };
    switch (event->GetType()) {
    case CTQEVT_MOUSELBUP:
        return IsShown() && Click(at()) ? kTaken : kNotTaken;
    case CTQEVT_MOUSELBDOWN:
    case CTQEVT_MOUSELBHELD:
    case CTQEVT_MOUSELBDOUBLECLICK: {
        const CPoint point = at();
        return Contains(point.x, point.y) ? kTaken : kNotTaken;
    }
    default:
        return kNotTaken;
    }
}

void CMiniMap::Refresh()
{
    // Cleared before the checks, so a picture that can't be copied is not tried again at each
    // draw.
    dirty_ = 0;
    // Only 16-bit pixels may be copied two bytes a pixel; any other picture would be
    // read past its rows, and the image stays black.
    if (image_ != nullptr && source_->GetBitsPerPixel() == kBits) {
        std::uint8_t* to = image_->Lock();
        const std::uint8_t* from = source_->GetBits();
        if (to != nullptr && from != nullptr) {
            // Goes row by row because the two pictures may pad their rows to different pitches.
            for (std::int32_t y = 0; y < height_; ++y) {
                std::memcpy(to + static_cast<std::ptrdiff_t>(y) * image_->GetPitch(),
                            from + static_cast<std::ptrdiff_t>(y) * source_->GetPitch(),
                            static_cast<std::size_t>(width_) * 2);
            }
        }
        image_->Unlock();
    }
    picture_->ReleaseBits();
    source_->ReleaseBits();
}

int CMiniMap::Draw(std::int32_t)
{
    if (!IsShown()) {
        return 0;
    }
    if (dirty_ != 0) {
        Refresh();
    }
    CImage* screen = CVideo::GetDrawingImage();
    if (image_ != nullptr && screen != nullptr) {
        image_->Blit(kLeft, kTop, 0, 0, width_, height_, nullptr, *screen);
    }
    return 0;
}

void CMiniMap::DrawViewport(std::int32_t cx, std::int32_t cy, std::int32_t zoom, const Windows::RECT& view)
{
    if (!IsShown()) {
        return;
    }
    const auto w = static_cast<float>(view.right - view.left);
    const auto h = static_cast<float>(view.bottom - view.top);
    // Half the frame's width, cut to a whole number before the shift doubles it per zoom step.
    // With a picture 200 wide and a view of 1024, 0.0211 * 1024 * 0.5 is 10.8, cut to 10; zoom 1
    // makes it 20.
    const std::int32_t hw = static_cast<std::int32_t>(xScale_ * w * 0.5F) << zoom;
    const std::int32_t hh = static_cast<std::int32_t>(yScale_ * h * 0.5F) << zoom;
    const std::int32_t mx = static_cast<std::int32_t>(xScale_ * static_cast<float>(cx)) + kLeft;
    const std::int32_t my = static_cast<std::int32_t>(yScale_ * static_cast<float>(cy)) + kTop;
    // Must come before DrawFrame, which would otherwise keep the old outline's white pixels as
    // background.
    if (savedFrame_.left >= 0) {
        RestoreFrame();
    }
    DrawFrame(mx - hw, my - hh, mx + hw, my + hh);
}

template <typename Visit>
void CMiniMap::WalkFrame(const Windows::RECT& frame, Visit visit) const
{
    for (std::int32_t x = frame.left; x <= frame.right; ++x) {
        visit(x, frame.top, x, frame.bottom);
    }
    // Starts below the top and ends above the bottom, since the columns' loop has already visited
    // the corners; a second visit would save them as white. A 3 x 3 frame gives three column pairs
    // and one row pair, eight pixels in all.
    for (std::int32_t y = frame.top + 1; y < frame.bottom; ++y) {
        visit(frame.left, y, frame.right, y);
    }
}

void CMiniMap::DrawFrame(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    // Nothing counts as kept until the outline is fully drawn, so each early return leaves no
    // frame to restore. A kept frame has left at 92 or more, which sets it apart from -1.
    saved_.clear();
    savedFrame_.left = -1;
    CImage* screen = CVideo::GetDrawingImage();
    if (screen == nullptr) {
        return;
    }
    // Held to the picture, and to the drawing image, which may be smaller than the
    // screen the mini map's place was chosen for.
    const Windows::RECT frame{std::max(x0, kLeft), std::max(y0, kTop),
                              std::min({x1, width_ + kLeft - 1, screen->GetWidth() - 1}),
                              std::min({y1, height_ + kTop - 1, screen->GetHeight() - 1})};
    if (frame.left > frame.right || frame.top > frame.bottom) {
        return;
    }
    std::uint8_t* pixels = screen->Lock();
    if (pixels == nullptr) {
        return;
    }
    const std::int32_t pitch = screen->GetPitch();
    WalkFrame(frame, [&](std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
        std::uint16_t* a = PixelOf(pixels, pitch, ax, ay);
        std::uint16_t* b = PixelOf(pixels, pitch, bx, by);
        // Both are kept before either turns white: on a frame one pixel high or wide
        // they are the same pixel.
        saved_.push_back(*a);
        saved_.push_back(*b);
        *a = kFrameColour;
        *b = kFrameColour;
    });
    screen->Unlock();
    savedFrame_ = frame;
}

void CMiniMap::RestoreFrame()
{
    // Copied and marked as gone first, so that a frame that can't be put back now is dropped, not
    // written over newer pixels later.
    const Windows::RECT frame = savedFrame_;
    savedFrame_.left = -1;
    CImage* screen = CVideo::GetDrawingImage();
    // A drawing image made anew since (another mode) holds nothing of the frame.
    if (frame.left < 0 || screen == nullptr || frame.right >= screen->GetWidth() ||
        frame.bottom >= screen->GetHeight()) {
        saved_.clear();
        return;
    }
    std::uint8_t* pixels = screen->Lock();
    if (pixels == nullptr) {
        saved_.clear();
        return;
    }
    const std::int32_t pitch = screen->GetPitch();
    std::size_t next = 0;
    WalkFrame(frame, [&](std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
        *PixelOf(pixels, pitch, ax, ay) = saved_[next++];
        *PixelOf(pixels, pitch, bx, by) = saved_[next++];
    });
    screen->Unlock();
    saved_.clear();
}

CMiniMap* GetMiniMap()
{
    return g_miniMap.get();
}

CMiniMap* CreateMiniMap()
{
    // The old mini map must go before the new one is made: its destructor clears MiniMapSize(),
    // which would wipe the size the new constructor had just set.
    g_miniMap.reset();
    g_miniMap = std::make_unique<CMiniMap>();
    return g_miniMap.get();
}

void DeleteMiniMap()
{
    g_miniMap.reset();
}
