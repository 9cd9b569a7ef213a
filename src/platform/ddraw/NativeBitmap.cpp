/** @file NativeBitmap.cpp The device context a surface lends: a drawing target laid over the surface's pixels. */
#include "platform/ddraw/NativeBitmap.h"

#include "platform/shell/LogChannel.h"
#include "platform/shell/osExcept.h"

#include <utility>

namespace Tarsk {

namespace {

/// The bounds of a world are 16-bit coordinates.
constexpr std::int32_t kLargestSide = 32767;
/// What the world's creation answers for bounds it cannot hold.
constexpr int kBadBounds = -50;

// Shared by all bitmaps and owns nothing: it points into the world of the bitmap whose bracket is
// open.
const OffscreenWorld* currentWorld = nullptr;

} // namespace

const OffscreenWorld* GetCurrentWorld()
{
    return currentWorld;
}

// All checks come before world_ is touched, so a refused request leaves the previous world in
// place.
void NativeBitmap::Create(std::int32_t width, std::int32_t height, NativeBitmapFormat format,
                          std::uint32_t rowBytes, void* pixels)
{
    if (format.bitsPerPixel == 16 && format.alpha != 0) {
        throw osExcept("alpha not supported for 16 bit", 0, FileNameOf(__FILE__), __LINE__);
    }
    if (format.bitsPerPixel != 16 && format.bitsPerPixel != 32) {
        throw osExcept("format not understood", 0, FileNameOf(__FILE__), __LINE__);
    }
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) {
        throw osExcept("QTNewGWorld", kBadBounds, FileNameOf(__FILE__), __LINE__);
    }
    auto world = std::make_unique<OffscreenWorld>();
    world->width = width;
    world->height = height;
    world->depth = format.bitsPerPixel;
    // A row of 100 pixels takes 200 bytes at 16 bits and 400 at 32.
    const std::uint32_t widthBytes = static_cast<std::uint32_t>(width) * (format.bitsPerPixel / 8);
    if (pixels == nullptr) {
        world->rowBytes = widthBytes;
        world->ownPixels.assign(static_cast<std::size_t>(widthBytes) * static_cast<std::size_t>(height), 0);
        world->pixels = world->ownPixels.data();
    } else {
        // Memory handed in stays the caller's: the world only points at it, so it must outlive the
        // drawing.
        world->rowBytes = rowBytes != 0 ? rowBytes : widthBytes;
        world->pixels = static_cast<std::uint8_t*>(pixels);
    }
    // Frees the world of an earlier Create, so pointers taken from GetWorld before this call are
    // no longer valid.
    world_ = std::move(world);
}

void NativeBitmap::BeginDrawing()
{
    if (lockCount_ == 0) {
        // The listener is told before world_ is read, so a world it lays in this call is the one
        // that becomes current.
        if (notification_ != nullptr) {
            notification_->WillDraw();
        }
        savedWorld_ = currentWorld;
        currentWorld = world_.get();
    }
    ++lockCount_;
}

void NativeBitmap::EndDrawing(const Windows::RECT* changed)
{
    // With two brackets open the count drops from 2 to 1 and nothing else happens; only the last
    // end goes on.
    if (--lockCount_ >= 1) {
        return;
    }
    // The previous target is back before DidDraw runs, so the listener does not see this bitmap as
    // the current target.
    currentWorld = savedWorld_;
    lockCount_ = 0;
    if (notification_ == nullptr) {
        return;
    }
    Windows::RECT whole;
    if (world_ != nullptr) {
        whole.right = world_->width;
        whole.bottom = world_->height;
    }
    notification_->DidDraw(changed != nullptr ? *changed : whole);
}

} // namespace Tarsk
