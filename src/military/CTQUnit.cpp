/** @file CTQUnit.cpp The army's making and deletion, its troops, commander, name and owner. */
#include "military/CTQUnit.h"

#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/DebugLog.h"
#include "data/FormatText.h"
#include "drawing/CSpriteHandle.h"
#include "military/CDivision.h"
#include "military/UnitNotices.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Builds and tears down an army with its map display, and derives its strength, commander, name
// and hostility from its divisions and owner. Totals and the commander are worked out anew by
// walking the divisions at each call, so a change to the list needs no update elsewhere. The name
// is the exception: it is kept, and checked against what it was made from whenever it is asked
// for. This counter goes up in the constructor and down in the destructor.
std::uint32_t g_units = 0;

/// The sum of a value of each division, in list order.
template <typename ValueOf>
float SumOverDivisions(const CTQUnit& unit, ValueOf valueOf)
{
    float total = 0.0F;
    for (const CDivision* division : unit) {
        total += valueOf(*division);
    }
    return total;
}

} // namespace

CTQUnit::CTQUnit(CTQCountry* owner)
    : armyFigure_(MakeSprite("gfx\\army.bmp")),
      statusBar_(MakeArmyBar(*this)),
      flagPole_(MakeSprite("gfx\\map\\flagpole.bmp")),
      arrow_(MakeUnitArrow(*this)),
      owner_(owner)
{
    if (flagPole_ != nullptr) {
        flagPole_->SetPaletteName("flagpole_palette.bmp");
        flagPole_->SetFrameCount(kFlagFrames);
    }
    // Every army waves its owner's flag from the start, one raised in play as one read
    // from a file: a bare picture of the strip would draw all its frames side by side.
    ShowNormalFlag();
    ++g_units;
    if (UnitFigure* figure = GetFigure()) {
        // An army without an owner takes culture 0 for its figure.
        figure->SetKey(owner != nullptr ? owner->GetCultureId() : 0, 0, UnitFigure::kIdle, UnitFigure::kNoDirection, 1);
    }
}

// Delegates to the other constructor, so the army is counted once.
CTQUnit::CTQUnit(CTQID id, CTQCountry* owner) : CTQUnit(owner)
{
    SetId(id);
}

// The order matters: the display parts go first, then the country forgets a taken-out army, then
// the divisions are cut loose, the province is left, and only then are the divisions deleted.
CTQUnit::~CTQUnit()
{
    NotifyUnitReleased(*this);
    aiAgent_ = nullptr;
    agents_.RemoveAll();
    armyFigure_.reset();
    --g_units;
    // The arrow may stand in the display's list: it leaves it before it goes.
    if (arrow_ != nullptr) {
        arrow_->Hide();
        arrow_->ClearPath();
        arrow_.reset();
    }
    // A taken-out army is its country's until its queued deletion runs.
    if (deleted_ != 0 && owner_ != nullptr) {
        owner_->ForgetDisbandedUnit(*this);
    }
    for (CDivision* division : *this) {
        if (division != nullptr) {
            // Every division loses its link to the army before any is deleted, so none points back
            // at an army that is going away.
            division->SetUnit(nullptr);
        }
    }
    // The province is left while the divisions are still alive and in the list.
    SetProvince(0);
    for (CDivision* division : *this) {
        delete division;
    }
    // The entries point at deleted divisions by now, so the list is emptied at once.
    RemoveAll();
    DebugMessage("Unit #%d is deleted\n", GetId().number);
}

std::uint32_t CTQUnit::CountUnits()
{
    return g_units;
}

// With a commander the name is made from his and overwrites what SetName stored; without one the
// stored name stands. The pointer refers to name_, so it holds only until the name changes.
const char* CTQUnit::GetName() const
{
    const CCharacter* commander = GetBestCommander();
    if (commander == nullptr) {
        return name_.c_str();
    }
    const char* text = LookupText("ARMYNAME");
    const char* commanderName = commander->GetName();
    // The text is formatted again only if the pattern or the commander's name differs from those
    // last used.
    if (!nameKept_ || nameText_ != text || nameCommander_ != commanderName) {
        name_ = FormatText(text, commanderName);
        nameText_ = text;
        nameCommander_ = commanderName;
        nameKept_ = true;
    }
#ifndef NDEBUG
    // The kept name must be the one that would be made now.
    if (name_ != FormatText(text, commanderName)) {
        std::fprintf(stderr, "army name: the kept \"%s\" is not the one made of \"%s\" and \"%s\"\n", name_.c_str(), text,
                     commanderName);
        std::abort();
    }
#endif
    return name_.c_str();
}

void CTQUnit::SetName(const char* name)
{
    name_ = name != nullptr ? name : "";
    // Without this, GetName could find its inputs unchanged and return the name set here in place
    // of the commander's.
    nameKept_ = false;
}

CProvince* CTQUnit::GetProvince() const
{
    const std::uint32_t id = GetProvinceId();
    // The id is unsigned, so this one comparison keeps the lookup within the table; an id beyond
    // it gives null.
    return id < static_cast<std::uint32_t>(kProvinceSlotCount) ? ::GetProvince(static_cast<std::int32_t>(id)) : nullptr;
}

std::uint32_t CTQUnit::GetDestinationId() const
{
    const auto* tail = path_.GetTail();
    // The last step of the path is the destination; an army without a path is already there.
    return tail != nullptr ? static_cast<std::uint32_t>(tail->data) : GetProvinceId();
}

std::uint32_t CTQUnit::GetNextStepId() const
{
    const auto* head = path_.GetHead();
    // 0 means there is no next step.
    return head != nullptr ? static_cast<std::uint32_t>(head->data) : 0;
}

bool CTQUnit::HasDeparted() const
{
    // The departure day itself counts as departed, but a date without a path does not.
    return !path_.IsEmpty() && GetCurrentDate() >= departure_;
}

float CTQUnit::GetTotalTroops() const
{
    return SumOverDivisions(*this, [](const CDivision& division) { return static_cast<float>(division.GetTotalTroops()); });
}

float CTQUnit::GetStrength() const
{
    return SumOverDivisions(*this, [](const CDivision& division) { return division.GetStrength(); });
}

CMilitaryComposition CTQUnit::GetComposition() const
{
    CMilitaryComposition total;
    for (const CDivision* division : *this) {
        total.Add(division->GetComposition());
    }
    return total;
}

float CTQUnit::GetWeightedSize() const
{
    return SumOverDivisions(*this, [](const CDivision& division) { return division.GetWeightedSize(); });
}

bool CTQUnit::IsAlive() const
{
    // An army with no divisions left still counts as alive while it retreats or belongs to a
    // combat.
    return IsRetreating() || combat_ != nullptr || GetCount() > 0;
}

CCharacter* CTQUnit::GetBestCommander() const
{
    CCharacter* best = nullptr;
    // Starting below 0 lets a leader without titles, whose weight is 0, be chosen.
    std::int32_t bestWeight = -1;
    for (const CDivision* division : *this) {
        CCharacter* leader = division->GetOwner();
        if (leader == nullptr) {
            continue;
        }
        // Only a greater weight replaces the best, so a tie goes to the earlier division: with
        // weights 0, 3 and 3 the second leader commands.
        if (const std::int32_t weight = GetCommanderWeight(*leader); weight > bestWeight) {
            bestWeight = weight;
            best = leader;
        }
    }
    // If no division has a leader, the default character stands in.
    return best != nullptr ? best : CCharacter::GetDefaultCharacter();
}

// The ranks of all titles add up, so titles of rank 2 and 1 weigh 3 and beat a single title of
// rank 2.
std::int32_t CTQUnit::GetCommanderWeight(CCharacter& character)
{
    std::int32_t weight = 0;
    for (const CTitle* title : character.GetTitles()) {
        weight += title->GetTierRank();
    }
    return weight;
}

CTQID CTQUnit::GetOwner() const
{
    return owner_ != nullptr ? owner_->GetId() : CTQID{};
}

CTQCountry* CTQUnit::SetOwner(CTQCountry* owner)
{
    // The figure is updated under the old owner and again under the new one; the flag comes after
    // the change so that it is the new owner's.
    UpdateFigure();
    owner_ = owner;
    UpdateFigure();
    ShowNormalFlag();
    for (CDivision* division : *this) {
        division->SetCountry(owner);
    }
    return owner_;
}

bool CTQUnit::AreHostile(const CTQUnit& other) const
{
    if (owner_ == nullptr || other.owner_ == nullptr) {
        return false;
    }
    // War recorded by either country is enough. An army without an owner is hostile to nobody.
    return owner_->IsAtWarWith(other.owner_->GetId().number) || other.owner_->IsAtWarWith(owner_->GetId().number);
}

// Both armies must be fit to fight, so the answer is the same whichever of them is asked.
bool CTQUnit::CanFight(const CTQUnit& other) const
{
    for (const CTQUnit* unit : {this, &other}) {
        if (unit->IsExiled() || unit->IsBeingDeleted() || unit->IsRetreating() || unit->GetCount() == 0) {
            return false;
        }
    }
    // Two armies without an owner also stop here, since their owners are both null.
    if (&other == this || other.owner_ == owner_) {
        return false;
    }
    return AreHostile(other);
}
