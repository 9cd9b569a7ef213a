/** @file CReadOnly.h The base of the objects read from event files: a read loop and a refusing field reader. */
#pragma once

class CScriptReader;

/// An object that reads its block from an event file statement by statement. The
/// conditions and effects replace ReadField with the keys they know.
class CReadOnly {
public:
    virtual ~CReadOnly() = default;

    /// Offers every statement of the block to ReadField, up to and including the
    /// block's "}", or up to the end of the file. A word without "=" is met as every
    /// block reader meets it (ReadBlockStatement). Always 0.
    virtual int Read(CScriptReader& reader);
    /// A key the object does not know: the script error "unknown lhs in event file".
    virtual int ReadField(CScriptReader& reader);
};
