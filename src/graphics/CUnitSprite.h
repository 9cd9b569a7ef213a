/** @file CUnitSprite.h The animated figure of an army, a fleet or a port on the map, dressed from the looks of the unit animation files. */
#pragma once

#include "graphics/AnimationFile.h"
#include "graphics/CDrawable.h"
#include "graphics/CSpriteWorld.h"
#include "military/UnitDisplay.h"

#include <cstdint>
#include <memory>

/// A figure holds its five key parts and one map sprite of its own. Whenever a part
/// changes, it looks the key up in the one set of looks read from the animation files
/// and dresses its sprite from the look found; pictures are shared through the image
/// cache, so a figure owns only its frame state. The first figure of the process reads
/// the set; the global data keeps one figure for the whole run.
class CUnitSprite : public CDrawable, public UnitFigure {
public:
    /// The hash table's buckets.
    static constexpr std::uint32_t kBuckets = 511;
    /// The largest box that a hit on a wide figure may fill.
    static constexpr std::int32_t kHitWidth = 50;
    static constexpr std::int32_t kHitHeight = 70;

    /// The key (5, 0, 3, 10, 1) and its look, if the set has one.
    CUnitSprite();
    ~CUnitSprite() override;

    /// The animation tick; an idle or firing figure that finished a cycle draws a new
    /// variant 1..5 and takes its look when there is one. 0 then, else what its sprite answers.
    int HandleEvent(CTQEvent* event) override;
    /// Its sprite under the pass.
    int Draw(std::int32_t pass) override;

    void SetKey(std::int32_t culture, std::int32_t kind, std::int32_t action, std::int32_t direction,
                std::int32_t variant) override;
    void SetKeyPart(int part, std::int32_t value) override;
    std::int32_t GetKeyPart(int part) const override;
    void SetKeyPart1(std::int32_t kind) { SetKeyPart(kKind, kind); }
    void SetKeyPart2(std::int32_t culture) { SetKeyPart(kCulture, culture); }
    void SetKeyPart3(std::int32_t action) { SetKeyPart(kAction, action); }
    void SetKeyPart4(std::int32_t direction) { SetKeyPart(kDirection, direction); }
    void SetKeyPart5(std::int32_t variant) { SetKeyPart(kVariant, variant); }
    /// The look of the key as it stands; null without one or without a set.
    const CUnitSprite* FindTemplateSprite() const;
    bool FindTemplate() const override { return FindTemplateSprite() != nullptr; }

    /// The direction 0..7 of the step, in sixteenths of a turn; identical points face east.
    static std::int32_t GetDirectionOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    std::int32_t GetDirection(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const override
    {
        return GetDirectionOf(x1, y1, x2, y2);
    }

    void SetPosition(std::int32_t x, std::int32_t y) override;
    CPoint GetPosition() const override;
    /// A figure up to 50 pixels wide is hit on its pixels (or its whole box); a wider one
    /// only in a box 50 wide and at most 70 high about its scaled hot spot.
    bool HitTest(std::int32_t x, std::int32_t y) override;
    std::int32_t GetHeight() const override;

    CSpriteWorld& GetSprite() const { return *sprite_; }
    SAnimationKey GetKey() const { return key_; }

    /// Reads every animation file of the folder into the set.
    static void LoadSpriteSet();
    /// Deletes every look and the set.
    static void FreeSpriteSet();
    /// How many figures live, looks included.
    static std::int32_t CountLive();

protected:
    /// Dresses the sprite from the look: picture, frames, hot spot, speed, the report of
    /// a finished cycle (idle and fire), frame 0 from a fresh start, palette and where it draws.
    void ApplyTemplate(const CUnitSprite& look);

private:
    /// The look of the key after a change, if there is one.
    void Reselect();
    /// The five parts without a look-up: the set's reader stores a file's key this way.
    void StoreKey(const SAnimationKey& key) { key_ = key; }

    std::unique_ptr<CSpriteWorld> sprite_;
    SAnimationKey key_;
};
