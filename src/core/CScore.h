/** @file CScore.h The amount of the game's three resources: gold, prestige and piety. */
#pragma once

#include "data/CLScripter.h"

class CScriptReader;
class CSimpleScore;

/// What a character owns, what an action, event or construction costs or gains, and
/// what a realm earns are all scores. Scores live by value inside their owners and
/// are copied freely. Write gives the score's block, an empty list when every amount
/// it saves is zero; the owner decides whether its key is written at all.
class CScore : public CLScripter {
public:
    virtual float GetGold() const = 0;
    virtual float GetPrestige() const = 0;
    virtual float GetPiety() const = 0;
    /// All three amounts exactly 0.0 (a negative zero counts as zero).
    virtual bool IsZero() const = 0;
    /// The three amounts as one simple score.
    virtual CSimpleScore GetTotal() const = 0;
    /// Reads the score's block up to and including its "}". The amounts the block
    /// does not mention keep their values.
    virtual void Read(CScriptReader& reader) = 0;

protected:
    /// Moves to the next statement of a score block: true with the statement in the
    /// reader, false once the block's "}" is taken. A statement without "=" is
    /// skipped; the end of the file is a script error.
    static bool NextField(CScriptReader& reader);
    /// The script error for a key that no score block knows.
    [[noreturn]] static void UnknownField(const CScriptReader& reader);
};
