/** @file PixelFormatFor.h The display's pixel format for one test, put back afterwards. */
#pragma once

#include "drawing/CVideo.h"

/// Sets the pixel format for its scope, so that colours a test computes by hand are of
/// the format it names, whatever another test left.
class PixelFormatFor {
public:
    explicit PixelFormatFor(CVideo::PixelFormat format) : previous_(CVideo::GetPixelFormat())
    {
        CVideo::SetPixelFormat(format);
    }
    ~PixelFormatFor() { CVideo::SetPixelFormat(previous_); }
    PixelFormatFor(const PixelFormatFor&) = delete;
    PixelFormatFor& operator=(const PixelFormatFor&) = delete;

private:
    CVideo::PixelFormat previous_;
};
