/** @file CTitle.cpp The title: its holders, liege links, value and "title" block. */
#include "realm/CTitle.h"

#include "core/CConfig.h"
#include "core/CLID.h"
#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "data/CLIdentifier.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTier.h"
#include "realm/LiegeChains.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kLastCounty = 999;
constexpr std::uint32_t kLastDuchy = 1262;
constexpr std::int32_t kNoTitle = 0;

const CTier* TierOfIndex(std::uint32_t index)
{
    // Both limits are inclusive: 999 is a county, 1000 and 1262 are duchies, 1263 is a kingdom.
    // There is no upper check, so any larger index is a kingdom as well.
    if (index <= kLastCounty) {
        return GetCountyTier();
    }
    return index <= kLastDuchy ? GetDuchyTier() : GetKingdomTier();
}

/// The province that shares the title's index; null for an index beyond the
/// provinces.
CProvince* ProvinceOfTitle(std::uint32_t index)
{
    return index < static_cast<std::uint32_t>(kProvinceCount) ? GetProvince(static_cast<std::int32_t>(index))
                                                              : nullptr;
}

/// After a change of holder or liege: the vassal lists of the countries concerned, in
/// the order given, each that exists.
void RebuildVassalsOf(std::initializer_list<CTQCountry*> countries)
{
    // A country that appears twice in the list, such as when old and new holder share one, is
    // rebuilt twice.
    for (CTQCountry* country : countries) {
        if (country != nullptr) {
            country->RebuildVassals();
        }
    }
}

/// A province's duchy or kingdom title, when it names a real one: neither title 0 nor
/// the "NONE" entry.
CTitle* GroupTitle(std::int32_t index)
{
    return index == kNoTitle || index == kNoneSlot ? nullptr : LookupTitle(index);
}

bool Contains(const std::vector<CTitle*>& titles, const CTitle* title)
{
    for (const CTitle* entry : titles) {
        if (entry == title) {
            return true;
        }
    }
    return false;
}

/// What a human player's country makes of a claim, by its difficulty modifier.
float HumanClaimMultiplier(std::int32_t difficultyModifier)
{
    // A modifier of 0 has no case of its own and gets the default 5, as does any value outside
    // -2..2.
    switch (difficultyModifier) {
    case -2:
        return 1.0F;
    case -1:
        return 3.0F;
    case 1:
        return 10.0F;
    case 2:
        return 20.0F;
    default:
        return 5.0F;
    }
}

/// What a computer country makes of a claim, by the aggressiveness setting.
float ComputerClaimMultiplier(std::int32_t aggressiveness)
{
    // The scale falls as the setting rises. Setting 3 takes the default 5, and so does the -1 that
    // ScaleClaim passes when there is no configuration.
    switch (aggressiveness) {
    case 0:
        return 40.0F;
    case 1:
        return 20.0F;
    case 2:
        return 10.0F;
    case 4:
        return 3.0F;
    default:
        return 5.0F;
    }
}

} // namespace

CTitle::CTitle(std::uint32_t index) : index_(index), tier_(TierOfIndex(index))
{
    SetIdParts(kTitleKind, static_cast<std::int32_t>(index));
}

CTitle::~CTitle()
{
    for (CTitleHolding* holding : holdings_) {
        delete holding;
    }
    for (CClaim* claim : claims_) {
        delete claim;
    }
}

const char* CTitle::GetName() const
{
    return GetIdName(static_cast<int>(index_));
}

std::int32_t CTitle::GetTierRank() const
{
    // A title without a tier ranks 0, below a county's 1.
    return tier_ != nullptr ? tier_->GetRank() : 0;
}

bool CTitle::IsCounty() const
{
    return tier_ != nullptr && tier_->IsCounty();
}

bool CTitle::IsDuchy() const
{
    return tier_ != nullptr && tier_->IsDuchy();
}

bool CTitle::IsKingdom() const
{
    return tier_ != nullptr && tier_->IsKingdom();
}

bool CTitle::IsChurchRealm() const
{
    const auto slot = static_cast<std::int32_t>(index_);
    return slot == kPapalSlot || slot == kHospitallerSlot || slot == kTeutonicSlot || slot == kTemplarSlot;
}

// The answer follows the holder's primary title and can differ from this title's own liege_. If a
// county's holder has duchy 1005 as primary, the county answers with the liege of 1005. A title
// that nobody holds answers with title 0, not null.
CTitle* CTitle::GetLiegeTitle() const
{
    const CCharacter* holder = GetHolder();
    if (holder == nullptr) {
        return LookupTitle(kNoTitle);
    }
    const CTitle* primary = holder->GetPrimaryTitle();
    if (primary == nullptr) {
        primary = this;
    }
    return LookupTitle(static_cast<std::int32_t>(primary->liege_));
}

void CTitle::RemoveClaim(CClaim* claim)
{
    claims_.Remove(claim);
}

float CTitle::GetValue() const
{
    if (IsCounty()) {
        const CProvince* province = ProvinceOfTitle(index_);
        return province != nullptr ? province->GetValue() : 0.0F;
    }
    CCharacter* holder = GetHolder();
    if (holder == nullptr) {
        return IsKingdom() ? 250.0F : 100.0F;
    }
    // Titles of every tier count alike, and only direct vassals are added, not vassals of vassals.
    // A holder with 3 titles whose two vassal rulers hold 2 and 1 gives 6 titles, so the value is
    // 150.
    std::uint32_t titles = holder->GetTitles().GetCount();
    if (CTQCountry* country = holder->GetCountry()) {
        for (const std::int32_t slot : country->GetVassals()) {
            const CTQCountry* vassal = GetCountryAt(slot);
            // A slot without a country and a country without a ruler both add nothing.
            if (CCharacter* ruler = vassal != nullptr ? vassal->GetRuler() : nullptr) {
                titles += ruler->GetTitles().GetCount();
            }
        }
    }
    return 25.0F * static_cast<float>(titles);
}

float CTitle::GetClaimValue(const CTQCountry& country) const
{
    return ScaleClaim(GetValue(), country);
}

float CTitle::GetLeastClaimValue(const CTQCountry& country) const
{
    // Only a county's land is replaced by the minimum; a duchy or kingdom still uses its real
    // value. Since every multiplier in ScaleClaim is positive, scaling the lower value keeps it a
    // lower bound.
    const bool ofProvince = IsCounty() && ProvinceOfTitle(index_) != nullptr;
    return ScaleClaim(ofProvince ? CProvince::kLeastValue : GetValue(), country);
}

float CTitle::ScaleClaim(float value, const CTQCountry& country) const
{
    const CCharacter* holder = GetHolder();
    const CCharacter* ruler = country.GetRuler();
    const bool excommunicated = holder != nullptr && holder->HasTrait(CCharacter::kTraitExcommunicated);
    // The tenth needs both an excommunicated holder and a claiming ruler of religion 0. A value of
    // 40 claimed by a human country with modifier 1 gives 40 * 10 * 0.1 = 40 instead of 400.
    const float factor = excommunicated && ruler != nullptr && ruler->GetReligion() == 0 ? 0.1F : 1.0F;
    float multiplier = 0.0F;
    if (IsHumanController(GetCountryController(country.GetId().number))) {
        multiplier = HumanClaimMultiplier(country.GetDifficultyModifier());
    } else {
        const CConfig* config = GetConfig();
        multiplier = ComputerClaimMultiplier(config != nullptr ? config->GetBlock().GetAiAggressiveness() : -1);
    }
    return value * multiplier * factor;
}

float CTitle::GetLossValue() const
{
    const CCharacter* holder = GetHolder();
    const float factor = holder != nullptr && holder->HasTrait(CCharacter::kTraitExcommunicated) ? 0.1F : 1.0F;
    // The result is negative because it is a loss: a value of 150 gives -150, or -15 for an
    // excommunicated holder. Unlike a claim, nobody else's religion matters here.
    return -GetValue() * factor;
}

void CTitle::InsertHolding(CTitleHolding* holding)
{
    holdings_.Insert(holding);
    // GetLiegeTitle goes through the holder of the last tenure, so a new tenure can change the
    // liege chain even though liege_ stays the same.
    NoteLiegeChainChanged();
}

template <typename LiegeOf>
void CTitle::MoveVassals(LiegeOf liege)
{
    // SetLiege removes entries from the old liege's vassal list, which can be the very list walked
    // here. While the list is locked, removed nodes stay linked and are only marked, so node->next
    // remains usable; Unlock then purges them.
    vassals_.Lock();
    for (const auto* node = vassals_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted != 0) {
            continue;
        }
        if (CTitle* vassal = GetTitleById(node->data)) {
            // The callable is asked again for each vassal, so it sees what earlier moves have
            // changed.
            vassal->SetLiege(liege());
        }
    }
    vassals_.Unlock();
}

void CTitle::SetHolder(CCharacter* holder)
{
    // Both countries are read before anything changes, because GetHolder gives another answer once
    // the tenure has ended. The old one is needed later for the province's controller, and both
    // for the final rebuild.
    CTQCountry* const oldCountry = CCharacter::CountryOf(GetHolder());
    CTQCountry* const newCountry = CCharacter::CountryOf(holder);
    const CDate& now = GetCurrentDate();
    if (holder == nullptr) {
        // The vassals must leave while the holder is still in place: SetLiege finds the old
        // liege's country through GetHolder, and with the tenure ended that country would be
        // missed in the rebuild.
        MoveVassals([] { return static_cast<CTitle*>(nullptr); });
        if (GetHolder() != nullptr) {
            GetLastHolding()->end = now;
            NoteLiegeChainChanged();
        }
        for (CClaim* claim : claims_) {
            // The claimant is told while the claim still exists, since the call takes a reference
            // to it. The list is emptied only after the loop, so it does not change while it is
            // walked.
            if (CCharacter* claimant = claim->GetClaimant()) {
                claimant->RemoveClaim(*claim);
            }
            delete claim;
        }
        claims_.RemoveAll();
    }
    if (liege_ != 0) {
        const CTitle* liege = GetLiegeTitle();
        if (liege != nullptr && liege->GetHolder() == holder) {
            if (IsCounty()) {
                liege_ = 0;
                NoteLiegeChainChanged();
            } else {
                // With a new holder given, GetLiegeTitle still goes by the outgoing holder at this
                // point, as the new tenure is inserted further down.
                MoveVassals([this] { return GetLiegeTitle(); });
            }
        }
    }
    if (holder != nullptr) {
        if (const CTitle* primary = holder->GetPrimaryTitle()) {
            CTitle* above = primary->GetLiegeTitle();
            // The test is strict, so a title never goes under one of its own tier. A primary title
            // without a liege yields title 0, a county of rank 1, which outranks nothing and
            // leaves the liege as it is.
            if (above != nullptr && above->GetTierRank() > GetTierRank()) {
                SetLiege(above);
            }
        }
    }
    if (CTitleHolding* last = GetLastHolding()) {
        if (!last->HasEnded() && last->holder != nullptr) {
            last->holder->RemoveTitle(*this);
        }
        last->end = now;
        NoteLiegeChainChanged();
    }
    if (holder != nullptr) {
        // The tenure goes in before AddTitle, so the character's side runs when the title already
        // records him. It starts today and sorts behind others of the same day.
        InsertHolding(new CTitleHolding(holder));
        holder->AddTitle(*this);
    }
    if (holder != nullptr && IsCounty()) {
        // A province the old holder's realm controlled goes to the new holder's; one
        // that someone else occupies stays with the occupier.
        CProvince* province = ProvinceOfTitle(index_);
        if (province != nullptr && province->GetController() == oldCountry) {
            // The occupied figure is saved and put back so that it survives the change of
            // controller, whatever SetController does to it.
            const float occupied = province->GetOccupied();
            province->SetController(holder->GetCountry());
            province->SetOccupied(occupied);
        }
    }
    // The rebuild comes last, when tenures, lieges and the province's controller are settled.
    RebuildVassalsOf({oldCountry, newCountry});
}

void CTitle::SetLiege(CTitle* liege)
{
    CTQCountry* const holderCountry = CCharacter::CountryOf(GetHolder());
    CTQCountry* oldLiegeCountry = nullptr;
    if (liege_ != 0) {
        // The old liege has to be looked up before liege_ is overwritten below, because
        // GetLiegeTitle reads that field.
        if (CTitle* old = GetLiegeTitle()) {
            oldLiegeCountry = CCharacter::CountryOf(old->GetHolder());
            old->vassals_.Remove(GetId());
        }
    }
    CTQCountry* const newLiegeCountry = liege != nullptr ? CCharacter::CountryOf(liege->GetHolder()) : nullptr;
    if (liege != nullptr) {
        // The link is kept on both sides, as an index here and as an id in the liege's list, so
        // the two are set together.
        liege_ = liege->index_;
        liege->vassals_.AddTail(GetId());
    } else {
        liege_ = 0;
    }
    NoteLiegeChainChanged();
    // The countries were collected before the link changed, but their lists are rebuilt only now,
    // with the new liege in place.
    RebuildVassalsOf({holderCountry, oldLiegeCountry, newLiegeCountry});
}

// Works in two passes after sorting the titles by tier: counties are placed first, then each duchy
// goes to the kingdom most of its vassal counties belong to. The order matters, since the second
// pass counts the vassal lists that the first one fills.
void CTitle::ArrangeVassalTitles(CTitle& lead, CList<CTitle*>& titles)
{
    std::vector<CTitle*> kingdoms;
    std::vector<CTitle*> duchies;
    std::vector<CTitle*> counties;
    for (CTitle* title : titles) {
        if (title->IsKingdom()) {
            kingdoms.push_back(title);
        } else if (title->IsDuchy()) {
            duchies.push_back(title);
        } else {
            counties.push_back(title);
        }
    }
    // With counties alone there is nothing to put them under, and their lieges stay as they are.
    if (!kingdoms.empty() || !duchies.empty()) {
        for (CTitle* county : counties) {
            const CProvince* province = ProvinceOfTitle(county->index_);
            CTitle* duchy = province != nullptr ? GroupTitle(province->GetDuchyId()) : nullptr;
            CTitle* kingdom = province != nullptr ? GroupTitle(province->GetKingdomId()) : nullptr;
            // The first match wins: the county's own duchy if received, then a lead duchy, then
            // its own kingdom if received, then a lead kingdom. With duchy 1005 as lead, a county
            // of duchy 1010 goes under 1010 if that is among the titles, otherwise under 1005,
            // even when its kingdom was received too. Without a match its liege is unchanged.
            if (duchy != nullptr && Contains(duchies, duchy)) {
                county->SetLiege(duchy);
            } else if (lead.IsDuchy()) {
                county->SetLiege(&lead);
            } else if (kingdom != nullptr && Contains(kingdoms, kingdom)) {
                county->SetLiege(kingdom);
            } else if (lead.IsKingdom()) {
                county->SetLiege(&lead);
            }
        }
    }
    if (kingdoms.empty()) {
        return;
    }
    for (CTitle* duchy : duchies) {
        // A lead duchy keeps the liege it has.
        if (duchy == &lead) {
            continue;
        }
        std::vector<int> counts(kingdoms.size(), 0);
        // All vassals of the duchy vote, not just the counties in the received list. A vassal
        // without a province, or whose province names no real kingdom, yields null and matches
        // none.
        for (const CTQID& id : duchy->vassals_) {
            const CTitle* vassal = GetTitleById(id);
            const CProvince* province = vassal != nullptr ? ProvinceOfTitle(vassal->index_) : nullptr;
            const CTitle* kingdom = province != nullptr ? GroupTitle(province->GetKingdomId()) : nullptr;
            for (std::size_t k = 0; k < kingdoms.size(); ++k) {
                if (kingdoms[k] == kingdom) {
                    ++counts[k];
                }
            }
        }
        CTitle* winner = nullptr;
        int best = 0;
        for (std::size_t k = 0; k < kingdoms.size(); ++k) {
            // The comparison is strict and starts from 0, so a tie goes to the kingdom listed
            // first and a kingdom without votes cannot win. Counts of 2, 3, 3 choose the second.
            if (counts[k] > best) {
                best = counts[k];
                winner = kingdoms[k];
            }
        }
        if (winner != nullptr) {
            duchy->SetLiege(winner);
        } else if (lead.IsKingdom()) {
            duchy->SetLiege(&lead);
        }
    }
}

CLScript* CTitle::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_tag, new CLID(GetId())));
    block->Add(new CLSymbol(kw_tier, new CLIdentifier(tier_ != nullptr ? tier_->GetToken() : kw_county)));
    // This writes the stored index, not the answer of GetLiegeTitle, which may come from another
    // title.
    block->Add(new CLSymbol(kw_liege, new CLID(CTQID{kTitleKind, static_cast<std::int32_t>(liege_)})));
    CTitleHolding* last = GetLastHolding();
    // The test is on the tenure's holder, not on GetHolder, so an ended last tenure is written
    // too, with its end date. Earlier tenures are not saved.
    if (last != nullptr && last->holder != nullptr) {
        block->Add(new CLSymbol(kw_holder, last->Write()));
    }
    for (CClaim* claim : claims_) {
        block->Add(new CLSymbol(kw_claim, claim->Write()));
    }
    return block;
}

int CTitle::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a title")) {
        switch (reader.GetLhs().id) {
        case kw_tier: {
            // A title without a tier would fail every later rank question.
            const CTier* tier = GetTierByToken(RequireValue(reader).id);
            if (tier == nullptr) {
                reader.ScriptError("unknown tier in scenario file (title)");
            }
            // The tier from the file replaces the one the constructor derived from the index.
            tier_ = tier;
            break;
        }
        case kw_liege:
            // Only the index is stored; the liege title's vassal list is not touched here, unlike
            // in SetLiege.
            liege_ = static_cast<std::uint32_t>(GetIdFromTag(RequireValue(reader).text));
            NoteLiegeChainChanged();
            break;
        case kw_holder: {
            RequireBlock(reader);
            // The tenure must be read before it is inserted, because the list sorts by the start
            // date that Read sets. Until release hands it to the list, the unique_ptr frees it if
            // reading throws.
            auto holding = std::make_unique<CTitleHolding>(nullptr);
            holding->Read(reader);
            InsertHolding(holding.release());
            break;
        }
        case kw_claim: {
            RequireBlock(reader);
            // Each claim statement adds one claim, in file order, made for this title's index.
            // Ownership passes to the list as with the tenure above.
            auto claim = std::make_unique<CClaim>(index_);
            claim->Read(reader);
            claims_.AddTail(claim.release());
            break;
        }
        default:
            reader.ScriptError("unknown lhs in scenario file (title)");
        }
    }
    return 0;
}
