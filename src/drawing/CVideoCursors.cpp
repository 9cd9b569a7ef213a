/** @file CVideoCursors.cpp The table of mouse cursors: slot 0 keeps what the cursor covers, 1 to 16 the cursors. */
#include "drawing/VideoState.h"
#include "platform/shell/TarskAssert.h"

int CVideo::AddCursor(const char* fileName)
{
    SVideoState& video = GetVideoState();
    // A seventeenth cursor has no slot: it is refused, not written past the table.
    if (video.cursorCount >= kCursorSlots) {
        Tarsk::ReportAssert("Cursors < MAX_CURSORS", __FILE__, __LINE__);
        return 0;
    }
    if (video.cursorCount == 0) {
        video.cursors[0] = std::make_unique<CImage>(fileName, 0);
        video.cursorCount = 1;
    }
    auto& cursor = video.cursors[static_cast<std::size_t>(video.cursorCount)];
    cursor = std::make_unique<CImage>(fileName, 0);
    if (video.device != nullptr) {
        video.device->SetColorKey(cursor->GetSurface());
    }
    return video.cursorCount++;
}

void CVideo::SetCursor(int cursor)
{
    GetVideoState().currentCursor = cursor;
}

int CVideo::GetCursor()
{
    return GetVideoState().currentCursor;
}

int CVideo::GetCursorCount()
{
    return GetVideoState().cursorCount;
}

CImage* CVideo::GetCursorImage(int slot)
{
    if (slot < 0 || slot >= kCursorSlots) {
        return nullptr;
    }
    return GetVideoState().cursors[static_cast<std::size_t>(slot)].get();
}

void CVideo::ClearCursors()
{
    SVideoState& video = GetVideoState();
    if (video.cursorCount > kMaxCursors) {
        Tarsk::ReportAssert("Cursors < MAX_CURSORS", __FILE__, __LINE__);
    }
    for (auto& cursor : video.cursors) {
        cursor.reset();
    }
    video.cursorCount = 0;
}
