/** @file CProvinceDrawing.cpp What a province shows on the map, where its map points lie, and its income text. */
#include "world/CProvince.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/DebugLog.h"
#include "data/FormatText.h"
#include "drawing/CSpriteHandle.h"
#include "military/CTQUnitList.h"
#include "military/UnitDisplay.h"
#include "realm/CModifier.h"
#include "world/CTQPort.h"
#include "world/MapModeRecord.h"
#include "world/RulerArms.h"

#include <string>

namespace {

/// The improvements of the fortifications, the lowest first: each is a castle level.
constexpr int kFirstFortification = 39;
// Both bounds are inclusive: 39 to 43 give castle levels 0 to 4, and each level is an index into
// the castle sprites.
constexpr int kLastFortification = 43;

/// The coat of arms of the capital's ruler is drawn at half its size.
constexpr std::int32_t kHalfSize = 1;

// The format rounds to whole numbers, so 12.6 gold is shown as 13.
void AppendScoreLines(std::string& text, const CSimpleScore& score, const char* gold, const char* prestige,
                      const char* piety)
{
    text += FormatText("%s: %.0f\n", LookupText(gold), static_cast<double>(score.GetGold()));
    text += FormatText("%s: %.0f\n", LookupText(prestige), static_cast<double>(score.GetPrestige()));
    text += FormatText("%s: %.0f\n", LookupText(piety), static_cast<double>(score.GetPiety()));
}

} // namespace

// Shows the moving side of the province, its units and siege, and only while the province is
// visible; DrawOnMap also draws provinces that are not.
int CProvince::Draw(CSpriteHandle& surface)
{
    if (drawn_ != 1 || visible_ == 0 || !IsMapLayerOn(kVisibilityLayer)) {
        return 0;
    }
    if (port_ != nullptr) {
        // The harbour's figure stands for its ships: only their bars show.
        port_->Draw();
        DrawUnits(port_->GetShips(), surface, true);
    }
    DrawUnits(*units_, surface, false);
    // Both ends are excluded: 0 is no siege and 1 a finished occupation, so the siege sprite shows
    // only for values between them, such as 0.01 or 0.5.
    if (occupied_ > 0.0F && occupied_ < 1.0F && siege_ != nullptr) {
        DrawSprite(*siege_, centrePoint_, surface);
    }
    return 0;
}

// The order of the calls is the stacking order, later sprites covering earlier ones. An unseen
// province is still drawn, in hidden colours, but without its construction bars.
int CProvince::DrawOnMap(CSpriteHandle& surface)
{
    if (drawn_ != 1) {
        return 0;
    }
    if (port_ != nullptr && harbour_ != nullptr) {
        harbour_->SetFrame(port_->GetShips().IsEmpty() ? 0 : 1);
        DrawSprite(*harbour_, harbourPoint_, surface);
    }
    if (IsMapLayerOn(kFortificationLayer)) {
        const std::int32_t level = GetCastleLevel();
        if (level >= 0 && castles_[static_cast<std::size_t>(level)] != nullptr) {
            DrawSprite(*castles_[static_cast<std::size_t>(level)], castlePoint_, surface);
        }
    }
    DrawCapitalArms(surface);
    if (visible_ != 0) {
        constructions_.Draw();
    }
    if (IsConstructing() && hammer_ != nullptr) {
        DrawSprite(*hammer_, worksPoint_, surface);
    }
    // The occupier's arms use the same point as the hammer and are drawn after it, so they lie on
    // top when both show.
    if (controller_ != nullptr && controller_ != GetOwner()) {
        if (CSpriteHandle* occupier = controller_->GetCoatOfArms()) {
            DrawSprite(*occupier, worksPoint_, surface);
        }
    }
    return 0;
}

// Colours and position are set before every draw because the sprite keeps them, and the province's
// visibility may have changed since the last one.
void CProvince::DrawSprite(CSpriteHandle& sprite, Point point, CSpriteHandle& surface) const
{
    sprite.SetHiddenColours(visible_ == 0);
    sprite.SetPosition(point.x, point.y);
    sprite.DrawInto(surface);
}

// The arms are painted into a sprite of the province's own and repainted only when the ruler or
// the owner changes. When they are not to be shown, the remembered pair is reset, so a later
// showing does not rely on the old picture.
void CProvince::DrawCapitalArms(CSpriteHandle& surface)
{
    CTQCountry* owner = GetOwner();
    if (owner == nullptr || !IsCapital() || !IsMapLayerOn(kArmsLayer) || arms_ == nullptr) {
        armsRuler_ = nullptr;
        armsOwnerId_ = 0;
        return;
    }
    CCharacter* ruler = owner->GetRuler();
    const auto ownerId = static_cast<std::uint32_t>(owner->GetId().number);
    if (ruler != armsRuler_ || ownerId != armsOwnerId_) {
        // Cleared first, so that without a ruler or a coat the previous arms do not stay visible.
        arms_->Clear();
        if (const auto coat = ruler != nullptr ? MakeRulerArms(*ruler) : nullptr) {
            coat->SetZoom(kHalfSize);
            coat->SetPosition(0, 0);
            coat->DrawInto(*arms_);
        }
        // Remembered even when no coat could be made, which keeps the attempt from being repeated
        // on every draw.
        armsRuler_ = ruler;
        armsOwnerId_ = ownerId;
    }
    DrawSprite(*arms_, castlePoint_, surface);
}

// Searches from the highest down, so a province with improvements 39 and 41 has level 2. Without
// any fortification the result is -1, which callers must test before using it as an index.
std::int32_t CProvince::GetCastleLevel() const
{
    for (int improvement = kLastFortification; improvement >= kFirstFortification; --improvement) {
        if (HasImprovement(improvement)) {
            return improvement - kFirstFortification;
        }
    }
    return -1;
}

void CProvince::CheckPositions(const std::function<std::int32_t(Point)>& provinceAt) const
{
    if (IsWater()) {
        return;
    }
    for (const Point point : {centrePoint_, castlePoint_}) {
        if (const std::int32_t found = provinceAt(point); found != provinceId_) {
            DebugMessage("armypos for (%d) is in wrong province.. it should not be in %d \n", provinceId_, found);
        }
    }
    // A sea zone of 0 means there is no harbour to check. The harbour point has to lie in the sea
    // zone, not in the province itself.
    if (seaZone_ != 0) {
        if (const std::int32_t found = provinceAt(harbourPoint_); found != seaZone_) {
            DebugMessage("Port for (%d) is in wrong seazone... it should be in %d not %d \n", provinceId_, seaZone_,
                         found);
        }
    }
    if (const std::int32_t found = provinceAt(worksPoint_); found != provinceId_) {
        DebugMessage("manufacturypos for (%d) is in wrong province.. it should not be in %d \n", provinceId_, found);
    }
}

const char* CProvince::GetIncomeText() const
{
    // One buffer serves all provinces: the returned pointer holds this text only until the next
    // call, so a caller that keeps it must copy it.
    static std::string text;

    text.clear();
    AppendScoreLines(text, GetProvinceStandsScore(modifier_, *this).GetTotal(), "IW_PROV_MONTHLY_GOLD",
                     "IW_PROV_MONTHLY_PRESTIGE", "IW_PROV_MONTHLY_PIETY");
    AppendScoreLines(text, modifier_.GetPillageScore(*this).GetTotal(), "IW_PROV_PLUNDER_GOLD",
                     "IW_PROV_PLUNDER_PRESTIGE", "IW_PROV_PLUNDER_PIETY");
    text += "\n";
    return text.c_str();
}
