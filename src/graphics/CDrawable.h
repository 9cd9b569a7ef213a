/** @file CDrawable.h The base of everything drawn: a named object that takes events and draws itself under a pass. */
#pragma once

#include "core/CTQObj.h"
#include "drawing/CVideo.h"

#include <cstdint>

/// Drawn by the list that holds it, under the pass the list gives; answers events as
/// the lists read them: 0 not taken, 1 taken and done (the list deletes it), 2 taken
/// and brought to the top, any other taken.
class CDrawable : public CTQObj, public CVideo {
public:
    CDrawable() = default;
    ~CDrawable() override = default;
    virtual int Draw(std::int32_t pass);
};
