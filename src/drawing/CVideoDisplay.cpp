/** @file CVideoDisplay.cpp The display's mode, its two images and the presentation of a frame. */
#include "data/DebugLog.h"
#include "drawing/CPaletteDB.h"
#include "drawing/VideoState.h"

#include <algorithm>

using Windows::RECT;

namespace {

// The green mask alone tells the layouts apart: six bits of green in RGB565, five in RGB555.
constexpr std::uint32_t kRGB565GreenMask = 0x07E0;
constexpr std::uint32_t kRGB555GreenMask = 0x03E0;

/// The screen image anew around the device's primary surface.
void MakeScreenImage(SVideoState& video, std::int32_t width, std::int32_t height, std::int32_t bits)
{
    // Needs a device whose mode was just set, since the image is wrapped around the surface the
    // device holds at that moment.
    video.screenImage = std::make_unique<CImage>(width, height, bits, CImageBase::kScreen);
    video.screenImage->AttachSurface(video.device->GetDrawingSurface(), video.device->GetSurfaceDescription());
    video.screenRect = {0, 0, video.device->GetWidth(), video.device->GetHeight()};
}

/// After the display came back the interface loads its cursors again and names the one shown.
void ReloadCursors(SVideoState& video)
{
    // Counting from 0 lets AddCursor fill the table from its first slots again, replacing the old
    // images. Without a hook the count stays 0 and Present draws no cursor.
    video.cursorCount = 0;
    if (video.reloadCursors) {
        video.currentCursor = video.reloadCursors();
    }
}

} // namespace

SVideoState& GetVideoState()
{
    static SVideoState video;
    return video;
}

// Starts from a released state, so it can be called again. The palette is loaded even without a
// device; if no pixel format is set yet, its pixel tables stay 0 until SetVideoMode refreshes
// them.
void CVideo::CVideoDevice(bool noDevice)
{
    Release();
    SVideoState& video = GetVideoState();
    if (!noDevice) {
        CreateDevice();
    }
    video.globalPalette = GetPalette("palette.act");
}

int CVideo::CreateDevice()
{
    SVideoState& video = GetVideoState();
    video.device = std::make_unique<CDirectDraw>();
    // The device object stays in place when Init fails, so this flag, not the pointer, decides
    // whether a mode may be set.
    video.deviceReady = video.device->Init(nullptr) != 0;
    return video.deviceReady ? 1 : 0;
}

int CVideo::SetVideoMode(std::int32_t width, std::int32_t height, std::int32_t bits)
{
    SVideoState& video = GetVideoState();
    if (!video.deviceReady) {
        LogSaveDebug("DD Is not initialized properly.\n");
        return 0;
    }
    // Both images go before the mode changes. If the change fails they stay null: GetWidth and
    // GetHeight then give 0 and Present does nothing.
    video.drawingImage.reset();
    video.screenImage.reset();
    if (!video.device->SetVideoMode(width, height, bits)) {
        return 0;
    }
    video.drawingImage = std::make_unique<CImage>(width, height, bits, 1);
    MakeScreenImage(video, width, height, bits);
    // Any mask but RGB565's is taken as RGB555.
    const bool rgb565 = video.device->GetPixelFormat().dwGBitMask == kRGB565GreenMask;
    // The format must be set before the refresh, because the palette tables are computed through
    // MakeColor, which reads it.
    SetPixelFormat(rgb565 ? kRGB565 : kRGB555);
    RefreshPaletteTables();
    return 1;
}

int CVideo::ResetVideoMode(std::int32_t width, std::int32_t height, std::int32_t bits)
{
    SVideoState& video = GetVideoState();
    if (!video.deviceReady) {
        LogSaveDebug("DD Is not initialized properly.\n");
        return 0;
    }
    // Only the screen image is dropped; the drawing image keeps its picture through the change of
    // mode.
    video.screenImage.reset();
    if (!video.device->SetVideoMode(width, height, bits)) {
        return 0;
    }
    MakeScreenImage(video, width, height, bits);
    const std::uint32_t green = video.device->GetPixelFormat().dwGBitMask;
    // Stricter than SetVideoMode: another mask leaves the format unknown, so MakeColor gives 0,
    // and the palette tables keep their earlier pixels.
    if (green != kRGB565GreenMask && green != kRGB555GreenMask) {
        SetPixelFormat(kFormatUnknown);
        return 0;
    }
    SetPixelFormat(green == kRGB565GreenMask ? kRGB565 : kRGB555);
    RefreshPaletteTables();
    return 1;
}

void CVideo::Reactivate()
{
    SVideoState& video = GetVideoState();
    // The drawing image supplies the size to set again, so without one there is no mode to bring
    // back.
    if (video.drawingImage == nullptr) {
        return;
    }
    ResetVideoMode(video.drawingImage->GetWidth(), video.drawingImage->GetHeight(), 16);
    ReloadCursors(video);
}

void CVideo::Restore()
{
    SVideoState& video = GetVideoState();
    if (video.drawingImage == nullptr) {
        return;
    }
    // The size is passed by value, so it outlives the drawing image, which SetVideoMode destroys
    // and makes anew without the old picture.
    SetVideoMode(video.drawingImage->GetWidth(), video.drawingImage->GetHeight(), 16);
    ReloadCursors(video);
}

void CVideo::Present()
{
    SVideoState& video = GetVideoState();
    if (!video.applicationActive || video.drawingImage == nullptr || video.screenImage == nullptr) {
        return;
    }
    video.screenRect = {0, 0, video.drawingImage->GetWidth(), video.drawingImage->GetHeight()};
    RECT clip = video.screenRect;
    video.drawingImage->BlitClipped(0, 0, &clip, *video.screenImage);
    // Drawn after the copy so that it lies on top of the frame. Slot 0 is no cursor, so 0 shows
    // none; with a count of 3, cursors 1 and 2 can be shown.
    if (video.currentCursor > 0 && video.currentCursor < video.cursorCount) {
        video.device->DrawCursor(*video.cursors[static_cast<std::size_t>(video.currentCursor)], *video.cursors[0]);
    }
    video.device->Flip();
}

void CVideo::PresentRect(const RECT& rect)
{
    SVideoState& video = GetVideoState();
    if (!video.applicationActive || video.drawingImage == nullptr || video.screenImage == nullptr) {
        return;
    }
    // Clips to the screen rectangle as last set, by a mode change, SetScreenRect or Present. The
    // blit gets a pointer to a copy, so the shared rectangle stays as it is.
    RECT clip = video.screenRect;
    video.drawingImage->Blit(rect.left, rect.top, rect.left, rect.top, rect.right, rect.bottom, &clip,
                             *video.screenImage);
    video.device->Flip();
}

void CVideo::SetScreenRect(const RECT& windowRect)
{
    // Keeps the window's size but not its place: a window from (100, 50) to (740, 530) gives (0,
    // 0, 640, 480). The next Present that draws sets it back to the drawing image's size.
    GetVideoState().screenRect = {0, 0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top};
}

const RECT& CVideo::GetScreenRect()
{
    return GetVideoState().screenRect;
}

std::int32_t CVideo::GetWidth()
{
    const CImage* image = GetVideoState().drawingImage.get();
    return image != nullptr ? image->GetWidth() : 0;
}

std::int32_t CVideo::GetHeight()
{
    const CImage* image = GetVideoState().drawingImage.get();
    return image != nullptr ? image->GetHeight() : 0;
}

std::int32_t CVideo::GetPitch()
{
    const CImage* image = GetVideoState().drawingImage.get();
    return image != nullptr ? image->GetPitch() : 0;
}

void CVideo::SetGlobalPalette(const char* fileName)
{
    // The palette database keeps ownership; the state only borrows the pointer.
    GetVideoState().globalPalette = GetPalette(fileName);
}

CPalette* CVideo::GetGlobalPalette()
{
    return GetVideoState().globalPalette;
}

CDirectDraw* CVideo::GetDevice()
{
    return GetVideoState().device.get();
}

CImage* CVideo::GetDrawingImage()
{
    return GetVideoState().drawingImage.get();
}

CImage* CVideo::GetScreenImage()
{
    return GetVideoState().screenImage.get();
}

void CVideo::SetApplicationActive(bool active)
{
    GetVideoState().applicationActive = active;
}

void CVideo::SetCursorReloadHook(std::function<int()> hook)
{
    GetVideoState().reloadCursors = std::move(hook);
}

void CVideo::SetCursorPositionHook(std::function<SCursorPosition()> hook)
{
    GetVideoState().cursorPosition = std::move(hook);
}

CVideo::SCursorPosition CVideo::GetCursorPosition()
{
    const SVideoState& video = GetVideoState();
    return video.cursorPosition ? video.cursorPosition() : SCursorPosition{};
}

int CVideo::ListModes(std::int32_t depth)
{
    SVideoState& video = GetVideoState();
    video.modes.clear();
    // Noted even when there is no device, so GetMode takes the empty list as already built for
    // this depth.
    video.modesDepth = depth;
    if (video.device == nullptr) {
        return 0;
    }
    video.modes = depth == 0 ? video.device->ListModes() : video.device->ListModesOfDepth(depth);
    std::stable_sort(video.modes.begin(), video.modes.end(), [](const SModeRecord& a, const SModeRecord& b) {
        if (a.bitsPerPixel != b.bitsPerPixel) {
            return a.bitsPerPixel < b.bitsPerPixel;
        }
        // Size means area, so 800 x 600 (480000) comes before 1024 x 768 (786432). The product is
        // taken in 64 bits so that it can't overflow, and the stable sort leaves modes of equal
        // area in the device's order.
        return std::int64_t{a.width} * a.height < std::int64_t{b.width} * b.height;
    });
    return static_cast<int>(video.modes.size());
}

SModeRecord CVideo::GetMode(std::int32_t depth, int index)
{
    SVideoState& video = GetVideoState();
    if (depth != video.modesDepth) {
        ListModes(depth);
    }
    // The clamp below needs at least one mode, as its upper bound would otherwise be -1. With five
    // modes, index 9 gives the last one and index -3 the first.
    if (video.modes.empty()) {
        return {};
    }
    return video.modes[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(video.modes.size()) - 1))];
}

// Puts the state back to where CVideoDevice can begin. The pixel format, the screen rectangle and
// both hooks are left as they were.
void CVideo::Release()
{
    SVideoState& video = GetVideoState();
    video.modes.clear();
    // Differs from 0, which stands for all depths, so the next GetMode for 0 or a real depth
    // builds its list anew.
    video.modesDepth = -1;
    video.drawingImage.reset();
    video.screenImage.reset();
    for (auto& cursor : video.cursors) {
        cursor.reset();
    }
    video.cursorCount = 0;
    video.currentCursor = 0;
    // Goes after the images and cursors, since the screen image is attached to a surface taken
    // from the device.
    video.device.reset();
    video.deviceReady = false;
    video.globalPalette = nullptr;
    video.applicationActive = true;
}
