/** @file CAIMinister.h An agent that runs one field of the country for its king: the architect, the generals. */
#pragma once

#include "ai/CAIPeon.h"

class CAIGeneral;

/// A standing agent of the king. It owns no means and moves no armies itself: the
/// plans it starts do. The king tells its generals from its other ministers by asking.
class CAIMinister : public CAIPeon {
public:
    using CAIPeon::CAIPeon;

    CAIMinister* GetMinister() override { return this; }
    bool IsMinister() const override { return true; }
    virtual CAIGeneral* GetGeneral() { return nullptr; }
    virtual bool IsGeneral() const { return false; }
};
