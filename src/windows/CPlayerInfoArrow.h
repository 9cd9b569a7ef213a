/** @file CPlayerInfoArrow.h The pointing arrow over the game screen: at a province, a screen point, an interface button or a sprite, with an optional label. */
#pragma once

#include "core/CPoint.h"
#include "windows/CPlayerInfo.h"

#include <cstdint>
#include <memory>

class CSprite;
class CWindow;

/// A 64 x 64 arrow that turns towards what it points at, redrawn at its angle at every
/// draw, with a framed label beside it. A province arrow follows the map view: it
/// stands just before its province while that is near the view's centre and at the
/// view's edge, turned towards it, while it is far. The others follow their screen
/// point, button or sprite; an arrow at a button goes as soon as the button is held
/// down.
class CPlayerInfoArrow : public CPlayerInfo {
public:
    static constexpr std::int32_t kImageSide = 64;
    /// The palette colours of the arrow and of its shadow, drawn first.
    static constexpr std::uint8_t kArrowColour = 5;
    static constexpr std::uint8_t kShadowColour = 1;
    /// How far the shadow lies down and right of the arrow.
    static constexpr std::int32_t kShadowOffset = 5;
    static constexpr const char* kPalette = "arrows.act";
    static constexpr const char* kLabelFont = "gfx\\fonts\\proforma12.bmp";

    /// At the province's centre, no label; aimed by its first update.
    CPlayerInfoArrow(std::int32_t province, std::uint32_t flag, const CDate& offset);
    /// At the province's centre, or with `useSecondPoint` at the other point its
    /// record keeps, labelled; the first update places arrow and label.
    CPlayerInfoArrow(std::int32_t province, const char* label, std::uint32_t flag, bool useSecondPoint,
                     const CDate& offset);
    /// At the screen point, labelled when a text is given; goes on the first day after today.
    CPlayerInfoArrow(std::int32_t screenX, std::int32_t screenY, const char* label);
    /// At the centre of the local player's interface button of the id; goes on the
    /// first day after today. Without such a button the arrow has nothing to point at
    /// and goes at the next event.
    CPlayerInfoArrow(std::int32_t button, const char* label);
    /// At the centre of the sprite, which stays its owner's; goes on the first day after
    /// today. Without a sprite it goes at the next event.
    CPlayerInfoArrow(CSprite* sprite, const char* label);
    ~CPlayerInfoArrow() override;

    /// 1 once its running ticks are up, for "_CTQEVT_REMOVE_PLAYER_INFO_", after its
    /// expiry date or without its arrow picture; a button arrow also when its button is
    /// down or gone. Otherwise it places and aims itself anew and answers what its
    /// picture answers the event.
    int HandleEvent(CTQEvent* event) override;
    /// The arrow at its angle, then the label. 0.
    int Draw(std::int32_t pass) override;

    /// Degrees; 0 points up, 90 right.
    std::int32_t GetAngle() const { return angle_; }
    /// A map point for a province arrow, else a screen point.
    CPoint GetTarget() const { return target_; }
    /// The screen point the arrow's centre stands at.
    CPoint GetPosition() const { return position_; }
    std::int32_t GetProvince() const { return province_; }
    std::uint32_t GetFlag() const { return flag_; }
    /// Null without one.
    CSprite* GetArrowSprite() const { return sprite_.get(); }
    CWindow* GetLabel() const { return label_.get(); }

    /// The angle from the point to the target by the arrows' rule: the arcsine of the
    /// drop over the distance, mirrored for a target on the left, then a quarter turn
    /// on. A target on the point itself counts as straight to the right: 90.
    static std::int32_t AngleTowards(CPoint from, CPoint to);

private:
    enum class Kind : std::int32_t { kProvince, kScreen, kButton, kSprite };

    CPlayerInfoArrow(Kind kind, const CDate& offset);
    /// The label and the arrow picture; screen, button and sprite arrows stand at their
    /// position from the start, turned towards their target.
    void MakeParts(const char* label, CPoint labelAt);
    /// Target and position by the screen arrows' rule.
    void PlaceAtScreenPoint(CPoint point);
    /// Target and position by the rule of buttons and sprites, from the thing's
    /// top-left corner and size.
    void PlaceAtBox(CPoint corner, std::int32_t width, std::int32_t height);
    /// Target and position from the sprite's frame; false without one.
    bool PlaceAtSprite(const CSprite* sprite);
    /// The province arrow's place and angle in the map view as it is now.
    void FollowMapView();
    void MoveLabel(CPoint point);

    Kind kind_;
    std::int32_t province_ = 0;
    std::unique_ptr<CSprite> sprite_;
    std::unique_ptr<CWindow> label_;
    std::int32_t angle_ = 0;
    CPoint target_;
    CPoint position_;
    CPoint screenTarget_{-1, -1};
    std::uint32_t flag_ = 0;
    std::int32_t button_ = 0;
    CSprite* pointedAt_ = nullptr;
};
