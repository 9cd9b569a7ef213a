/** @file CSprite.cpp The picture-showing drawable: shared pictures, frames, drawing, hit tests and animation. */
#include "graphics/CSprite.h"

#include "drawing/CImage.h"
#include "events/ClockEvents.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "graphics/CImageCache.h"
#include "graphics/CImageNode.h"

#include <algorithm>
#include <string>

// Holds one reference to a picture that other sprites may share, and keeps for itself the frame,
// place, zoom and animation state. The constructors attach or make the picture and then run Init;
// SetFrameCount derives the frame width from it, and SetFrame the source rectangle that Draw hands
// to Blit. Ticks reach SetFrame through HandleEvent and AnimateTicks, or through Animate. After a
// change of picture the frame count has to be set again, as AttachImage and CreateImage leave the
// old frame rectangle in place.
CSprite::CSprite()
{
    AttachImage(kDummyFile);
    Init();
}

CSprite::CSprite(const char* file)
{
    AttachImage(file);
    Init();
}

CSprite::CSprite(std::int32_t width, std::int32_t height, std::int32_t bits)
    : image_(new CImageNode(width, height, bits))
{
    Init();
    image_->Clear();
}

CSprite::~CSprite()
{
    ReleaseImage();
}

void CSprite::Init()
{
    // The rest starts at its defaults: no zoom, no animation, at (0, 0) with no hot spot.
    clip_ = {0, 0, CVideo::GetWidth(), CVideo::GetHeight()};
    surface_ = GetDrawingImage();
    // A virtual call during construction runs this class's version, so a derived class's override
    // plays no part here.
    SetFrameCount(1);
}

int CSprite::AttachImage(const char* file)
{
    // The old picture goes before the search, so naming the file already held by its last sprite
    // deletes that picture and loads it anew.
    ReleaseImage();
    const char* name = file != nullptr ? file : "";
    CImageCache& cache = GetImageCache();
    image_ = cache.Find(name);
    if (image_ != nullptr) {
        image_->AddReference();
        return 1;
    }
    // No AddReference here: ReleaseImage relies on a new node already counting its creator.
    image_ = new CImageNode(name);
    image_->SetKey(name);
    cache.Add(image_);
    return 1;
}

int CSprite::ReleaseImage()
{
    if (image_ == nullptr) {
        return 0;
    }
    if (image_->DropReference() <= 0) {
        GetImageCache().Remove(image_);
        delete image_;
    }
    image_ = nullptr;
    return 1;
}

int CSprite::ReloadImage()
{
    // Copied, because ReleaseImage may delete the picture the name comes from.
    const std::string name = GetImageName();
    if (name.empty()) {
        return 0;
    }
    ReleaseImage();
    // The new node is not added to the cache, so a later AttachImage of the same file does not
    // find this one.
    image_ = new CImageNode(name.c_str());
    image_->SetKey(name.c_str());
    return 1;
}

void CSprite::ClearImageCache()
{
    GetImageCache().Clear();
}

CImageNode* CSprite::CreateImage(std::int32_t width, std::int32_t height, std::int32_t bits)
{
    ReleaseImage();
    image_ = new CImageNode(width, height, bits);
    return image_;
}

int CSprite::LoadImage(const char* file)
{
    originX_ = 0;
    originY_ = 0;
    AttachImage(file);
    SetFrameCount(1);
    return 1;
}

int CSprite::SetSurface(CImage* surface)
{
    surface_ = surface;
    return 1;
}

void CSprite::SetFrameCount(std::int32_t count)
{
    // No count divides the picture into nothing, so too few frames count as one.
    frameCount_ = std::max(count, 1);
    // Whole division: a picture 100 wide with 3 frames gives 33, and the last column belongs to no
    // frame.
    frameWidth_ = image_ != nullptr ? image_->GetWidth() / frameCount_ : 0;
    SetFrame(0);
}

// The number is not checked against the count; the animation methods keep it in range with a
// modulo.
void CSprite::SetFrame(std::int32_t frame)
{
    if (image_ != nullptr) {
        const std::int32_t left = frame * frameWidth_;
        frameRect_ = {left, 0, left + frameWidth_, image_->GetHeight()};
    }
    frame_ = frame;
}

int CSprite::SetOrigin(std::int32_t x, std::int32_t y)
{
    originX_ = x;
    originY_ = y;
    return 1;
}

void CSprite::SetPosition(std::int32_t x, std::int32_t y)
{
    x_ = x;
    y_ = y;
}

void CSprite::Move(std::int32_t dx, std::int32_t dy)
{
    x_ += dx;
    y_ += dy;
}

CPoint CSprite::GetPosition() const
{
    return {x_ + parentX_, y_ + parentY_};
}

void CSprite::SetParentOffset(std::int32_t x, std::int32_t y)
{
    parentX_ = x;
    parentY_ = y;
}

void CSprite::SetZoom(std::int32_t zoom)
{
    zoom_ = zoom;
}

std::int32_t CSprite::SizeShift() const
{
    // Shifting a 32-bit value by 32 or more is undefined, hence the cap at 31.
    return std::min(zoom_ & 63, 31);
}

std::int32_t CSprite::GetWidth() const
{
    return frameWidth_ >> SizeShift();
}

std::int32_t CSprite::GetHeight() const
{
    return image_ != nullptr ? image_->GetHeight() >> SizeShift() : 0;
}

void CSprite::SetClip(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    clip_ = {left, top, right, bottom};
}

void CSprite::SetPalette(const CPalette* palette)
{
    // The palette is set on the picture, so it changes for every sprite sharing it.
    if (image_ != nullptr) {
        image_->SetPalette(palette);
    }
}

const CPalette* CSprite::GetPalette() const
{
    return image_ != nullptr ? image_->GetPalette() : nullptr;
}

const char* CSprite::GetImageName() const
{
    return image_ != nullptr ? image_->GetKey() : "";
}

void CSprite::ChooseFrameStyle()
{
    const std::int32_t kind = image_->GetMemoryKind();
    if (!image_->HasFrames() || kind == CImageBase::kLight || kind == CImageBase::kMultiply) {
        return;
    }
    if (opacity_ < kOpaque) {
        image_->SetMemoryKind(CImageBase::kBlend);
        image_->SetOpacity(opacity_);
    } else {
        image_->SetMemoryKind(CImageBase::kSystemMemory);
        image_->SetOpacity(0);
    }
}

int CSprite::Draw(std::int32_t)
{
    if (hidden_ != 0 || image_ == nullptr || surface_ == nullptr) {
        return 0;
    }
    // Style, zoom and palette table are kept in the picture, which other sprites may share, so
    // each draw sets them afresh before Blit.
    ChooseFrameStyle();
    image_->SetZoomShift(std::clamp(zoom_, 0, kMaxZoom));
    image_->SetPaletteTable(paletteTable_);
    image_->Blit(x_ - originX_ + parentX_, y_ - originY_ + parentY_, frameRect_.left, frameRect_.top, frameRect_.right,
                 frameRect_.bottom, &clip_, *surface_);
    return 0;
}

int CSprite::HitTest(std::int32_t x, std::int32_t y)
{
    if (image_ == nullptr) {
        return 0;
    }
    const std::int32_t dx = x - (x_ + parentX_) - originX_;
    const std::int32_t dy = y - (y_ + parentY_) - originY_;
    if (dx < 0 || dy < 0 || dx >= GetWidth() || dy >= GetHeight()) {
        return 0;
    }
    if (wholeBox_ != 0) {
        return 1;
    }
    return image_->IsTransparentAt((dx << SizeShift()) + frameWidth_ * frame_, dy << SizeShift()) == 0;
}

void CSprite::Animate()
{
    ++tickCounter_;
    if (ticksPerFrame_ != 0 && tickCounter_ >= ticksPerFrame_) {
        SetFrame((frame_ + 1) % frameCount_);
        tickCounter_ = 0;
        // With a single frame the next one is 0 again, so each change ends a cycle.
        if (frame_ == 0) {
            cycleFinished_ = 1;
        }
    }
}

void CSprite::AnimateTicks(std::int32_t ticks)
{
    if (ticksPerFrame_ <= 0) {
        return;
    }
    // With 4 ticks per frame, 2 counted and 7 new, all is 9: two frames on, 1 tick carried over.
    // From frame 3 of 4 that passes the end and lands on frame 1.
    const std::int32_t all = ticks + tickCounter_;
    const std::int32_t frames = all / ticksPerFrame_;
    tickCounter_ = all - frames * ticksPerFrame_;
    if (frame_ + frames >= frameCount_) {
        cycleFinished_ = 1;
        if (stopAtEnd_ != 0) {
            SetFrame(0);
            // Speed 0 makes IsAnimated false, so later tick events are passed over until a new
            // speed is set.
            ticksPerFrame_ = 0;
            tickCounter_ = 0;
            return;
        }
    }
    SetFrame((frame_ + frames) % frameCount_);
}

int CSprite::IsAnimated() const
{
    return ticksPerFrame_ > 0 ? 1 : 0;
}

int CSprite::HandleEvent(CTQEvent* event)
{
    if (event == nullptr || event->GetType() != CTQEVT_TICK_ANIMATIONS || IsAnimated() == 0) {
        return kNotTaken;
    }
    AnimateTicks(static_cast<std::int32_t>(CTQAnimTickEvent(*event).Get(CTQAnimTickEventData::ticks)));
    return reportFinished_ != 0 && cycleFinished_ != 0 ? kTakenDelete : kNotTaken;
}
