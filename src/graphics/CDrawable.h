/** @file CDrawable.h The base of everything drawn: a named object that takes events and draws itself under a pass. */
#pragma once

#include "core/CTQObj.h"
#include "drawing/CVideo.h"

#include <cstdint>

/// What a drawable answers to an event, as the lists that hold it read the answer; any
/// other value is taken as well.
enum DrawableAnswer : int {
    kNotTaken = 0,
    kTakenDelete = 1, ///< remove it from its list and delete it
    kTakenToTop = 2,  ///< move it to the end of its list, drawn on top
};

/// Drawn by the lists that hold it: the pass is the number a display list holds it
/// under, which drawables drawn one way only pass over.
class CDrawable : public CTQObj, public CVideo {
public:
    CDrawable() = default;
    CDrawable(const CDrawable&) = delete;
    CDrawable& operator=(const CDrawable&) = delete;

    /// 0: the base draws nothing.
    virtual int Draw(std::int32_t pass);
};
