/** @file CTQObj.h The named base object: drawables, servers and many game objects derive from it. */
#pragma once

#include <string>

class CScriptReader;
class CTQEvent;

/// The answer of a handler that took an event and carried it out.
constexpr int kTaken = 3;

/// An object with a name of its own that can take events and read its block of a
/// data file. Derived classes override HandleEvent to receive events and Read to read
/// their block.
class CTQObj {
public:
    /// An object with the empty name.
    CTQObj() = default;
    /// Copies the name; a null name is the empty name.
    explicit CTQObj(const char* name);
    virtual ~CTQObj() = default;

    /// 0: the base takes no event.
    virtual int HandleEvent(CTQEvent* event);
    /// -2: the base reads nothing, so the block was not handled.
    virtual int Read(CScriptReader& reader);
    /// Replaces the name by a copy of the text; a null text is the empty name.
    virtual void SetName(const char* name);
    /// The name; never null.
    virtual const char* GetName() const;

private:
    std::string name_;
};
