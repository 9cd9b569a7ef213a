/** @file CShowDots.cpp The dot overlay's modes, its dots and their drawing on the mini map. */
#include "widgets/CShowDots.h"

#include "core/GameState.h"
#include "core/ProvinceIds.h"
#include "countries/CTQCountry.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "graphics/CSprite.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatant.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "world/CGameMap.h"
#include "world/CProvince.h"
#include "world/MapLoader.h"
#include "world/ProvinceTable.h"

namespace {

constexpr std::int32_t kCancelDelayDays = 10;
// A dot is one 32-bit word with the province id in the low 16 bits and the sprite number above
// them. Sprite 1 on province 300 is 65536 + 300 = 65836.
constexpr std::uint32_t kProvinceMask = 0xFFFF;
constexpr std::uint32_t kSpriteShift = 16;

/// A battle is under way in the province with an army of the local player's country on
/// one of its sides.
bool LocalPlayerFightsIn(const CProvince& province)
{
    const CTQCombatList* combats = province.GetCombats();
    if (combats == nullptr) {
        return false;
    }
    for (const CTQCombat* combat : *combats) {
        for (const CTQCombatant* side : {&combat->GetAttacker(), &combat->GetDefender()}) {
            for (const CTQUnit* army : side->GetUnits()) {
                const CTQCountry* owner = army->GetOwnerCountry();
                if (owner != nullptr && owner->IsLocalPlayer()) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// The province of an id the callers hand in; null outside the map's provinces.
const CProvince* MapProvince(std::int32_t id)
{
    // The range is checked before the lookup, so FindProvince is asked only for ids from 0 to
    // kProvinceCount - 1.
    return id >= 0 && id < kProvinceCount ? FindProvince(id) : nullptr;
}

} // namespace

CShowDots::CShowDots(CTQCountry* owner)
    : owner_(owner), redDot_(std::make_unique<CSprite>(kRedDotFile)), pinkDot_(std::make_unique<CSprite>(kPinkDotFile))
{
    SetName("d");
    // Besides choosing the mode, this creates dots_, which the adding methods and Draw use without
    // a null check.
    SetMode(kWarMode);
}

CShowDots::~CShowDots() = default;

// Starts a new empty list even when the mode stays the same, so dots must be added after this
// call. In army mode the armies' provinces are recorded once, here; an army that moves later keeps
// its old dot until the mode is set again.
void CShowDots::SetMode(std::uint32_t mode)
{
    mode_ = mode;
    dots_ = std::make_unique<CList<std::int32_t>>();
    if (mode == kArmyMode && owner_ != nullptr) {
        AddProvinceList(owner_->GetUnits(), kRedDot);
    }
}

void CShowDots::AddDot(std::int32_t province, std::int32_t sprite)
{
    AddDotWord(static_cast<std::uint32_t>(province), static_cast<std::uint32_t>(sprite));
}

void CShowDots::AddDotWord(std::uint32_t province, std::uint32_t sprite)
{
    // The halves are added, not masked, so the province must fit in 0 to 65535; anything larger
    // would carry into the sprite number.
    dots_->AddTail(static_cast<std::int32_t>((sprite << kSpriteShift) + province));
}

// Nothing filters duplicates: two armies in one province add two equal words, and the dot is drawn
// twice on the same spot.
void CShowDots::AddProvinceList(const CTQUnitList& armies, std::int32_t sprite)
{
    for (const CTQUnit* army : armies) {
        AddDotWord(army->GetProvinceId(), static_cast<std::uint32_t>(sprite));
    }
}

void CShowDots::AddNeighbours(std::int32_t province)
{
    // In any other mode the call adds nothing. The province itself gets no dot, only those
    // bordering it.
    const CProvince* centre = mode_ == kNeighbourMode ? MapProvince(province) : nullptr;
    if (centre == nullptr) {
        return;
    }
    for (const AdjacencyRecord& record : centre->GetNeighbours()) {
        AddDotWord(record.neighbour, kRedDot);
    }
}

void CShowDots::PostCancelEvent()
{
    // The event is addressed to the owner, so without one there is nobody to send it to. It falls
    // due ten days after the current game date.
    if (owner_ == nullptr) {
        return;
    }
    auto* cancel = new CTQGenericEvent;
    cancel->SetType(CTQEVT_CANCEL_SHOWDOT);
    cancel->SetReceiver(owner_->GetId());
    CDate due = GetCurrentDate();
    due.AddDays(kCancelDelayDays);
    QueueEventAtDate(cancel, due);
}

// The pointer stays owned by this object; an unknown number gives null, on which both drawing
// methods return without painting.
CSprite* CShowDots::SpriteOf(std::uint32_t sprite) const
{
    switch (sprite) {
    case kRedDot:
        return redDot_.get();
    case kPinkDot:
        return pinkDot_.get();
    default:
        return nullptr;
    }
}

// Takes map coordinates and a sprite number directly, without going through dots_. One sprite
// serves all dots of its colour, moved to each spot before it is drawn.
void CShowDots::DrawDotAt(std::int32_t mapX, std::int32_t mapY, std::int32_t sprite)
{
    CSprite* picture = SpriteOf(static_cast<std::uint32_t>(sprite));
    if (picture == nullptr) {
        return;
    }
    const CPoint at = CGameMap::MapToMiniMap(mapX, mapY);
    picture->SetPosition(at.x, at.y);
    picture->Draw(0);
}

void CShowDots::DrawOnProvince(std::int32_t province, CSprite* sprite)
{
    // The id may come from a packed word and be as high as 65535, so it is checked before its
    // centre is looked up.
    if (sprite == nullptr || MapProvince(province) == nullptr) {
        return;
    }
    const CProvince::Point centre = GetProvinceCenter(province);
    const CPoint at = CGameMap::MapToMiniMap(centre.x, centre.y);
    sprite->SetPosition(at.x, at.y);
    sprite->Draw(0);
}

int CShowDots::Draw(std::int32_t)
{
    // War dots are worked out from the current state at each drawing, and the stored list is
    // ignored in this mode.
    if (mode_ == kWarMode) {
        DrawWarDots();
        return 0;
    }
    for (const std::int32_t dot : *dots_) {
        if (dot == 0) {
            continue;
        }
        // Unsigned, so that the shift brings zeros into the top bits and not copies of the sign.
        const auto word = static_cast<std::uint32_t>(dot);
        DrawOnProvince(static_cast<std::int32_t>(word & kProvinceMask), SpriteOf(word >> kSpriteShift));
    }
    return 0;
}

void CShowDots::DrawWarDots()
{
    if (owner_ == nullptr || !owner_->IsAtWar()) {
        return;
    }
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = MapProvince(id);
        if (province == nullptr) {
            continue;
        }
        const CTQCountry* holder = province->GetOwner();
        const CTQCountry* controller = province->GetController();
        // The owner must hold or control the province but not both, meaning it is occupied by or
        // from another country. The battle test walks all combats and armies, so it comes last,
        // after the cheap comparisons.
        if ((holder == owner_ || controller == owner_) && holder != controller && LocalPlayerFightsIn(*province)) {
            DrawOnProvince(id, redDot_.get());
        }
    }
}
