/** @file VideoState.h What the display holds for the whole run, shared by the video's own files. */
#pragma once

#include "drawing/CDirectDraw.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

/// The variables of the video class. Images die before the device that made their surfaces.
struct SVideoState {
    std::unique_ptr<CDirectDraw> device;
    bool deviceReady = false;
    std::unique_ptr<CImage> drawingImage;
    std::unique_ptr<CImage> screenImage;
    Windows::RECT screenRect;
    std::array<std::unique_ptr<CImage>, CVideo::kCursorSlots> cursors;
    int cursorCount = 0; ///< 0, or 1 + the number of cursors
    int currentCursor = 0;
    CPalette* globalPalette = nullptr;
    bool applicationActive = true;
    std::vector<SModeRecord> modes;
    std::int32_t modesDepth = -1; ///< the depth the mode list was built for; -1 before any
    std::function<int()> reloadCursors;
    std::function<CVideo::SCursorPosition()> cursorPosition;
};

SVideoState& GetVideoState();
