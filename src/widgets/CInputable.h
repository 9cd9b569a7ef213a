/** @file CInputable.h What takes the player's input: buttons and the interface's other receivers. */
#pragma once

class CTQEvent;

/// A receiver the interface offers input to. It answers 0 when it did not take the
/// event and non-zero when it did.
class CInputable {
public:
    CInputable() = default;
    CInputable(const CInputable&) = delete;
    CInputable& operator=(const CInputable&) = delete;
    virtual ~CInputable() = default;

    /// 0: the base takes nothing.
    virtual int HandleInput(CTQEvent* event);
};
