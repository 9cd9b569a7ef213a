/** @file CPlayerInfoArrow.cpp The pointing arrow: where it stands, where it turns, how it goes and how it is drawn. */
#include "windows/CPlayerInfoArrow.h"

#include "core/SineTable.h"
#include "drawing/CPaletteDB.h"
#include "drawing/CVideo.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "graphics/TriangleFill.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "widgets/CWindow.h"
#include "widgets/CWindowFrameSet.h"
#include "widgets/InterfaceButtonTable.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMapBase.h"
#include "world/MapLoader.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t kBits = 8;
constexpr std::int32_t kCentre = CPlayerInfoArrow::kImageSide / 2;
/// The arrow stands this far from a screen point, button or sprite, and this far short
/// of a province near the view's centre.
constexpr std::int32_t kStandOff = 32;
/// A near province's label stands this far before it.
constexpr std::int32_t kLabelStandOff = 132;
/// Beyond half the view's width and this, a province counts as far.
constexpr std::int32_t kNearMargin = 100;
/// The room a province arrow keeps from the view's edges.
constexpr std::int32_t kEdgeLeft = 32;
constexpr std::int32_t kEdgeRight = 48;
constexpr std::int32_t kEdgeTop = 32;
constexpr std::int32_t kEdgeBottom = 112;
/// On a screen wider than this, an arrow in the upper right keeps left of the right band.
constexpr std::int32_t kNarrowScreen = 800;
constexpr std::int32_t kRightBand = 244;
constexpr std::int32_t kRightBandBottom = 600;
/// The room a label keeps from the view's edges; one that would rise above the top
/// margin drops to the lower line.
constexpr std::int32_t kLabelEdge = 48;
constexpr std::int32_t kLabelLowerLine = 64;
constexpr std::int32_t kLabelBottom = 112;
constexpr std::int32_t kLabelPadding = 32;
constexpr std::uint16_t kLabelColour = 0xFFFF;
/// The label of a screen, button or sprite arrow: first above and right of it, then,
/// at every update, a little lower.
constexpr CPoint kFirstLabelOffset{32, -64};
constexpr CPoint kLabelOffset{32, -32};

/// The arrow's corners as it points up, about the picture's centre.
constexpr CPoint kTip{0, -24};
constexpr CPoint kLeft{-16, 24};
constexpr CPoint kRight{16, 24};
constexpr CPoint kNotch{0, 12};

/// The point turned about the centre by the whole degrees.
CPoint Rotated(CPoint point, std::int32_t angle, CPoint centre)
{
    CPoint out;
    RotatePoint(out.x, out.y, static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y), angle, centre.x,
                centre.y);
    return out;
}

/// Held between the bounds, the lower one winning when they cross.
std::int32_t Hold(std::int32_t value, std::int32_t lowest, std::int32_t highest)
{
    return std::max(std::min(value, highest), lowest);
}

/// The two halves of the arrow, moved by the offset, in the colour.
void FillArrow(CImage& image, const CPoint (&corners)[4], std::int32_t offset, std::uint8_t colour)
{
    const auto [tip, left, right, notch] = corners;
    FillMaskTriangle(image, tip.x + offset, tip.y + offset, left.x + offset, left.y + offset, notch.x + offset,
                     notch.y + offset, colour);
    FillMaskTriangle(image, tip.x + offset, tip.y + offset, notch.x + offset, notch.y + offset, right.x + offset,
                     right.y + offset, colour);
}

CTQInterfaceBaseBtn* FindButton(std::int32_t id)
{
    const CTQPlayer* player = GetLocalPlayer();
    return player != nullptr ? GetInterfaceButton(player->GetButtonTable(), id) : nullptr;
}

} // namespace

CPlayerInfoArrow::CPlayerInfoArrow(Kind kind, const CDate& offset) : CPlayerInfo(offset), kind_(kind)
{
    SetName("info-arrow");
}

CPlayerInfoArrow::CPlayerInfoArrow(std::int32_t province, std::uint32_t flag, const CDate& offset)
    : CPlayerInfoArrow(Kind::kProvince, offset)
{
    province_ = province;
    flag_ = flag;
    target_ = GetProvinceCenter(province);
    MakeParts(nullptr, CPoint{});
}

CPlayerInfoArrow::CPlayerInfoArrow(std::int32_t province, const char* label, std::uint32_t flag, bool useSecondPoint,
                                   const CDate& offset)
    : CPlayerInfoArrow(Kind::kProvince, offset)
{
    province_ = province;
    flag_ = flag;
    target_ = GetProvinceCenter(province);
    if (useSecondPoint) {
        if (const CProvince* record = ::GetProvince(province == -1 ? 1 : province)) {
            target_ = record->GetCentrePoint();
        }
    }
    MakeParts(label, CPoint{});
}

CPlayerInfoArrow::CPlayerInfoArrow(std::int32_t screenX, std::int32_t screenY, const char* label)
    : CPlayerInfoArrow(Kind::kScreen, CDate())
{
    screenTarget_ = CPoint{screenX, screenY};
    PlaceAtScreenPoint(screenTarget_);
    MakeParts(label, CPoint{position_.x + kFirstLabelOffset.x, position_.y + kFirstLabelOffset.y});
}

CPlayerInfoArrow::CPlayerInfoArrow(std::int32_t button, const char* label) : CPlayerInfoArrow(Kind::kButton, CDate())
{
    button_ = button;
    const CTQInterfaceBaseBtn* found = FindButton(button);
    if (found == nullptr) {
        return;
    }
    PlaceAtSprite(found);
    MakeParts(label, CPoint{position_.x + kFirstLabelOffset.x, position_.y + kFirstLabelOffset.y});
}

CPlayerInfoArrow::CPlayerInfoArrow(CSprite* sprite, const char* label) : CPlayerInfoArrow(Kind::kSprite, CDate())
{
    pointedAt_ = sprite;
    if (!PlaceAtSprite(sprite)) {
        return;
    }
    MakeParts(label, CPoint{position_.x + kFirstLabelOffset.x, position_.y + kFirstLabelOffset.y});
}

CPlayerInfoArrow::~CPlayerInfoArrow() = default;

void CPlayerInfoArrow::MakeParts(const char* label, CPoint labelAt)
{
    if (label != nullptr) {
        CFont* font = CFontDB::GetFont(GetFontDatabase(), kLabelFont);
        const std::int32_t width = (font != nullptr ? font->GetTextWidth(label) : 0) + kLabelPadding;
        const std::int32_t height = font != nullptr ? font->GetLineHeight() : 0;
        // A window of its own, on no list of the interface: only the arrow draws it.
        label_ = std::make_unique<CWindow>(&labelAt, width, height, CWindowFrameSet::kLargeKind);
        if (font != nullptr) {
            const std::int32_t lineTop = label_->GetHeight() / 2 - height / 2;
            font->DrawTextCentered(label, label_->GetWidth() / 2, lineTop, label_->GetSurface(), kLabelColour,
                                   nullptr);
        }
    }
    sprite_ = std::make_unique<CSprite>(kImageSide, kImageSide, kBits);
    sprite_->SetOrigin(kCentre, kCentre);
    sprite_->SetPalette(GetPalette(kPalette));
    if (kind_ != Kind::kProvince) {
        sprite_->SetPosition(position_.x, position_.y);
        angle_ = AngleTowards(position_, target_);
    }
}

std::int32_t CPlayerInfoArrow::AngleTowards(CPoint from, CPoint to)
{
    const float dx = static_cast<float>(to.x - from.x);
    const float dy = static_cast<float>(to.y - from.y);
    const float distance = std::sqrt(dx * dx + dy * dy);
    // On the point itself there is no direction: the arcsine of 0 / 0 is taken as 0.
    const float sine = distance > 0.0F ? std::clamp(dy / distance, -1.0F, 1.0F) : 0.0F;
    const auto drop = static_cast<std::int32_t>(std::asin(sine) / (std::numbers::pi_v<float> / 2.0F) * 90.0F);
    const std::int32_t angle = to.x < from.x ? 180 - drop : drop;
    return angle + 90;
}

void CPlayerInfoArrow::PlaceAtScreenPoint(CPoint point)
{
    target_ = point;
    position_.y = point.y - kStandOff < 0 ? point.y + kStandOff : point.y - kStandOff;
    position_.x = point.x + kStandOff > CVideo::GetWidth() - 1 ? point.x - kStandOff : point.x + kStandOff;
}

void CPlayerInfoArrow::PlaceAtBox(CPoint corner, std::int32_t width, std::int32_t height)
{
    target_ = CPoint{corner.x + width / 2, corner.y + height / 2};
    position_.y = corner.y - height < 0 ? corner.y + height : corner.y - height;
    position_.x = corner.x + width > CVideo::GetWidth() - 1 ? corner.x - width : corner.x + width;
}

bool CPlayerInfoArrow::PlaceAtSprite(const CSprite* sprite)
{
    if (sprite == nullptr) {
        return false;
    }
    const CPoint at = sprite->GetPosition();
    PlaceAtBox(CPoint{at.x - sprite->GetOriginX(), at.y - sprite->GetOriginY()}, sprite->GetWidth(),
               sprite->GetHeight());
    return true;
}

void CPlayerInfoArrow::MoveLabel(CPoint point)
{
    if (label_ != nullptr) {
        label_->SetPosition(point);
    }
}

void CPlayerInfoArrow::FollowMapView()
{
    // Worked out in the view's own pixels, then placed at the view's corner on the
    // screen: the view neither starts at the screen's corner nor keeps map scale once
    // zoomed out.
    const Windows::RECT& view = CGameMapBase::GetDisplayRect();
    const std::int32_t viewWidth = view.right - view.left;
    const std::int32_t viewHeight = view.bottom - view.top;
    CPoint target;
    CGameMapBase::MapToView(target_.x, target_.y, target);
    const CPoint centre{viewWidth / 2, viewHeight / 2};
    const float dx = static_cast<float>(target.x - centre.x);
    const float dy = static_cast<float>(target.y - centre.y);
    angle_ = AngleTowards(centre, target);

    const std::int32_t labelWidth = label_ != nullptr ? label_->GetWidth() : 0;
    const std::int32_t labelHeight = label_ != nullptr ? label_->GetHeight() : 0;
    CPoint place = target;
    CPoint labelPlace = target;
    if (std::sqrt(dx * dx + dy * dy) < static_cast<float>(viewWidth / 2 + kNearMargin)) {
        const CPoint offset = Rotated(CPoint{0, -kStandOff}, angle_ + 180, CPoint{});
        place = CPoint{target.x + offset.x, target.y + offset.y};
        const CPoint labelOffset =
            Rotated(CPoint{0, -kLabelStandOff}, angle_ + 180, CPoint{-labelWidth / 2, -labelHeight / 2});
        labelPlace = CPoint{target.x + labelOffset.x, target.y + labelOffset.y};
    }
    place.x = Hold(place.x, kEdgeLeft, viewWidth - kEdgeRight);
    place.y = Hold(place.y, kEdgeTop, viewHeight - kEdgeBottom);
    position_ = CPoint{place.x + view.left, place.y + view.top};
    const std::int32_t screenWidth = CVideo::GetWidth();
    if (screenWidth > kNarrowScreen && position_.x > screenWidth - kRightBand && position_.y < kRightBandBottom) {
        position_.x = screenWidth - kRightBand;
    }

    labelPlace.x = Hold(labelPlace.x, kLabelEdge, viewWidth - labelWidth - kLabelEdge);
    if (labelPlace.y < kLabelEdge) {
        labelPlace.y = kLabelLowerLine;
    }
    labelPlace.y = std::min(labelPlace.y, viewHeight - labelHeight - kLabelBottom);
    MoveLabel(CPoint{labelPlace.x + view.left, labelPlace.y + view.top});
}

int CPlayerInfoArrow::HandleEvent(CTQEvent* event)
{
    if (HasRunOutOfRunningTicks()) {
        return 1;
    }
    if (event != nullptr && event->GetType() == CTQEVT_REMOVE_PLAYER_INFO) {
        return 1;
    }
    if (IsPastExpiryDate() || sprite_ == nullptr) {
        return 1;
    }
    if (kind_ == Kind::kProvince) {
        FollowMapView();
        sprite_->SetPosition(position_.x, position_.y);
        return sprite_->HandleEvent(event);
    }

    const CTQInterfaceBaseBtn* button = nullptr;
    switch (kind_) {
    case Kind::kScreen:
        PlaceAtScreenPoint(screenTarget_);
        break;
    case Kind::kButton:
        // Fetched anew: the player's table may have lost it since.
        button = FindButton(button_);
        if (button == nullptr) {
            return 1;
        }
        PlaceAtSprite(button);
        break;
    default:
        PlaceAtSprite(pointedAt_);
        break;
    }
    MoveLabel(CPoint{position_.x + kLabelOffset.x, position_.y + kLabelOffset.y});
    sprite_->SetPosition(position_.x, position_.y);
    angle_ = AngleTowards(position_, target_);
    const int answer = sprite_->HandleEvent(event);
    return button != nullptr && button->IsDown() ? 1 : answer;
}

int CPlayerInfoArrow::Draw(std::int32_t pass)
{
    if (sprite_ != nullptr) {
        if (CImageNode* image = sprite_->GetImage()) {
            const CPoint centre{kCentre, kCentre};
            const CPoint corners[4] = {Rotated(kTip, angle_, centre), Rotated(kLeft, angle_, centre),
                                       Rotated(kRight, angle_, centre), Rotated(kNotch, angle_, centre)};
            image->Clear();
            FillArrow(*image, corners, kShadowOffset, kShadowColour);
            FillArrow(*image, corners, 0, kArrowColour);
        }
        sprite_->Draw(pass);
    }
    if (label_ != nullptr) {
        label_->Draw(pass);
    }
    return 0;
}
