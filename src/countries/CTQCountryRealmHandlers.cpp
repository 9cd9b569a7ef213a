/** @file CTQCountryRealmHandlers.cpp The country's handlers of its realm: settings, provinces, cores, plots, new countries and characters, and the tick loop's upkeep. */
#include "countries/CTQCountry.h"

#include "core/CCompositeScore.h"
#include "core/CDate.h"
#include "core/CTQObj.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CRelation.h"
#include "countries/CreateRealm.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "events/CharacterEvents.h"
#include "events/ConstructionEvents.h"
#include "events/CountryEvents.h"
#include "events/EconomyEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "military/CTQConstructionList.h"
#include "realm/AdvanceTable.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "realm/CStandsTuple.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceDistance.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The trait an exposed murderer of his own kin earns.
constexpr int kKinslayerTrait = 26;
// The plot messages: the local player's own plot, a plot against his realm, any other.
constexpr std::int32_t kOwnPlotMessage = 85;
constexpr std::int32_t kPlotOnRealmMessage = 86;
constexpr std::int32_t kOtherPlotMessage = 87;
/// A new country appears.
constexpr std::int32_t kNewNationMessage = 7;
/// The law that church, republican and knight-order realms keep in force.
constexpr int kNonFeudalLaw = 6;
/// The province effect of a pillaged province, whose plunder its taker gains.
constexpr int kPillagedEffect = 0;

// The fallback capital's score of a controlled province.
constexpr float kCoreScore = 101.0F;
constexpr float kOtherScore = 1.0F;
constexpr float kSameCultureScore = 20.0F;
constexpr float kSameReligionScore = 10.0F;

/// The province command's operation on the province with the type of the event's index;
/// nothing when the event names an unknown province or type.
template <class T>
void ApplyToProvince(const CTQEvent& event, T* (*lookup)(int), void (CProvince::*operation)(const T&))
{
    // The event's first number is a province id and its second an index for the given lookup.
    // Handlers that share this helper differ just in the lookup and the CProvince member they
    // pass.
    const CTQIntIntEvent record(event);
    CProvince* province = EventProvince(record.Get(CTQIntIntEventData::first));
    const T* type = lookup(record.Get(CTQIntIntEventData::second));
    // Both lookups must succeed before the member is called, since the operation takes the type by
    // reference.
    if (province != nullptr && type != nullptr) {
        (province->*operation)(*type);
    }
}

/// The character a plot names; null when the id names no character.
CCharacter* FindCharacter(CTQID id)
{
    // A dynamic_cast of null gives null, and an id that names some other kind of object gives null
    // as well, so callers have one check to make.
    return dynamic_cast<CCharacter*>(FindIdentity(id));
}

/// A plotter and his target are kin: siblings, parent and child, or husband and wife.
bool AreKin(const CCharacter& plotter, const CCharacter& target)
{
    // Parenthood runs one way, so it is asked from both sides. For marriage it is the plotter's
    // first partner alone that is compared with the target.
    return plotter.IsSiblingOf(target) || plotter.IsParentOf(target) || target.IsParentOf(plotter)
           || plotter.GetFirstPartnerId() == target.GetId();
}

/// Lowers a country's badboy, never below 0.
void ReduceBadboy(CTQCountry& country, float amount)
{
    // The floor matters for small values: 0.4 lowered by 1 would be -0.6 and is stored as 0.
    country.SetBadboy(std::max(country.GetBadboy() - amount, 0.0F));
}

/// The first title of the plotter that the target has no claim on; null when he claims all.
CTitle* FirstUnclaimedTitle(CCharacter& plotter, const CCharacter& target)
{
    // The order of the plotter's title list decides which title is found, so re-sorting that list
    // can change which claim an exposed plot yields.
    for (CTitle* title : plotter.GetTitles()) {
        if (!target.HasClaimOn(*title)) {
            return title;
        }
    }
    return nullptr;
}

} // namespace

// Applies the outcome of a murder plot that was settled before the event was sent: nothing is
// rolled here, so every machine reaches the same result from the two flags. Local state is changed
// on each machine, while the follow-up trait, claim and death events are posted by the host alone,
// or they would arrive once per machine.
int CTQCountry::OnAssassinate(CTQEvent* event)
{
    using D = CTQAssassinateEventData;
    const CTQAssassinateEvent record(*event);
    CCharacter* plotter = FindCharacter(record.Get(D::actor));
    CCharacter* target = FindCharacter(record.Get(D::target));
    // With either character unknown the event is used up before anything is counted or charged.
    if (plotter == nullptr || target == nullptr) {
        return kTaken;
    }
    const bool success = record.Get(D::flag1) != 0;
    const bool exposed = record.Get(D::flag2) != 0;
    // Either man may be without a country, so each use below has its own null check. The plotter's
    // country is also kept apart from this one, the country that received the event.
    CTQCountry* plotterCountry = plotter->GetCountry();
    CTQCountry* targetCountry = target->GetCountry();

    // Counts every plot whose two characters were found, whether it succeeded or was exposed.
    ++plotCount_;
    if (exposed) {
        // A plot inside one's own country leaves no mark here; otherwise the target's country
        // remembers this slot as the last to plot against it.
        if (targetCountry != nullptr && targetCountry != this) {
            targetCountry->lastPlotter_ = GetId().number;
        }
        // A liege exposed in a plot against his own vassal costs him half a point of loyalty. Both
        // the personal bond and the plotter country's vassal list must agree, and the loss falls
        // on the ruler of the target's country.
        if (targetCountry != nullptr && plotterCountry != nullptr && target->GetLiege() == plotter
            && plotterCountry->GetVassals().Contains(targetCountry->GetId().number)
            && targetCountry->GetRuler() != nullptr) {
            targetCountry->GetRuler()->AddLoyalty(-0.5F);
        }
        if (plotterCountry != nullptr) {
            // Killing a man with titles weighs double: from a badboy of 3, exposure leads to 5 for
            // a titled target and to 4 for one without.
            const float penalty = target->GetTitles().IsEmpty() ? 1.0F : 2.0F;
            plotterCountry->SetBadboy(std::max(plotterCountry->GetBadboy() + penalty, 0.0F));
        }
        // Exposure ends an alliance between the two even if the attempt failed.
        if (CRelation* alliance = plotter->GetAllianceWith(target)) {
            alliance->End();
        }
    }
    // The victim's country gains by a successful murder whether or not the plotter is known.
    if (success && targetCountry != nullptr) {
        ReduceBadboy(*targetCountry, 1.0F);
    }
    if (IsServer() && exposed && AreKin(*plotter, *target)) {
        // The trait goes through the character server as an event instead of being set here;
        // release() hands the event over to the queue.
        auto trait = std::make_unique<CTQCharacterTraitEvent>();
        trait->SetType(CTQEVT_ADD_TRAIT);
        trait->SetReceiver(kCharacterServerId);
        trait->Set(CTQCharacterTraitEventData::trait, kKinslayerTrait);
        trait->Set(CTQCharacterTraitEventData::character, plotter->GetId());
        QueueEventOnServer(trait.release());
    }
    // The claim is asked of the character server: once, by the host, not once by
    // every machine that runs this handler.
    if (IsServer() && exposed && target->IsRuler() && plotter->IsRuler()) {
        // Nothing is posted when the target already claims every title of the plotter.
        if (const CTitle* title = FirstUnclaimedTitle(*plotter, *target)) {
            target->PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
        }
    }

    // The first index is success, the second exposure: a hidden failure reads ASS_2, an exposed
    // failure ASS_4, a hidden success ASS_1 and an exposed success ASS_3.
    static constexpr std::array<std::array<const char*, 2>, 2> kResults{{{"ASS_2", "ASS_4"}, {"ASS_1", "ASS_3"}}};
    const char* result = LookupText(kResults[success ? 1 : 0][exposed ? 1 : 0]);
    // A hidden plot must not give its author away, so the neutral text ASS_5 stands in for the
    // name. When exposed, it is the plotter's country that is named, or an empty string if he has
    // none.
    const std::string plotterName = exposed ? std::string(plotterCountry != nullptr ? plotterCountry->GetName() : "")
                                            : std::string(LookupText("ASS_5"));
    // The plotter pays whether or not the murder succeeds; exposure is passed in because the cost
    // may depend on it.
    plotter->AddScore(CSimpleScore::CSimpleScoreNegated(target->GetAssassinationCost(exposed)));

    // Held in a local string because the messages below take plain character pointers into it.
    const std::string targetName = target->GetNameWithDynasty();
    const std::int32_t targetSlot = target->GetRealmIndex();
    // The player behind the plot is told its result without a plotter's name. Other machines
    // choose by the head of the target's realm: 86 if that is the local player, 87 if it is
    // someone else or there is none.
    if (IsLocalPlayer()) {
        PostCharacterMessage(kOwnPlotMessage, targetSlot, "", targetName.c_str(), result);
    } else {
        const CTQCountry* top = target->GetTopCountry();
        const std::int32_t type = top != nullptr && top->IsLocalPlayer() ? kPlotOnRealmMessage : kOtherPlotMessage;
        PostCharacterMessage(type, targetSlot, {"", plotterName.c_str(), targetName.c_str(), result, nullptr, nullptr});
    }
    if (success && IsServer()) {
        // Posted last, after the costs, claims and messages have been worked out from the target.
        target->PostDeathEvent();
    }
    return kTaken;
}

int CTQCountry::OnCreateRandomCousin(CTQEvent* event)
{
    using D = CTQCreateRandomCousinEventData;
    const CTQCreateRandomCousinEvent record(*event);
    // The cousin is made from the ruler himself, so a country without one lets the event pass with
    // no effect.
    if (ruler_ != nullptr) {
        CCharacter::CreateCousin(*ruler_, record.Get(D::first), static_cast<std::uint32_t>(record.Get(D::value)));
    }
    return kTaken;
}

// Founds a country in the given slot from a title and a list of provinces. The order matters:
// claims for the old holders, then the titles to the new ruler, then the realm built from those
// titles, and last the steps that need the finished country.
int CTQCountry::OnCreateCountry(CTQEvent* event)
{
    using D = CTQCreateCountryEventData;
    const CTQCreateCountryEvent record(*event);
    const std::int32_t slot = record.Get(D::country);
    CCharacter* ruler = FindCharacter(record.Get(D::holder));
    // Titles are looked up by slot number, so the realm's own title is the one whose index is the
    // new country's slot.
    CTitle* realmTitle = LookupTitle(slot);
    if (ruler == nullptr || realmTitle == nullptr) {
        return kTaken;
    }
    std::vector<CProvince*> provinces;
    // The realm title leads the list and the counties follow, which leaves it one longer than the
    // provinces: three entries with one unknown give two provinces and three titles.
    std::vector<CTitle*> titles{realmTitle};
    const std::uint32_t count = record.Get(D::count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto id = static_cast<std::int32_t>(record.Get(D::entries.At(i)));
        CProvince* province = EventProvince(id);
        // A county title shares its province's id, so one number finds both. An entry lacking
        // either is skipped and the rest still count.
        CTitle* county = LookupTitle(id);
        if (province == nullptr || county == nullptr) {
            continue;
        }
        provinces.push_back(province);
        titles.push_back(county);
        // The old holder has to be asked for now: the loop below replaces him with the new ruler,
        // and the claim is his compensation for the lost county.
        if (IsServer() && county->GetHolder() != nullptr) {
            county->GetHolder()->PostCreateClaimEvent(id);
        }
    }
    CList<CTQID> titleIds;
    for (CTitle* title : titles) {
        // Each title has its new holder before CreateRealm is given the ids.
        title->SetHolder(ruler);
        titleIds.AddTail(title->GetId());
    }
    CTQCountry* created = CreateRealm(titleIds, ruler, slot);
    if (created == nullptr) {
        return kTaken;
    }
    // The message names the new country first and then this one, from which it arose.
    PostCharacterMessage(kNewNationMessage, slot, "", created->GetName(), GetName());
    // Control can pass only now, since SetController needs the country that CreateRealm returned.
    for (CProvince* province : provinces) {
        province->SetController(created);
    }
    // A negative answer means the slot prescribes no government and the country keeps the one it
    // was created with; 0 is a valid government.
    if (const std::int32_t government = GetGovernmentOfSlot(slot); government >= 0) {
        created->SetGovernment(government);
    }
    return kTaken;
}

int CTQCountry::TimerYear(CTQEvent* /*event*/)
{
    // The timers here answer 0, where the On handlers answer kTaken.
    InvalidateMap();
    return 0;
}

int CTQCountry::OnAddCore(CTQEvent* event)
{
    const std::int32_t id = CTQProvEvent(*event).Get(CTQProvEventData::province);
    // Keeps the list free of duplicates, so a repeated event changes nothing.
    if (!coreProvinces_.Contains(id)) {
        coreProvinces_.AddTail(id);
    }
    return kTaken;
}

int CTQCountry::OnRemoveCore(CTQEvent* event)
{
    coreProvinces_.Remove(CTQProvEvent(*event).Get(CTQProvEventData::province));
    return kTaken;
}

int CTQCountry::OnChangeBudget(CTQEvent* event)
{
    // The six shares are told apart by position alone: whoever fills the event must use the same
    // order as the assignments below.
    const std::array<float, 6> rates = CTQBudgetPercentageEvent(*event).Get(CTQBudgetPercentageEventData::shares);
    scutage_ = rates[0];
    crownDuty_ = rates[1];
    censusTax_ = rates[2];
    tolls_ = rates[3];
    upkeep_ = rates[4];
    church_ = rates[5];
    // The laws bound the rates whoever proposes them; left unbounded until the next day,
    // a save of the day would not load back alike.
    ClampBudgetRates();
    return kTaken;
}

int CTQCountry::OnSetDevelopmentFocus(CTQEvent* event)
{
    SetDevelopmentFocus(CTQIntCountryEvent(*event).Get(CTQIntCountryEventData::value));
    return kTaken;
}

int CTQCountry::OnChangePeasantNoblesPrivileges(CTQEvent* event)
{
    // The first estate gains from an amount of zero or less, the second from a positive one;
    // swapping them would turn the control round.
    return ShiftPrivileges(*event, CStandsTuple::kPeasants, CStandsTuple::kNobles);
}

int CTQCountry::OnChangeBurgherClergyPrivileges(CTQEvent* event)
{
    return ShiftPrivileges(*event, CStandsTuple::kBurghers, CStandsTuple::kClergy);
}

// Despite the parameter names neither estate loses anything: they name the two directions of one
// control.
int CTQCountry::ShiftPrivileges(const CTQEvent& event, int lowered, int raised)
{
    const CTQIntFloatEvent record(event);
    CProvince* province = EventProvince(record.Get(CTQIntFloatEventData::index));
    if (province == nullptr) {
        return kTaken;
    }
    // The amount's sign names the estate that gains; the other gains nothing.
    const float amount = record.Get(CTQIntFloatEventData::amount);
    // ChangePrivileges gets the size without the sign. For peasants and nobles, -0.25 gives the
    // peasants 0.25, while 0.25 gives the nobles 0.25.
    if (amount <= 0.0F) {
        province->ChangePrivileges(lowered, -amount);
    } else {
        province->ChangePrivileges(raised, amount);
    }
    return kTaken;
}

int CTQCountry::OnStartBuildingProvinceImprovement(CTQEvent* event)
{
    const CTQIntIntEvent record(*event);
    CProvince* province = EventProvince(record.Get(CTQIntIntEventData::first));
    const CProvinceImprovementType* type = GetProvinceImprovementType(record.Get(CTQIntIntEventData::second));
    if (province == nullptr || type == nullptr) {
        return kTaken;
    }
    // Must come first: the completion date read twice below belongs to the construction started
    // here.
    province->StartConstruction(*type);
    // The map shows the building under way until its completion date, when its expiry
    // takes it off; the figure shows the improvement.
    const CPoint centre = province->GetCentrePoint();
    CTQConstruction* shown =
        province->GetConstructions().Add(type->GetIndex(), centre.x, centre.y, 0, province->GetCompletionDate(),
                                         province->GetProvinceId(), GetId().number, 0, true);
    // The entry needs its id before the expiry event is filled in, as that id is how the event
    // finds it again.
    shown->SetId(NewDynamicId());
    auto expiry = std::make_unique<CTQConstructionSpriteEvent>();
    expiry->SetType(CTQEVT_EXPIRE_CONSTRUCTION);
    expiry->SetReceiver(province->GetId());
    expiry->Set(CTQConstructionSpriteEventData::construction, shown->GetId());
    expiry->Set(CTQConstructionSpriteEventData::value, province->GetProvinceId());
    // Due on the same date as the entry shown, so the map and the province finish together.
    QueueEventAtDate(expiry.release(), province->GetCompletionDate());
    return kTaken;
}

int CTQCountry::OnCancelBuildingProvinceImprovement(CTQEvent* event)
{
    if (CProvince* province = EventProvince(CTQIntEvent(*event).Get(CTQIntData::value))) {
        province->CancelConstruction();
    }
    return kTaken;
}

int CTQCountry::OnCreateProvinceImprovement(CTQEvent* event)
{
    // A province or improvement type that is not found makes this a no-op, and the event still
    // counts as taken.
    ApplyToProvince(*event, &GetProvinceImprovementType, &CProvince::CreateImprovement);
    return kTaken;
}

int CTQCountry::OnDestroyProvinceImprovement(CTQEvent* event)
{
    ApplyToProvince(*event, &GetProvinceImprovementType, &CProvince::DestroyImprovement);
    return kTaken;
}

int CTQCountry::OnAddAdvance(CTQEvent* event)
{
    ApplyToProvince(*event, &GetAdvanceType, &CProvince::AddAdvance);
    return kTaken;
}

int CTQCountry::OnRemoveAdvance(CTQEvent* event)
{
    ApplyToProvince(*event, &GetAdvanceType, &CProvince::RemoveAdvance);
    return kTaken;
}

int CTQCountry::OnAddProvinceEffect(CTQEvent* event)
{
    // Does not go through ApplyToProvince, because the pillage score has to be settled between the
    // lookups and the effect.
    const CTQIntIntEvent record(*event);
    CProvince* province = EventProvince(record.Get(CTQIntIntEventData::first));
    const CProvinceEffectType* effect = GetProvinceEffectType(record.Get(CTQIntIntEventData::second));
    if (province == nullptr || effect == nullptr) {
        return kTaken;
    }
    // Pillaging pays once: a province pillaged already gives nothing more.
    if (effect->GetIndex() == kPillagedEffect && !province->HasEffect(*effect)) {
        // The score goes to the ruler of the country that received this event, not to the
        // province's owner.
        AddRulerScore(province->GetModifier().GetPillageScore(*province));
    }
    // Must follow the HasEffect test above; added first, the effect would make every province look
    // pillaged already and no score would be paid.
    province->AddEffect(*effect);
    return kTaken;
}

int CTQCountry::OnRemoveProvinceEffect(CTQEvent* event)
{
    ApplyToProvince(*event, &GetProvinceEffectType, &CProvince::RemoveEffect);
    return kTaken;
}

int CTQCountry::OnSetProvReligion(CTQEvent* event)
{
    const CTQProvinceReligionEvent record(*event);
    if (CProvince* province = EventProvince(record.Get(CTQProvinceReligionEventData::province))) {
        province->SetReligion(record.Get(CTQProvinceReligionEventData::value));
    }
    return kTaken;
}

int CTQCountry::OnSetProvCulture(CTQEvent* event)
{
    const CTQProvinceCultureEvent record(*event);
    if (CProvince* province = EventProvince(record.Get(CTQProvinceCultureEventData::province))) {
        province->SetCulture(record.Get(CTQProvinceCultureEventData::value));
    }
    return kTaken;
}

int CTQCountry::OnEventChance(CTQEvent* event)
{
    const CTQIntFloatEvent record(*event);
    // Entries are appended unchecked, so two events with the same index leave two entries.
    eventChances_.push_back(EventChance{record.Get(CTQIntFloatEventData::index), record.Get(CTQIntFloatEventData::amount)});
    return kTaken;
}

// Repairs the capitals first, then either runs the upkeep of a landed country or decides whether a
// landless one ends. The order counts: a lost capital is cleared before a new one is sought, so
// both happen in the same tick, and annexation comes last because nothing after it uses the
// country.
int CTQCountry::TimerTickLoop(CTQEvent* event)
{
    const std::int32_t slot = GetId().number;
    const bool real = IsRealCountryId(slot);
    // The fallback is chosen anew only when this country controls neither capital. It is first set
    // to the main capital, which therefore stands if the search finds no province.
    if (real && !IsControlledHere(capitalId_) && !IsControlledHere(fallbackCapitalId_)) {
        fallbackCapitalId_ = capitalId_;
        ChooseFallbackCapital();
    }
    // The main capital depends on ownership, where the fallback depends on control. SetCapitalId
    // is used instead of a plain assignment because it also notes that the slot indexes changed.
    if (real && capitalId_ != 0 && !IsOwnedHere(capitalId_)) {
        SetCapitalId(0);
        fallbackCapitalId_ = 0;
    }
    if (real && capitalId_ == 0) {
        UpdateCapital();
    }
    // Countries that are not real take this branch even without land, so they are never annexed
    // below.
    if (!GetDemesne().IsEmpty() || !real) {
        // Checked again because UpdateCapital may have just run, and because countries that are
        // not real skipped the checks above.
        if (!IsOwnedHere(capitalId_)) {
            SetCapitalId(0);
            fallbackCapitalId_ = 0;
        }
        ForwardEventToUnits(event);
        // FollowPrimaryTitle uses the ruler without a null check and relies on this one.
        if (ruler_ != nullptr) {
            FollowPrimaryTitle();
        }
        // Set again on every tick, so the law cannot stay repealed under these three governments.
        if (government_ == kKnightOrder || government_ == kRepublic || government_ == kEcclesiastical) {
            SetLaw(kNonFeudalLaw, true);
        }
        return 0;
    }
    // A real country whose ruler holds no land of his own comes to an end.
    if (ruler_ == nullptr) {
        return 0;
    }
    if (ruler_->IsAlive()) {
        // A living ruler without land survives only if he has vassals and the computer plays his
        // country; without vassals, or under any other controller, the country ends at once.
        if (GetVassals().IsEmpty() || GetCountryController(slot) != kComputerController) {
            Annex(slot, false);
        }
    } else if (GetCurrentDate().GetOrdinal() > ruler_->GetDeathDate().GetOrdinal()) {
        // A dead ruler's country lasts through the day of his death: if he died on day 500, it is
        // annexed from day 501 on.
        Annex(slot, false);
    }
    return 0;
}

bool CTQCountry::IsControlledHere(std::int32_t provinceId) const
{
    // An id that names no province counts as not controlled, so callers need not test the capital
    // ids first.
    const CProvince* province = EventProvince(provinceId);
    return province != nullptr && province->GetController() == this;
}

bool CTQCountry::IsOwnedHere(std::int32_t provinceId) const
{
    const CProvince* province = EventProvince(provinceId);
    return province != nullptr && province->GetOwner() == this;
}

// Scores each controlled province and stores the best as the fallback capital. The field is left
// alone when none can be found, which is why the caller gives it a value beforehand.
void CTQCountry::ChooseFallbackCapital()
{
    const CProvince* capital = EventProvince(capitalId_);
    float bestScore = 0.0F;
    for (const std::int32_t id : controlledProvinces_) {
        const CProvince* province = EventProvince(id);
        if (province == nullptr) {
            continue;
        }
        // A core outweighs culture and religion together. With both matching, economy 5, fortress
        // 2 and distance 30, a core scores 101 + 20 + 10 + 5 + 2 - 30 = 108; any other province in
        // the same place scores 8.
        float score = province->IsCoreOf(*this) ? kCoreScore : kOtherScore;
        if (province->GetCulture() == GetRulerCulture()) {
            score += kSameCultureScore;
        }
        if (ruler_ != nullptr && province->GetReligion() == ruler_->GetReligion()) {
            score += kSameReligionScore;
        }
        score += province->GetEconomy() + static_cast<float>(province->GetFortressLevel());
        // Distance counts against a province only while the main capital can be found; without it
        // the other points decide alone.
        if (capital != nullptr) {
            score -= GetProvinceDistance(*capital, *province);
        }
        // Distance can push a score below zero. The floor of 1 still beats the starting best of 0,
        // so some province is chosen whenever one exists. Equal scores keep the one listed first.
        score = std::max(score, 1.0F);
        if (score > bestScore) {
            bestScore = score;
            fallbackCapitalId_ = id;
        }
    }
}

// Keeps the country's slot in step with its ruler's primary title, either by putting the slot's
// own title first again or by moving the country. Requires a ruler.
void CTQCountry::FollowPrimaryTitle()
{
    const CTitle* primary = ruler_->GetPrimaryTitle();
    const std::int32_t slot = GetId().number;
    // Title indexes and country slots are the same numbers, so equality means the country already
    // sits where it belongs.
    if (primary == nullptr || static_cast<std::int32_t>(primary->GetIndex()) == slot) {
        return;
    }
    CTitle* own = LookupTitle(slot);
    // The own title can lead again only if the ruler still holds it and it equals the primary in
    // rank; a higher primary title means a move instead.
    if (own != nullptr && own->GetHolder() == ruler_ && own->GetTierRank() == primary->GetTierRank()) {
        // The title of the country's own slot leads among the ruler's titles of its rank.
        std::vector<CTitle*> taken;
        // Collected before any is removed, so the list is not changed while it is being walked.
        // The own title passes the rank test too and is taken out with the rest.
        for (CTitle* title : ruler_->GetTitles()) {
            if (title->GetTierRank() >= own->GetTierRank()) {
                taken.push_back(title);
            }
        }
        for (CTitle* title : taken) {
            ruler_->RemoveTitle(*title);
        }
        // Added back first, with the others following in their old order: A, own, B returns as
        // own, A, B.
        ruler_->AddTitle(*own);
        for (CTitle* title : taken) {
            if (title != own) {
                ruler_->AddTitle(*title);
            }
        }
        return;
    }
    // The re-sort above runs on every machine at the same tick loop; the move to another
    // slot is the host's to post, and reaches every machine with its event.
    const auto target = static_cast<std::int32_t>(primary->GetIndex());
    // An occupied slot blocks the move and the country stays where it is. For example, a ruler in
    // slot 12 whose primary title has index 1005 moves there if no country holds 1005.
    if (IsServer() && GetCountryAt(target) == nullptr) {
        // The country moves to the slot of its ruler's primary title.
        auto change = std::make_unique<CTQCountryEvent>();
        change->SetType(CTQEVT_CHANGE_TAG);
        change->SetReceiver(GetId());
        change->Set(CTQCountryEventData::country, target);
        change->Set(CTQCountryEventData::flag, 1);
        ProcessEventLocalAndNet(change.release());
    }
}
