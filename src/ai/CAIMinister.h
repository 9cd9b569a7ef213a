/** @file CAIMinister.h An agent that runs one field of the country for its king: the architect, the generals. */
#pragma once

#include "ai/CAIPeon.h"

class CAIGeneral;

/// A minister of the king. Stand-in until the ministers' own work arrives: it only
/// says what kind of minister it is.
class CAIMinister : public CAIPeon {
public:
    using CAIPeon::CAIPeon;

    CAIMinister* GetMinister() override { return this; }
    bool IsMinister() const override { return true; }
    virtual bool IsGeneral() const { return false; }
    virtual CAIGeneral* GetGeneral() { return nullptr; }
};
