/** @file CImageBaseBlit.cpp Drawing one picture into another: clipping, the skip rectangle and the copies. */
#include "drawing/CImageBase.h"

#include "drawing/CDirectDraw.h"
#include "drawing/CPalette.h"
#include "drawing/PixelHalving.h"
#include "drawing/PixelWords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Windows;

namespace {

// Draws one picture into another. Blit evens out the columns, holds the source rectangle to both
// pictures with the help of ClipBlitRect and drops what the skip rectangle covers. A picture with
// a frame set then goes to DrawFrame; otherwise the memory kinds and pixel sizes of the two
// pictures choose the copy. The copy loops work between a Lock and an Unlock, finding each row
// through RowOf. CopyWrapped stands apart from Blit: it works out its own bounds and repeats the
// source round its edges.
std::int32_t RoundDownToEven(std::int32_t value)
{
    // Clearing the lowest bit rounds down for negative values too: 7 gives 6, -3 gives -4.
    return value & ~1;
}

std::uint8_t* RowOf(std::uint8_t* pixels, std::int32_t pitch, std::int32_t y)
{
    return pixels + static_cast<std::ptrdiff_t>(y) * pitch;
}

} // namespace

// Takes off the source what the destination loses at each clip edge. The point and the clip count
// destination pixels, the source rectangle its own, so each cut is shifted left by the zoom. With
// shift 1, source columns 0 to 20 drawn at -4 into a clip of 0 to 5 become 8 to 18 drawn at 0,
// which is five columns. Returns 0 when nothing is left.
int CImageBase::ClipBlitRect(std::int32_t& dstX, std::int32_t& dstY, RECT& srcRect, const RECT& clipRect) const
{
    const std::int32_t s = zoomShift_;
    const std::int32_t w = (srcRect.right - srcRect.left) >> s;
    const std::int32_t h = (srcRect.bottom - srcRect.top) >> s;
    const std::int32_t enteredX = dstX;
    const std::int32_t enteredY = dstY;
    if (dstX < clipRect.left) {
        srcRect.left += (clipRect.left - dstX) << s;
        dstX = clipRect.left;
    }
    if (dstY < clipRect.top) {
        srcRect.top += (clipRect.top - dstY) << s;
        dstY = clipRect.top;
    }
    // The right and bottom cuts need the point as it came in and the size before trimming; the
    // moved point would count the left cut twice.
    if (enteredX + w > clipRect.right) {
        srcRect.right -= (enteredX + w - clipRect.right) << s;
    }
    if (enteredY + h > clipRect.bottom) {
        srcRect.bottom -= (enteredY + h - clipRect.bottom) << s;
    }
    return srcRect.left < srcRect.right && srcRect.top < srcRect.bottom;
}

// Returns 0 when clipping leaves nothing or the skip rectangle covers the rest, otherwise 1, even
// if the two kinds have no copy between them. The caller's clip rectangle is changed: its left and
// right come back even.
int CImageBase::Blit(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop,
                     std::int32_t srcRight, std::int32_t srcBottom, RECT* clipRect, CImageBase& destination,
                     const RECT* skipRect)
{
    const std::int32_t enteredX = dstX;
    const std::int32_t enteredY = dstY;
    // Two 16-bit pixels make one 32-bit word: blits start and end on even columns.
    dstX = RoundDownToEven(dstX);
    RECT source{RoundDownToEven(srcLeft), srcTop, RoundDownToEven(srcRight), srcBottom};
    // A rectangle from a caller is held to both pictures, so no copy leaves either.
    RECT clip{0, 0, destination.width_, destination.height_};
    if (clipRect != nullptr) {
        clipRect->left = RoundDownToEven(clipRect->left);
        clipRect->right = RoundDownToEven(clipRect->right);
        clip.left = std::max(clip.left, clipRect->left);
        clip.top = std::max(clip.top, clipRect->top);
        clip.right = std::min(clip.right, clipRect->right);
        clip.bottom = std::min(clip.bottom, clipRect->bottom);
    }
    const std::int32_t s = zoomShift_;
    // Where the source starts before the picture, the destination moves on by the missing part
    // after zoom: with shift 1, a left of -6 adds 3 to dstX.
    if (source.left < 0) {
        dstX += (-source.left) >> s;
        source.left = 0;
    }
    if (source.top < 0) {
        dstY += (-source.top) >> s;
        source.top = 0;
    }
    source.right = std::min(source.right, RoundDownToEven(width_));
    source.bottom = std::min(source.bottom, height_);
    if (!ClipBlitRect(dstX, dstY, source, clip)) {
        return 0;
    }
    // Only a picture wholly inside the skip rectangle is dropped; one that sticks out by a column
    // is drawn in full. The scroll is not yet added, so skipRect is in the same coordinates as the
    // clip rectangle.
    if (skipRect != nullptr && dstX >= skipRect->left && dstY >= skipRect->top
        && dstX + ((source.right - source.left) >> s) <= skipRect->right
        && dstY + ((source.bottom - source.top) >> s) <= skipRect->bottom) {
        return 0;
    }
    if (frameSet_ != nullptr) {
        // The frame stays at the point given; the clipped source is the window drawn of it.
        const std::int32_t width = frameSet_->frameWidth;
        // The frames count as lying side by side, so the left edge picks one: with frames 32 wide,
        // a left of 70 means frame 2 with its window starting at 6. A width of zero gives
        // frameCount, which fails the next test instead of dividing by zero.
        const std::int32_t frame = width > 0 ? source.left / width : frameSet_->frameCount;
        if (frame < frameSet_->frameCount) {
            frameSet_->currentFrame = static_cast<std::int16_t>(frame);
            DrawFrame(destination, enteredX, enteredY, source.left - frame * width, source.top,
                      source.right - frame * width, source.bottom);
        }
        return 1;
    }
    // Scrolled points wrap round: in a destination 640 wide, column 600 with a scroll of 100 lands
    // on 60. One subtraction is enough while the scroll is from 0 to the size, because clipping
    // left the point below the size.
    dstX += destination.scrollX_;
    dstY += destination.scrollY_;
    if (dstX >= destination.width_) {
        dstX -= destination.width_;
    }
    if (dstY >= destination.height_) {
        dstY -= destination.height_;
    }
    switch (memoryKind_) {
    case kOffscreen:
        // The test relies on the order of the memory kinds, with kScreen the last that takes a
        // surface copy. The colour key set on the source surface decides which pixels stay out.
        if (destination.memoryKind_ <= kScreen && destination.surface_ != nullptr && surface_ != nullptr) {
            destination.surface_->BltFast(static_cast<DWORD>(dstX), static_cast<DWORD>(dstY), surface_, &source,
                                          DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
        }
        break;
    case kSystemMemory:
        if (destination.memoryKind_ == kScreen) {
            CopyToScreen(destination, source, dstX, dstY);
        } else if (destination.memoryKind_ != kSystemMemory) {
            break;
        } else if (bytesPerPixel_ == 1 && destination.bytesPerPixel_ == 1) {
            BlitKeyed8(dstX, dstY, source.left, source.top, source.right, source.bottom, destination);
        } else if (bytesPerPixel_ == 2 && destination.bytesPerPixel_ == 2) {
            BlitKeyed16(dstX, dstY, source.left, source.top, source.right, source.bottom, destination);
        } else if (bytesPerPixel_ == 1 && destination.bytesPerPixel_ == 2 && s >= 0 && s <= kMaxZoomShift) {
            // This copy goes on at the opposite edge when it runs past the destination, while the
            // two keyed copies above stop at the right and bottom edges.
            ScaleBlit8To16(dstX, dstY, source.left, source.top, source.right, source.bottom, destination, s);
        }
        break;
    case kOffscreenSoftware:
        if (surface_ != nullptr) {
            LockDirect();
            BlitKeyed16(dstX, dstY, source.left, source.top, source.right, source.bottom, destination);
            UnlockDirect();
        }
        break;
    default: // the screen is never a source; the frame styles draw frames only
        break;
    }
    return 1;
}

int CImageBase::BlitTo(std::int32_t dstX, std::int32_t dstY, CImageBase& destination)
{
    return Blit(dstX, dstY, 0, 0, width_, height_, nullptr, destination, nullptr);
}

int CImageBase::BlitClipped(std::int32_t dstX, std::int32_t dstY, RECT* clipRect, CImageBase& destination,
                            const RECT* skipRect)
{
    return Blit(dstX, dstY, 0, 0, width_, height_, clipRect, destination, skipRect);
}

// Copies whole rows with no key test, so pixels of the key colour reach the screen too.
void CImageBase::CopyToScreen(CImageBase& destination, const RECT& srcRect, std::int32_t dstX, std::int32_t dstY)
{
    CDirectDraw* device = GetDevice();
    if (destination.memoryKind_ != kScreen || device == nullptr || dstX < 0 || dstY < 0) {
        return;
    }
    std::uint8_t* screen = device->LockSurface(destination.surface_);
    std::uint8_t* pixels = Lock();
    if (screen != nullptr && pixels != nullptr) {
        const std::int32_t columns = std::min(srcRect.right - srcRect.left, destination.width_ - dstX);
        const std::int32_t rows = std::min(srcRect.bottom - srcRect.top, destination.height_ - dstY);
        // A point beyond the right edge makes columns negative, and without the lower limit the
        // conversion to size_t would make it an enormous length.
        const auto bytes = static_cast<std::size_t>(std::max(columns, 0) * destination.bytesPerPixel_);
        for (std::int32_t row = 0; row < rows; ++row) {
            std::memcpy(RowOf(screen, destination.pitch_, dstY + row) + dstX * destination.bytesPerPixel_,
                        RowOf(pixels, pitch_, srcRect.top + row) + srcRect.left * bytesPerPixel_, bytes);
        }
    }
    Unlock();
    if (screen != nullptr) {
        device->UnlockSurface(destination.surface_);
    }
}

// Copies at most one width and height of this picture, starting at the offset and going round at
// its edges, key colour included.
void CImageBase::CopyWrapped(std::int32_t dstX, std::int32_t dstY, std::int32_t offsetX, std::int32_t offsetY,
                             CImageBase& destination)
{
    if (width_ <= 0 || height_ <= 0 || dstX < 0 || dstY < 0 || bytesPerPixel_ != destination.bytesPerPixel_) {
        return;
    }
    // The remainder of a negative offset can be negative, hence the second round: with width 100,
    // an offset of -30 becomes 70.
    offsetX = ((offsetX % width_) + width_) % width_;
    offsetY = ((offsetY % height_) + height_) % height_;
    std::uint8_t* pixels = Lock();
    std::uint8_t* target = destination.Lock();
    if (pixels != nullptr && target != nullptr) {
        const std::int32_t columns = std::min(width_, destination.width_ - dstX);
        const std::int32_t rows = std::min(height_, destination.height_ - dstY);
        // A row is copied in two pieces: with width 100, offset 70 and room for 100 columns, 30
        // pixels from column 70, then 70 from column 0.
        const std::int32_t first = std::min(width_ - offsetX, columns);
        const std::int32_t second = std::max(columns - first, 0);
        for (std::int32_t row = 0; row < rows; ++row) {
            const std::uint8_t* from = RowOf(pixels, pitch_, (offsetY + row) % height_);
            std::uint8_t* to = RowOf(target, destination.pitch_, dstY + row) + dstX * bytesPerPixel_;
            std::memcpy(to, from + offsetX * bytesPerPixel_, static_cast<std::size_t>(first * bytesPerPixel_));
            std::memcpy(to + first * bytesPerPixel_, from, static_cast<std::size_t>(second * bytesPerPixel_));
        }
    }
    destination.Unlock();
    Unlock();
}

// Index 0 leaves the destination pixel alone. Only the destination limits the size here, so the
// source rectangle must already lie inside this picture, as it does when Blit calls.
void CImageBase::BlitKeyed8(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop,
                            std::int32_t srcRight, std::int32_t srcBottom, CImageBase& destination)
{
    dstX = RoundDownToEven(dstX);
    srcLeft = RoundDownToEven(srcLeft);
    srcRight = RoundDownToEven(srcRight);
    const std::int32_t columns = std::min(srcRight - srcLeft, destination.width_ - dstX);
    const std::int32_t rows = std::min(srcBottom - srcTop, destination.height_ - dstY);
    if (columns <= 0 || rows <= 0 || dstX < 0 || dstY < 0) {
        return;
    }
    std::uint8_t* pixels = Lock();
    std::uint8_t* target = destination.Lock();
    if (pixels != nullptr && target != nullptr) {
        for (std::int32_t row = 0; row < rows; ++row) {
            const std::uint8_t* from = RowOf(pixels, pitch_, srcTop + row) + srcLeft;
            std::uint8_t* to = RowOf(target, destination.pitch_, dstY + row) + dstX;
            for (std::int32_t x = 0; x < columns; ++x) {
                if (from[x] != 0) {
                    to[x] = from[x];
                }
            }
        }
    }
    destination.Unlock();
    Unlock();
}

// Sizes shrink by the zoom: at shift 1, 20 source columns fill 10. The source rectangle must be
// clipped beforehand, as for BlitKeyed8.
void CImageBase::BlitKeyed16(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop,
                             std::int32_t srcRight, std::int32_t srcBottom, CImageBase& destination)
{
    dstX = RoundDownToEven(dstX);
    srcLeft = RoundDownToEven(srcLeft);
    srcRight = RoundDownToEven(srcRight);
    const std::int32_t s = zoomShift_;
    const std::int32_t columns = std::min((srcRight - srcLeft) >> s, destination.width_ - dstX);
    const std::int32_t rows = std::min((srcBottom - srcTop) >> s, destination.height_ - dstY);
    if (columns <= 0 || rows <= 0 || dstX < 0 || dstY < 0) {
        return;
    }
    std::uint8_t* pixels = Lock();
    std::uint8_t* target = destination.Lock();
    if (pixels != nullptr && target != nullptr) {
        const std::uint16_t key = GetColorKey();
        // A zoomed picture cannot be copied by whole rows, since its samples are not neighbours,
        // so it takes the pixel loop and has the key tested whatever hasKey_ says. Fill sets
        // hasKey_ when it clears a 16-bit picture to the key.
        const bool keyed = hasKey_ != 0 || s > 0;
        for (std::int32_t row = 0; row < rows; ++row) {
            const std::uint8_t* from = RowOf(pixels, pitch_, srcTop + (row << s)) + srcLeft * 2;
            std::uint8_t* to = RowOf(target, destination.pitch_, dstY + row) + dstX * 2;
            if (!keyed) {
                std::memcpy(to, from, static_cast<std::size_t>(columns) * 2);
                continue;
            }
            // Point sampling: the top left pixel of each 2^s x 2^s block.
            for (std::int32_t x = 0; x < columns; ++x) {
                const std::uint16_t pixel = LoadPixel(from + (x << s) * 2);
                if (pixel != key) {
                    StorePixel(to + x * 2, pixel);
                }
            }
        }
    }
    destination.Unlock();
    Unlock();
}

// Indices 0 and 1 are not looked up as colours: 0 leaves the destination and 1 darkens it,
// matching the transparent and shadow runs EncodeRow makes of them.
void CImageBase::ScaleBlit8To16(std::int32_t dstX, std::int32_t dstY, std::int32_t srcLeft, std::int32_t srcTop,
                                std::int32_t srcRight, std::int32_t srcBottom, CImageBase& destination,
                                std::int32_t shift)
{
    if (GetPixelFormat() == kFormatUnknown) {
        std::fputs(" write SCALEMACRO16(X)", stderr);
        return;
    }
    if (palette_ == nullptr || shift < 0 || shift > kMaxZoomShift || destination.width_ <= 0
        || destination.height_ <= 0 || dstX < 0 || dstY < 0) {
        return;
    }
    dstX = RoundDownToEven(dstX);
    srcLeft = RoundDownToEven(srcLeft);
    srcRight = RoundDownToEven(srcRight);
    const std::int32_t block = 1 << shift;
    const std::int32_t step = 2 * block;
    // Output columns come in pairs. At shift 1 a step is 4 source pixels, so a width of 22 is cut
    // to 20 and gives 10 columns.
    const std::int32_t span = (srcRight - srcLeft) / step * step;
    const std::int32_t rows = srcBottom - srcTop;
    if (step > span || step > rows) {
        return;
    }
    const auto& table = paletteTable_ == kHalfTable     ? palette_->halfColours
                        : paletteTable_ == kBrightTable ? palette_->brightColours
                                                        : palette_->fullColours;
    std::uint8_t* pixels = Lock();
    std::uint8_t* target = destination.Lock();
    if (pixels != nullptr && target != nullptr) {
        const std::int32_t columns = span >> shift;
        const std::int32_t height = rows >> shift;
        for (std::int32_t row = 0; row < height; ++row) {
            const std::uint8_t* from = RowOf(pixels, pitch_, srcTop + row * block) + srcLeft;
            // Beyond the right or bottom edge the picture goes on at the other side, as
            // the map it draws into scrolls round.
            std::uint8_t* to = RowOf(target, destination.pitch_, (dstY + row) % destination.height_);
            std::int32_t column = dstX % destination.width_;
            for (std::int32_t x = 0; x < columns; ++x, ++column) {
                // Ten columns from 636 in a destination 640 wide fill 636 to 639, then 0 to 5.
                if (column == destination.width_) {
                    column = 0;
                }
                const std::uint8_t index = from[x * block];
                std::uint8_t* at = to + column * 2;
                if (index == 1) {
                    // The shadow is made from the pixel already there, so what it falls on must be
                    // drawn first.
                    StorePixel(at, HalvePixel(LoadPixel(at)));
                } else if (index != 0) {
                    StorePixel(at, static_cast<std::uint16_t>(table[index]));
                }
            }
        }
    }
    destination.Unlock();
    Unlock();
}
