/** @file CWindowFrameSet.h The nine tile pictures of a window frame, and the three sets every window draws its frame from. */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class CSprite;

/// The corner, edge and centre tiles of one kind of frame, each in the palette
/// "dialogue.act". Kind 16 frames most windows, kind 8 the event messages and the message
/// dialogs, kind 7 the hover text.
class CWindowFrameSet {
public:
    enum Piece : std::int32_t {
        kBottom = 0,
        kBottomLeft,
        kBottomRight,
        kCentre,
        kLeft,
        kRight,
        kTop,
        kTopLeft,
        kTopRight,
        kPieceCount,
    };
    static constexpr std::int32_t kLargeKind = 16;
    static constexpr std::int32_t kSmallKind = 8;
    static constexpr std::int32_t kHoverKind = 7;

    /// Loads the kind's nine pictures; a kind other than 8 and 7 takes kind 16's.
    explicit CWindowFrameSet(std::int32_t kind);
    ~CWindowFrameSet();
    CWindowFrameSet(const CWindowFrameSet&) = delete;
    CWindowFrameSet& operator=(const CWindowFrameSet&) = delete;

    CSprite* GetPiece(Piece piece) const;

private:
    std::array<std::unique_ptr<CSprite>, kPieceCount> pieces_;
};

/// The three sets, 16, then 8, then 7: made by the window side of start-up after the span
/// table, deleted by the shutdown.
void CreateWindowFrameSets();
void DeleteWindowFrameSets();
/// The set of the kind (8, 7, or 16 for any other); null while the sets are not made.
CWindowFrameSet* GetWindowFrameSet(std::int32_t kind);
