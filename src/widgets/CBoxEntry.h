/** @file CBoxEntry.h An entry of an overlap box: a picture in a row that takes the clicks on it and names itself. */
#pragma once

#include <cstdint>

class CTQEvent;

/// The box lays its entries out in rows, hands each the input that falls on its
/// picture and asks it for its texts. Each kind of picture (a title, a trait, ...)
/// derives from it. Drawing waits for the drawables, which the box will ask for.
class CBoxEntry {
public:
    virtual ~CBoxEntry() = default;

    /// An input event that fell on the entry's picture; non-zero when the entry took it.
    virtual int HandleEvent(CTQEvent* event) = 0;
    /// Moves the picture by the offsets, as the box lays out its rows.
    void Move(std::int32_t dx, std::int32_t dy)
    {
        x_ += dx;
        y_ += dy;
    }
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    /// The entry's text.
    virtual const char* GetName() const = 0;
    /// The longer text of its tooltip; empty when it has none.
    virtual const char* GetDescription() const = 0;

private:
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};
