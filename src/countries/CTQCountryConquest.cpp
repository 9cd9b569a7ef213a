/** @file CTQCountryConquest.cpp The country takes control of provinces and wins battles: crusade rewards, liberation, the conquest of county titles, the players' messages. */
#include "countries/CTQCountry.h"

#include "core/CRef.h"
#include "core/CSimpleScore.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CCrusade.h"
#include "countries/CountryMessages.h"
#include "countries/CountrySubscribers.h"
#include "countries/CreateRealm.h"
#include "events/CombatEvents.h"
#include "events/ProvinceEvents.h"
#include "military/CTQCombat.h"
#include "military/CTQUnit.h"
#include "military/UnitNotices.h"
#include "platform/sound/PlaySample.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kProvinceLostSample = 11;
constexpr int kProvinceTakenSample = 12;
constexpr int kBattleLostSample = 3;
constexpr int kBattleWonSample = 4;
/// What taking a province from the heathen is worth to a Catholic ruler, before the
/// crusader's and the province's factors; the heathen's taking costs as much.
const CSimpleScore kCrusadeReward(0.0F, 10.0F, 20.0F);
/// The commander who took the province gets this share of his ruler's reward.
constexpr float kCommanderShare = 0.1F;
/// The most lieges above a title's holder that a walk visits: a chain that comes round
/// in a circle (a bad save) ends there.
constexpr int kMostLieges = kCountrySlotCount;

bool IsChristian(std::int32_t religion)
{
    return religion == kReligionCatholic || religion == kReligionOrthodox;
}

/// The crusade's reward or cost for a province taken from one ruler by the other, while
/// the crusade runs: a Catholic taking it from the heathen gains, his commander a
/// tenth of it; a Catholic losing it to the heathen pays.
void RewardCrusade(const CProvince& province, CCharacter& loser, CCharacter& taker, CCharacter* commander)
{
    const CCrusade* crusade = GetCrusade();
    if (crusade == nullptr || !crusade->IsActive()) {
        return;
    }
    const float factor = crusade->GetProvinceFactor(province);
    const auto scaled = [factor](const CCharacter& ruler, float sign) {
        const float crusader = ruler.HasTrait(CCrusade::kCrusaderTrait) ? CCrusade::kCrusaderFactor : 1.0F;
        return CSimpleScore::CSimpleScoreScaled(kCrusadeReward, sign * crusader * factor);
    };
    if (!IsChristian(loser.GetReligion()) && taker.GetReligion() == kReligionCatholic) {
        const CSimpleScore reward = scaled(taker, 1.0F);
        taker.AddScore(reward);
        if (commander != nullptr && commander != &taker) {
            commander->AddScore(CSimpleScore::CSimpleScoreScaled(reward, kCommanderShare));
        }
    } else if (!IsChristian(taker.GetReligion()) && loser.GetReligion() == kReligionCatholic) {
        loser.AddScore(scaled(loser, -1.0F));
    }
}

/// The ruler of his own country.
bool RulesHisCountry(const CCharacter& character)
{
    const CTQCountry* country = character.GetCountry();
    return country != nullptr && country->GetRuler() == &character;
}

/// A vassal count whose last demesne province falls hands his armies to his top liege.
void HandUnitsToTopLiege(CTQCountry& country)
{
    CTQCountry* top = country.GetTopLiege();
    if (top == nullptr || top == &country) {
        return;
    }
    CList<CTQUnit*>& units = country.GetUnits();
    while (!units.IsEmpty()) {
        CTQUnit* unit = units.GetHead()->data;
        units.Remove(unit);
        unit->SetOwner(top);
        top->GetUnits().AddTail(unit);
        NotifyUnitHandedOver(*unit);
    }
}

} // namespace

int CTQCountry::OnProvChangeControl(CTQEvent* event)
{
    const CTQProvChangeEvent record(*event);
    CProvince* province = GetProvince(record.Get(CTQProvChangeEventData::province));
    if (province == nullptr) {
        return 3;
    }
    CCharacter* taker = CRef<CCharacter>(record.Get(CTQProvChangeEventData::object)).Get();
    CTQCountry* old = province->GetController();
    const std::int32_t provinceId = province->GetProvinceId();
    bool otherFaith = false;
    if (old != nullptr && old != this) {
        CCharacter* oldRuler = old->GetRuler();
        if (oldRuler != nullptr && ruler_ != nullptr) {
            RewardCrusade(*province, *oldRuler, *ruler_, taker);
            otherFaith = ruler_->IsOfOtherFaith(*oldRuler);
        }
        CTQCountry* controller = this;
        // The rebels free an occupied province for its owner.
        if (GetId().number == kRebelSlot && province->GetOwner() != old) {
            controller = province->GetOwner();
        } else if (old->IsLocalPlayer()) {
            PlaySample(kProvinceLostSample);
        } else if (IsLocalPlayer()) {
            PlaySample(kProvinceTakenSample);
        }
        if (old->IsLocalPlayer()) {
            PostCountryMessage(kProvinceOccupiedMessage, old->GetId().number,
                               {"", province->GetName(), GetName(), nullptr, nullptr, nullptr}, provinceId);
        } else if (IsLocalPlayer()) {
            PostCountryMessage(kProvinceLiberatedMessage, GetId().number,
                               {"", province->GetName(), old->GetName(), nullptr, nullptr, nullptr}, provinceId);
        }
        province->SetController(controller);
        RefreshMapMode();
        if (IsServer()) {
            NotifyCountryPairSubscribers(kControlChangeTopic, kControlChangeHook, 0, old, *province);
        }
    }
    if ((IsMongol() || otherFaith) && IsRealCountryId(GetId().number) && ruler_ != nullptr) {
        ConquerCounty(*province, taker);
    }
    return 3;
}

void CTQCountry::ConquerCounty(CProvince& province, CCharacter* taker)
{
    province.ClearLevy();
    // Taken in war across faiths, or by the steppe, the county itself changes hands.
    CCharacter* holder = taker;
    if (holder == nullptr || holder->IsReservedCharacter() || holder->GetCountry() == nullptr
        || !IsRealCountryId(holder->GetCountry()->GetId().number) || IsMongol()
        || holder->GetReligion() != ruler_->GetReligion()) {
        holder = ruler_;
    }
    CTitle* liegeTitle = LookupTitle(0);
    if (const CTitle* primary = holder->GetPrimaryTitle()) {
        liegeTitle = primary->GetLiegeTitle();
    }
    CTitle* county = LookupTitle(province.GetProvinceId());
    if (county == nullptr) {
        return;
    }
    if (!RulesHisCountry(*holder)) {
        CList<CTQID> titles;
        titles.AddTail(county->GetId());
        if (CTQCountry* realm = CreateRealm(titles, holder, 0)) {
            holder->SetCountry(realm);
        }
    }
    CCharacter* loser = county->GetHolder();
    if (loser != holder) {
        if (loser != nullptr) {
            CTQCountry* lost = loser->GetCountry();
            if (county->IsCounty() && lost != nullptr && lost->GetDemesne().GetCount() == 1 && !lost->IsIndependent()) {
                HandUnitsToTopLiege(*lost);
            }
            if (lost != nullptr && lost->IsLocalPlayer() && lost->GetRuler() == loser) {
                const std::string name = holder->GetFullName();
                PostCountryMessage(kTitleStolenMessage, static_cast<std::int32_t>(county->GetIndex()),
                                   {"", name.c_str(), county->GetFullName(*loser), nullptr, nullptr, nullptr},
                                   province.GetProvinceId());
            }
            // The claims are requests: the host alone posts them, once.
            if (IsServer()) {
                CCharacter* claimant = loser;
                for (int step = 0; claimant != nullptr && step < kMostLieges; ++step) {
                    claimant->PostCreateClaimEvent(static_cast<std::int32_t>(county->GetIndex()));
                    claimant = claimant->GetLiege();
                }
            }
        }
        county->SetHolder(holder);
        if (RulesHisCountry(*holder)) {
            county->SetLiege(liegeTitle);
        } else {
            county->SetLiege(ruler_->GetPrimaryTitle());
            badboy_ = std::max(badboy_ + 1.0F, 0.0F);
        }
    }
    InvalidateMap();
}

int CTQCountry::OnProvBattleWon(CTQEvent* event)
{
    using D = CTQBattleWonEventData;
    const CTQBattleWonEvent record(*event);
    const CProvince* province = GetProvince(record.Get(D::value));
    const char* provinceName = province != nullptr ? province->GetName() : "";
    const std::int32_t location = province != nullptr ? province->GetProvinceId() : kNoMessageLocation;
    // The combat still stands while its result is told; the text is copied, for every
    // combat writes its report into one shared buffer.
    auto* combat = dynamic_cast<CTQCombat*>(FindDynamicObject(record.Get(D::id)));
    const std::string report = combat != nullptr ? combat->GetReportText() : "";
    const char* combatText = report.c_str();
    const std::uint32_t losers = record.Get(D::count);
    CTQCountry* firstLoser = nullptr;
    for (std::uint32_t i = 0; i < losers; ++i) {
        CTQCountry* loser = GetCountryAt(static_cast<std::int32_t>(record.Get(D::entries.At(i))));
        if (i == 0) {
            firstLoser = loser;
        }
        if (loser != nullptr && loser->IsLocalPlayer()) {
            PostCountryMessage(kBattleLostMessage, GetId().number,
                               {"", GetName(), provinceName, combatText, nullptr, nullptr}, location);
            PlaySample(kBattleLostSample);
        }
    }
    if (firstLoser == nullptr) {
        return 3;
    }
    if (!IsLocalPlayer()) {
        PostCountryMessage(kBattleWonOtherMessage, GetId().number,
                           {GetName(), GetName(), firstLoser->GetName(), provinceName, combatText, nullptr});
    } else {
        PostCountryMessage(kBattleWonMessage, GetId().number,
                           {"", firstLoser->GetName(), provinceName, combatText, nullptr, nullptr}, location);
        PlaySample(kBattleWonSample);
    }
    return 3;
}
