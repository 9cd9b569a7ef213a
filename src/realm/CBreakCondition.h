/** @file CBreakCondition.h When the walk through a family for heirs stops: never, or at a count of candidates. */
#pragma once

class CCharacter;

/// The stop test of the family walk for heirs: the base never stops it.
class CBreakCondition {
public:
    virtual ~CBreakCondition() = default;
    /// Whether the walk stops with `count` candidates found, about to visit `character`.
    virtual bool IsMet(int count, const CCharacter& character) const;
};

/// Stops the walk when exactly `limit` candidates are found: a walk that appends several
/// between two tests passes the limit and goes on to the end of the family.
class CLimitedDepth : public CBreakCondition {
public:
    explicit CLimitedDepth(int limit) : limit_(limit) {}
    bool IsMet(int count, const CCharacter& character) const override;

private:
    int limit_;
};
