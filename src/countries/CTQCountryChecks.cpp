/** @file CTQCountryChecks.cpp Whether a country's ruler may take a character or diplomatic action now. */
#include "countries/CTQCountry.h"

#include "core/CSimpleScore.h"
#include "core/CountrySlots.h"
#include "countries/CPapacy.h"
#include "countries/CRequest.h"
#include "countries/TitleShare.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <optional>

namespace {

/// The piety the Christian side needs to make peace with another faith.
constexpr float kPeacePiety = 25.0F;
// The price in GetPledgeAllegianceCost, which CanPledgeAllegiance holds against the ruler's means.
constexpr float kPledgePrestige = 25.0F;
/// A province's current levy must exceed this for a liege to call it up.
constexpr std::int32_t kHostLevy = 10;
// The criminal improvements no ruler builds himself.
constexpr int kThievesGuild = 36;
// Serves with kThievesGuild as the ends of a closed range in CanBuildImprovement, so type 37 is
// barred too.
constexpr int kHighwayRobberBand = 38;

/// A title that stands for no realm: the placeholder and "NONE".
bool IsRealTitle(const CTitle& title)
{
    return title.GetIndex() != 0 && title.GetIndex() != static_cast<std::uint32_t>(kNoneSlot);
}

std::int32_t RankOf(const CTQCountry& country)
{
    // A country without a tier ranks 0, which spares CanVassalize and CanPledgeAllegiance a null
    // check.
    return country.GetTier() != nullptr ? country.GetTier()->GetRank() : 0;
}

/// The title of the index is a real one that nobody holds.
bool IsUnheldRealTitle(std::int32_t index)
{
    const CTitle* title = LookupTitle(index);
    return title != nullptr && IsRealTitle(*title) && title->GetHolder() == nullptr;
}

/// One of the provinces of the ruler's demesne is controlled by the country, has no
/// division of its own and, when a levy is asked for, more current levy than that.
bool HasFreeDemesneProvince(const CTQCountry& country, CCharacter& ruler, std::optional<std::int32_t> levy)
{
    for (const std::int32_t id : ruler.GetDemesne()) {
        CProvince* province = FindProvince(id);
        if (province == nullptr || province->GetController() != &country || province->GetDivision() != nullptr) {
            continue;
        }
        // An empty levy skips the size test. With kHostLevy the province needs at least 11, since
        // exactly 10 does not exceed it.
        if (!levy || province->GetCurrentRegimentSize().GetTotal() > *levy) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CTQCountry::CanDeclareWarOn(CTQCountry& other)
{
    if (IsAtWarWith(other.GetId().number)) {
        return false;
    }
    // These two grounds stand before the ruler checks, so they hold even when either country has
    // no ruler.
    if (HasClaimOn(other.GetId().number) || IsMongol()) {
        return true;
    }
    CCharacter* const theirs = other.ruler_;
    if (ruler_ == nullptr || theirs == nullptr) {
        return false;
    }
    if (ruler_->IsAtWarWithVassal(theirs) || HasAllyAtWarWith(*theirs)) {
        return true;
    }
    // The last ground left is a difference of faith; two rulers of the same faith need one of the
    // grounds above.
    return ruler_->IsOfOtherFaith(*theirs);
}

bool CTQCountry::HasAllyAtWarWith(const CCharacter& enemy) const
{
    if (ruler_ == nullptr) {
        return false;
    }
    for (CCharacter* ally : ruler_->GetAllies()) {
        for (const CWar* war : ally->GetWars()) {
            // The ally may stand on either side of the war, as the opponent is asked for from his
            // point of view.
            if (war->GetOpponent(ally) == &enemy) {
                return true;
            }
        }
    }
    return false;
}

bool CTQCountry::IsValidAlliancePartner(CTQCountry& other)
{
    // A vassal under another top liege falls through to the loyalty test below: he may be courted
    // just when his loyalty is under half.
    if (other.GetTopLiege() == GetTopLiege() || other.IsIndependent()) {
        return true;
    }
    return other.ruler_ != nullptr && other.ruler_->IsLoyaltyBelowHalf();
}

bool CTQCountry::CanOfferAlliance(CTQCountry& other)
{
    const std::int32_t slot = other.GetId().number;
    if (ruler_ == nullptr || !IsValidAlliancePartner(other) || IsAtWarWith(slot)) {
        return false;
    }
    const std::int32_t limit = ruler_->GetAllianceLimit();
    // The limit counts the alliances already made, so a ruler with two allies and a limit of two
    // is refused.
    if (static_cast<std::int32_t>(ruler_->GetAllies().GetCount()) >= limit || IsAlliedWith(slot)) {
        return false;
    }
    const bool independent = IsIndependent();
    if (!independent && !ruler_->IsLoyaltyBelowHalf()) {
        return false;
    }
    // The liege is used without a null check, so this relies on a country that is not independent
    // having one. The ruler may not ally with the very liege he is bound to.
    if (!independent && ruler_->GetLiege()->GetCountry() == &other) {
        return false;
    }
    // Bars the opposite direction as well: a vassal of this country cannot become its ally.
    return !GetVassals().Contains(slot);
}

bool CTQCountry::CanSueForPeace(CTQCountry& other)
{
    const std::int32_t slot = other.GetId().number;
    if (ruler_ == nullptr || !IsAtWarWith(slot)) {
        return false;
    }
    const CWar* war = FindWarWith(slot);
    // A missing war and a missing opponent both end as null here and are refused together below.
    const CCharacter* opponent = war != nullptr ? war->GetOpponent(ruler_) : nullptr;
    if (opponent == nullptr) {
        return false;
    }
    if (!ruler_->IsOfOtherFaith(*opponent)) {
        return true;
    }
    // Only the Christian side must answer to the church for a peace with other faiths.
    if (!IsChristian(ruler_->GetReligion())) {
        // This ruler is not Christian, so the piety asked for is the opponent's. A Christian
        // opponent with 24 piety blocks the peace and one with 25 allows it; between two
        // non-Christian faiths piety plays no part.
        return !IsChristian(opponent->GetReligion()) || opponent->GetScore().GetPiety() >= kPeacePiety;
    }
    // Here the ruler himself is Christian and needs the 25 piety, whatever the opponent has.
    return ruler_->GetScore().GetPiety() >= kPeacePiety;
}

bool CTQCountry::CanVassalize(CTQCountry& other)
{
    if (government_ == kKnightOrder || other.government_ == kKnightOrder || HasRequestWith(&other)) {
        return false;
    }
    // The rank must be strictly higher, so equals cannot vassalize each other. The loyalty that
    // counts is that of the ruler to be won over.
    return RankOf(*this) > RankOf(other) && other.ruler_ != nullptr && other.ruler_->IsLoyaltyBelowHalf();
}

bool CTQCountry::CanPledgeAllegiance(CTQCountry& other)
{
    if (government_ == kKnightOrder || other.government_ == kKnightOrder || HasRequestWith(&other)) {
        return false;
    }
    // Mirrors CanVassalize from below: the pledging country must rank strictly lower, and equal
    // ranks are refused.
    if (IsAtWarWith(other.GetId().number) || RankOf(*this) >= RankOf(other)) {
        return false;
    }
    return ruler_ != nullptr && ruler_->IsLowLoyalty() && ruler_->CanAfford(GetPledgeAllegianceCost());
}

bool CTQCountry::CanClaimTitle(CCharacter& claimant, const CTitle& title)
{
    if (title.GetHolder() != nullptr || government_ != kFeudal || !IsChristian(claimant.GetReligion())) {
        return false;
    }
    if (!IsRealTitle(title) || title.IsChurchRealm()) {
        return false;
    }
    const TitleShare share(title, claimant);
    const bool claimed = ruler_ != nullptr && ruler_->HasClaimOn(title);
    // A claim held by this country's ruler lowers the bar to one ruled share; without it the
    // claimant needs a majority. The share and the price below are measured on the claimant, who
    // is passed in separately from that ruler.
    if (claimed ? share.Ruled() < 1 : !share.IsMajority()) {
        return false;
    }
    return claimant.CanAfford(CSimpleScore(title.GetValue(), 0.0F, 0.0F));
}

bool CTQCountry::HasUnheldTitleNearby(const CCharacter& character)
{
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = FindProvince(id);
        // Looks at the duchy and the kingdom above a province the character rules, not at the
        // county itself. The first unheld title settles the answer.
        if (province != nullptr && province->IsRuledBy(&character)
            && (IsUnheldRealTitle(province->GetDuchyId()) || IsUnheldRealTitle(province->GetKingdomId()))) {
            return true;
        }
    }
    return false;
}

bool CTQCountry::CanUsurpTitle(const CCharacter& claimant, const CTitle& title)
{
    if (title.IsCounty() || government_ != kFeudal || !IsChristian(claimant.GetReligion())) {
        return false;
    }
    const TitleShare share(title, claimant);
    // The test of the total refuses a title with nothing to share out, whatever IsMajority makes
    // of zero. Price and present holder are not looked at here, unlike in CanClaimTitle.
    return share.Total() > 0 && share.IsMajority();
}

bool CTQCountry::CanGrabTitle(const CTitle& title)
{
    if (title.IsChurchRealm() || government_ != kFeudal || ruler_ == nullptr || !IsChristian(ruler_->GetReligion())) {
        return false;
    }
    const CCharacter* holder = title.GetHolder();
    // A title without a holder passes the faith test. A ruler who already has a claim on the title
    // is turned away.
    if ((holder != nullptr && ruler_->IsOfOtherFaith(*holder)) || ruler_->HasClaimOn(title)) {
        return false;
    }
    // The same claim value is what GetGrabTitleScore takes off, so a ruler who passes has the
    // prestige to pay it.
    return ruler_->GetScore().GetPrestige() >= title.GetClaimValue(*this);
}

bool CTQCountry::CanGrantTitle(const CTitle& title, CCharacter& recipient)
{
    if (!recipient.IsAlive() || government_ != kFeudal || ruler_ == nullptr) {
        return false;
    }
    // A ruler who gave away his last county would rule no land.
    if (GetDemesne().GetCount() == 1 && title.IsCounty()) {
        return false;
    }
    const auto index = static_cast<std::int32_t>(title.GetIndex());
    // The title whose index is the country's own id cannot be given away.
    if (IsId(index)) {
        return false;
    }
    if (title.IsCounty()) {
        // For a county the title index doubles as the province id. A county that is partly
        // occupied or under foreign control cannot be handed over.
        const CProvince* province = FindProvince(index);
        if (province == nullptr || province->GetOccupied() > 0.0F || province->GetController() != this) {
            return false;
        }
    } else if (recipient.GetTitles().IsEmpty()) {
        // A higher title goes only to someone who already holds one, so a landless courtier must
        // first be given a county.
        return false;
    }
    // The recipient belongs to this country or is a ruler; courtiers of other countries are
    // refused.
    return recipient.GetCountry() == this || recipient.IsRuler();
}

bool CTQCountry::CanRevokeTitle(const CTitle& title)
{
    CCharacter* holder = title.GetHolder();
    if (holder == nullptr) {
        return false;
    }
    CTQCountry* court = holder->GetCountry();
    if (HasRequestWith(court)) {
        return false;
    }
    // Comes before the demesne test, so a holder's sole title passes here even when it is a
    // county.
    if (holder->GetTitles().GetCount() < 2) {
        return true;
    }
    // Revoking a holder's last demesne county would leave his realm without land.
    if (court == nullptr || court->GetDemesne().GetCount() != 1) {
        return true;
    }
    // Reached when the holder has two or more titles and his country one demesne province: higher
    // titles may be revoked, counties may not.
    return !title.IsCounty();
}

bool CTQCountry::CanExcommunicate(CCharacter& target)
{
    CPapacy* papacy = GetPapacy();
    const CCharacter* pope = papacy != nullptr ? papacy->GetPope() : nullptr;
    if (pope == nullptr || target.GetReligion() != kReligionCatholic) {
        return false;
    }
    if (target.HasTrait(CCharacter::kTraitExcommunicated) || &target == pope || !target.IsRuler()) {
        return false;
    }
    // The pope's prestige bears the cost, not that of this country's ruler.
    return target.GetExcommunicationCost() <= pope->GetScore().GetPrestige();
}

bool CTQCountry::CanAssassinate(CCharacter& target) const
{
    // Rules out the dead and the ruler himself, and a country without a ruler has nobody to pay.
    if (!target.IsAlive() || &target == ruler_ || ruler_ == nullptr) {
        return false;
    }
    return ruler_->CanAfford(target.GetAssassinationCost(false));
}

bool CTQCountry::HasBishopCandidate()
{
    for (const CCharacter* courtier : GetCourtiers()) {
        if (courtier->CanBeBishop()) {
            return true;
        }
    }
    return false;
}

bool CTQCountry::CanMobilizeProvince(std::int32_t provinceId)
{
    CProvince* province = FindProvince(provinceId);
    if (province == nullptr) {
        return false;
    }
    CTQCountry* owner = province->GetOwner();
    if (owner == nullptr || province->GetController() != owner) {
        return false;
    }
    // The current levy must exceed a tenth of the maximum: with a maximum of 500, 50 is refused
    // and 51 passes.
    const float maximum = static_cast<float>(province->GetMaximumRegimentSize().GetTotal()) / 10.0F;
    const auto current = static_cast<float>(province->GetCurrentRegimentSize().GetTotal());
    const bool free = province->GetDivision() == nullptr;
    if (owner == this && free && maximum < current) {
        return true;
    }
    // A liege calls up a vassal's levy only while the vassal stands firmly by him.
    const CCharacter* ownerRuler = owner->GetRuler();
    // An own province that failed above fails here too, because the division and levy tests are
    // the same.
    return province->IsRuledBy(ruler_) && free && ownerRuler != nullptr && ownerRuler->IsHighLoyalty()
        && maximum < current;
}

bool CTQCountry::CanMobilizeHost(CTQCountry& other)
{
    if (&other == this) {
        // For the country's own host a free province is enough, with no least levy, unlike for a
        // vassal's host below.
        return ruler_ != nullptr && HasFreeDemesneProvince(*this, *ruler_, std::nullopt);
    }
    if (HasRequestWith(&other) || other.IsIndependent() || other.ruler_ == nullptr) {
        return false;
    }
    // The liege must be the direct one, and one of the vassal's provinces must have a levy above
    // kHostLevy.
    return ruler_ != nullptr && other.ruler_->GetLiege() == ruler_
        && HasFreeDemesneProvince(other, *other.ruler_, kHostLevy);
}

bool CTQCountry::CanGrandMobilization()
{
    if (CanMobilizeHost(*this)) {
        return true;
    }
    // Reached when the own host cannot be raised; one vassal whose host can be is then enough. The
    // list holds country slots, which may lead to no country.
    for (const std::int32_t slot : GetVassals()) {
        CTQCountry* vassal = GetCountryAt(slot);
        if (vassal != nullptr && CanMobilizeHost(*vassal)) {
            return true;
        }
    }
    return false;
}

bool CTQCountry::CanAddProvinceEffect(const CProvince& province, const CProvinceEffectType& effect) const
{
    // Control is what counts, not ownership, and an effect already present is not added twice.
    return !province.HasEffect(effect) && province.GetController() == this;
}

bool CTQCountry::CanBuildImprovement(CProvince& province, int type)
{
    if (type >= kThievesGuild && type <= kHighwayRobberBand) {
        return false;
    }
    if (province.GetOwner() != this || province.GetController() != this || !province.CanBuildImprovement(type)) {
        return false;
    }
    const CProvinceImprovementType* improvement = GetProvinceImprovementType(type);
    // The price comes from the province's own modifier, so it has to be asked for the province as
    // well as the type.
    if (improvement == nullptr || ruler_ == nullptr
        || !ruler_->CanAfford(province.GetModifier().GetImprovementCost(*improvement))) {
        return false;
    }
    // A second start would replace the construction under way and charge for it again.
    return !province.HasCombat() && !province.IsConstructing();
}

bool CTQCountry::HoldsProvinceInPeace(const CProvince& province) const
{
    return province.GetOwner() == this && province.GetController() == this && !province.HasCombat();
}

bool CTQCountry::CanMergeUnits(const CList<CTQUnit*>& units) const
{
    // Besides refusing a merge of one, this guarantees that the list has a head to read below.
    if (units.GetCount() < 2) {
        return false;
    }
    const std::int32_t place = static_cast<std::int32_t>(units.GetHead()->data->GetProvinceId());
    // The head is walked again with the others, as its combat, owner and movement have not been
    // tested yet.
    for (const CTQUnit* unit : units) {
        if (unit->GetCombat() != nullptr || static_cast<std::int32_t>(unit->GetProvinceId()) != place) {
            return false;
        }
        if (unit->GetOwnerCountry() != this || unit->IsMoving()) {
            return false;
        }
    }
    return true;
}

bool CTQCountry::CanShiftPeasantNoblesPrivileges(const CProvince& province, float delta)
{
    const CStandsTuple& privileges = province.GetPrivileges();
    // A positive delta favours the nobles, a negative one or zero the peasants, and the favoured
    // side must still be below 1.0. With nobles at 1.0 and peasants at 0.4, +0.1 is refused and
    // -0.1 passes.
    return (delta > 0.0F ? privileges.GetNobles() : privileges.GetPeasants()) < 1.0F;
}

bool CTQCountry::CanShiftBurgherClergyPrivileges(const CProvince& province, float delta)
{
    const CStandsTuple& privileges = province.GetPrivileges();
    // Works like the peasant and noble shift, with a positive delta favouring the clergy and the
    // others the burghers.
    return (delta > 0.0F ? privileges.GetClergy() : privileges.GetBurghers()) < 1.0F;
}

CSimpleScore CTQCountry::GetPledgeAllegianceCost()
{
    // A positive amount, since it is a price to be held against CanAfford; GetGrabTitleScore
    // returns a negative change instead.
    return CSimpleScore(0.0F, kPledgePrestige, 0.0F);
}

CSimpleScore CTQCountry::GetGrabTitleScore(const CTitle& title) const
{
    return CSimpleScore(0.0F, -title.GetClaimValue(*this), 0.0F);
}

CRequest* CTQCountry::FindRequestWith(const CTQCountry* other)
{
    if (other == nullptr) {
        return nullptr;
    }
    // Goes by the country a request is addressed to and returns the first match in list order, or
    // null. The list keeps the request; the caller gets a plain pointer to it.
    for (CRequest* request : requests_) {
        if (request->GetToCountry() == other) {
            return request;
        }
    }
    return nullptr;
}

bool CTQCountry::IsFocusAdvance(const CAdvanceTypeGroup* group) const
{
    if (group == nullptr) {
        return false;
    }
    const std::int32_t id = group->GetId();
    // One match among the three focuses is enough, whichever field the group belongs to.
    return id == warfareFocus_ || id == productionFocus_ || id == cultureFocus_;
}

bool CTQCountry::IsEmperorCountry(const CTQCountry& country)
{
    return country.IsId(kEmpireSlot);
}
