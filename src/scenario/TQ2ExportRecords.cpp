/** @file TQ2ExportRecords.cpp Condensing the game into the second scenario format's province and country records. */
#include "scenario/TQ2ExportRecords.h"

#include "core/CCompositeScore.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "military/CMilitaryComposition.h"
#include "realm/AdvanceTable.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CModifier.h"
#include "realm/CTitle.h"
#include "realm/CultureTable.h"
#include "scenario/TQ2ConversionTables.h"
#include "world/CProvince.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <numeric>

namespace {

/// The republican form of government, whose provinces rank higher.
constexpr std::int32_t kRepublic = 1;
/// The advances that count as technology: land 0..59, infrastructure 60..94, trade 95..109.
constexpr int kFirstInfraAdvance = 60;
// AddProvince tests the two bounds in rising order, so advance 94 still counts as infrastructure
// and 95 is the first of trade.
constexpr int kFirstTradeAdvance = 95;
// An exclusive bound: 109 is the last advance that raises a technology sum.
constexpr int kTechnologyAdvances = 110;
/// The improvements of the fortresses, and the bailiff's seat that makes a province rank higher.
constexpr int kFirstFortress = 40;
// The strongest fortress, worth level 2, while 40..42 are worth level 1. Improvement 39 lowers the
// offensive slider like them but gives no fortress level.
constexpr int kCitadel = 43;
// Only this improvement earns the extra 100 of value in AddProvince. Improvement 34 sets the
// bailiff flag as well, but without that bonus.
constexpr int kBailiff = 31;

/// What one improvement adds to the record of its province.
struct ImprovementEffect {
    // All numbers are amounts to add to the record's running sums, not final values. The zero
    // defaults let each table row name only what its improvement changes.
    float landPolicy = 0.0F;
    float value = 0.0F;
    float population = 0.0F;
    float infraTech = 0.0F;
    float quality = 0.0F;
    float tradeTech = 0.0F;
    float serfdom = 0.0F;
    float innovative = 0.0F;
    float centralization = 0.0F;
    float offensive = 0.0F;
    // A flag and not an amount: however many seats the merged provinces hold, the record's bailiff
    // stays 1.
    bool bailiff = false;
};

// The position in the table is the improvement's index, so rows must stay in order. A row left out
// at the end would compile and simply have no effect.
constexpr std::array<ImprovementEffect, kProvinceImprovementCount> kImprovementEffects = {{
    {.landPolicy = -1.0F, .population = 500.0F},                           // 0
    {.landPolicy = -2.0F, .value = 100.0F, .population = 1000.0F},         // 1
    {.landPolicy = -3.0F, .value = 200.0F, .population = 2000.0F},         // 2
    {.landPolicy = -5.0F, .value = 300.0F, .population = 5000.0F},         // 3
    {.infraTech = 1.0F},                                                   // 4
    {.population = 250.0F, .infraTech = 1.0F},                             // 5
    {.population = 250.0F, .quality = 1.0F},                               // 6
    {.quality = 1.0F},                                                     // 7
    {.tradeTech = 1.0F},                                                   // 8
    {.population = 1000.0F, .tradeTech = 1.0F},                            // 9
    {.tradeTech = 1.0F},                                                   // 10
    {.tradeTech = 1.0F},                                                   // 11
    {.serfdom = -0.5F},                                                    // 12
    {.serfdom = -0.5F},                                                    // 13
    {.serfdom = -0.5F},                                                    // 14
    {.serfdom = -0.5F},                                                    // 15
    {.serfdom = -0.5F},                                                    // 16
    {.serfdom = -0.5F},                                                    // 17
    {.population = 500.0F, .innovative = 2.0F},                            // 18
    {.innovative = 1.0F},                                                  // 19
    {.innovative = 1.0F},                                                  // 20
    {.innovative = 1.0F},                                                  // 21
    {.innovative = 2.0F},                                                  // 22
    {.quality = 3.0F},                                                     // 23
    {.tradeTech = 1.0F},                                                   // 24
    {.innovative = -1.0F},                                                 // 25
    {.innovative = -2.0F},                                                 // 26
    {.innovative = -3.0F},                                                 // 27
    {.innovative = -4.0F},                                                 // 28
    {.innovative = -5.0F},                                                 // 29
    {.innovative = 2.0F},                                                  // 30
    {.population = 2000.0F, .centralization = 2.0F, .bailiff = true},      // 31
    {.value = 300.0F, .infraTech = 1.0F},                                  // 32
    {.value = 700.0F, .population = 500.0F, .infraTech = 1.0F},            // 33
    {.centralization = 2.0F, .bailiff = true},                             // 34
    {.centralization = 2.0F},                                              // 35
    {.centralization = -2.0F},                                             // 36
    {.centralization = -2.0F},                                             // 37
    {.centralization = -2.0F},                                             // 38
    {.offensive = -1.0F},                                                  // 39
    {.offensive = -2.0F},                                                  // 40
    {.population = 1000.0F, .offensive = -3.0F},                           // 41
    {.population = 2000.0F, .offensive = -4.0F},                           // 42
    {.population = 5000.0F, .offensive = -5.0F},                           // 43
}};

/// Second-format provinces that always take the record of a neighbour: (copy, original).
constexpr std::array<std::pair<int, int>, 5> kMirroredProvinces = {{
    {743, 744}, {497, 496}, {498, 496}, {261, 260}, {259, 260},
}};

// Effects pile up without a limit here; the sliders are held to their range only in
// SettleProvince. A single province with improvements 0 to 3 takes 1 + 2 + 3 + 5 = 11 from a
// landPolicy that starts at 8, and the resulting -3 is later raised to 0.
void ApplyImprovement(TQ2ProvinceRecord& record, const ImprovementEffect& effect)
{
    record.landPolicy += effect.landPolicy;
    record.value += effect.value;
    record.population += effect.population;
    record.infraTech += effect.infraTech;
    record.quality += effect.quality;
    record.tradeTech += effect.tradeTech;
    record.serfdom += effect.serfdom;
    record.innovative += effect.innovative;
    record.centralization += effect.centralization;
    record.offensive += effect.offensive;
    if (effect.bailiff) {
        record.bailiff = 1;
    }
}

// The number in a country's id is its slot in the country table, which is what the conversion
// tables are indexed by. The country must not be null.
std::int32_t SlotOf(CTQCountry* country)
{
    return country->GetId().number;
}

/// The country that a second-format number stands for: the one at its home slot.
CTQCountry* HomeCountry(const TQ2ConversionTables& tables, std::int32_t number)
{
    if (number < 0 || number >= kTQ2CountryCount) {
        return nullptr;
    }
    return GetCountryAt(tables.TitleOfTQ2Country[static_cast<std::size_t>(number)]);
}

std::int32_t NumberOfSlot(const TQ2ConversionTables& tables, std::int32_t slot)
{
    // A slot outside the table and a slot without an entry both give 0, so callers have one value
    // to test for "no country".
    return slot >= 0 && slot < kCountrySlotCount ? tables.TQ2CountryOfTitle[static_cast<std::size_t>(slot)] : 0;
}

/// The second-format province of a province id; 0 for none and for ids outside the table.
std::int32_t ProvinceNumberOf(const TQ2ConversionTables& tables, std::int32_t provinceId)
{
    return provinceId >= 0 && provinceId < kProvinceCount
               ? tables.TQ2ProvinceOfProvince[static_cast<std::size_t>(provinceId)]
               : 0;
}

/// The country that a province owned by a country of another home counts for: its
/// top liege's number, unless the number's own home country stands under the same
/// top liege or the number is the top liege's own.
std::int32_t OwnerNumber(const TQ2ConversionTables& tables, CTQCountry& owner, std::int32_t number)
{
    // The number indexes the table unchecked, so it must lie in 0..295. A country at its number's
    // home slot keeps the number, whoever its liege is.
    if (tables.TitleOfTQ2Country[static_cast<std::size_t>(number)] == SlotOf(&owner)) {
        return number;
    }
    CTQCountry* top = owner.GetTopLiege();
    const std::int32_t topNumber = NumberOfSlot(tables, SlotOf(top));
    CTQCountry* home = HomeCountry(tables, number);
    // With nobody at the home slot the number has no country to stand for it, so the province goes
    // to the top liege.
    if (home == nullptr) {
        return topNumber;
    }
    // Say the owner shares number 50 with a home country elsewhere, and the owner's top liege has
    // number 30. If the home country answers to that same liege, 50 stays; if it answers to
    // another, the province counts for 30.
    if (number != topNumber && top != home->GetTopLiege()) {
        return topNumber;
    }
    return number;
}

// Several game provinces may share one second-format number, so this only adds to the record. Sums
// stay raw until SettleProvince divides them by mergedCount. The early returns all come before the
// record is touched, so a skipped province leaves no trace in the count or the lists.
void AddProvince(const TQ2ConversionTables& tables, TQ2ExportRecords& records, std::int32_t id, CProvince& province)
{
    const std::int32_t q = ProvinceNumberOf(tables, id);
    if (q <= 0) {
        return;
    }
    CTQCountry* owner = province.GetOwner();
    if (owner == nullptr) {
        return;
    }
    std::int32_t number = NumberOfSlot(tables, SlotOf(owner));
    if (number == 0) {
        return;
    }
    TQ2ProvinceRecord& record = records.provinces[static_cast<std::size_t>(q)];
    // Raised exactly once for each province that also adds one entry to owners, cultures and
    // religions. A count above 0 therefore guarantees that the three lists are not empty, which
    // ChooseOwner and MostFrequent rely on.
    record.mergedCount += 1;
    const auto& levy = province.GetMaximumRegimentSize().GetValues();
    record.cavalry += levy[0] + levy[1] + levy[2];
    record.infantry += levy[3] + levy[4] + levy[5] + levy[6];

    number = OwnerNumber(tables, *owner, number);
    record.owners.push_back(number);
    record.cultures.push_back(GetCultureExportCulture(province.GetCulture()));
    record.religions.push_back(province.GetReligion());

    int fortress = 0;
    // The citadel is tested first, because a province may hold it together with a lesser fortress
    // and must then get 2.
    if (province.HasImprovement(kCitadel)) {
        fortress = 2;
    } else if (province.HasImprovement(kFirstFortress) || province.HasImprovement(kFirstFortress + 1) ||
               province.HasImprovement(kFirstFortress + 2)) {
        fortress = 1;
    }
    // The best fortress among the merged provinces counts; levels are neither added nor averaged.
    // Provinces with levels 0, 2 and 1 give 2.
    record.fortressLevel = std::max(record.fortressLevel, fortress);
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (province.HasImprovement(index)) {
            ApplyImprovement(record, kImprovementEffects[static_cast<std::size_t>(index)]);
        }
    }

    const CAdvanceTuple& advances = province.GetAdvances();
    // Each advance adds one to the sum of its group, on top of what improvements added. Two merged
    // provinces with 30 and 40 land advances sum to 70 and end at 35.
    for (int advance = 0; advance < kTechnologyAdvances; ++advance) {
        if (!advances.HasAdvance(advance)) {
            continue;
        }
        if (advance < kFirstInfraAdvance) {
            record.landTech += 1.0F;
        } else if (advance < kFirstTradeAdvance) {
            record.infraTech += 1.0F;
        } else {
            record.tradeTech += 1.0F;
        }
    }

    // A levy of 1500 gives 1500 / 500 + 1 = 4. The added 1 keeps a province without any levy above
    // zero, and the cast keeps the fraction that integer division would drop.
    record.manpower += static_cast<float>(province.GetMaximumRegimentSize().GetTotal()) / 500.0F + 1.0F;
    const float gold = GetProvinceStandsScore(province.GetModifier(), province).GetGold();
    const float economy = province.GetEconomy();
    // With gold 2 and economy 3 the income grows by 6 and the population by 4500 + 3000 = 7500. A
    // province where both are 0 still brings 1 income and 1000 people.
    record.income += (gold + 1.0F) + economy;
    record.population += economy * 1500.0F + (gold * 1000.0F + 1000.0F);

    if (owner->GetGovernment() == kRepublic) {
        record.value += 100.0F;
    }
    // This loop runs over the whole advance range, not just the technology part, and feeds only
    // the value: 30 advances bring 600.
    for (int advance = 0; advance < kAdvanceCount; ++advance) {
        if (advances.HasAdvance(advance)) {
            record.value += 20.0F;
        }
    }
    // Comes on top of the effects already applied from the improvement table, whose row 31 adds no
    // value itself.
    if (province.HasImprovement(kBailiff)) {
        record.value += 100.0F;
    }
}

/// The most frequent value of a non-empty list; ties go to the value met first.
std::int32_t MostFrequent(const std::vector<std::int32_t>& list)
{
    // The list must have an entry, or front() is undefined.
    std::int32_t choice = list.front();
    std::ptrdiff_t best = 0;
    for (const std::int32_t value : list) {
        const std::ptrdiff_t count = std::count(list.begin(), list.end(), value);
        // The strict comparison settles ties: in 3, 7, 7, 3 the value 3 reaches a count of 2
        // first, and 7 with the same count does not replace it.
        if (count > best) {
            best = count;
            choice = value;
        }
    }
    return choice;
}

/// The owner among the merged provinces' owners: the country holding most of them, its
/// capital counting 10; ties go to the owner met first.
std::int32_t ChooseOwner(const TQ2ConversionTables& tables, const TQ2ProvinceRecord& record, std::int32_t q)
{
    // Stays the answer when none of the owners has a country at its home slot.
    std::int32_t chosen = record.owners.front();
    int best = 0;
    for (const std::int32_t owner : record.owners) {
        CTQCountry* country = HomeCountry(tables, owner);
        if (country == nullptr) {
            continue;
        }
        // The bonus usually outweighs plain numbers: an owner with one merged province and its
        // capital here scores 11 and beats one that holds six.
        int score = ProvinceNumberOf(tables, country->GetCapitalId()) == q ? 10 : 0;
        for (const std::int32_t other : record.owners) {
            // Countries are compared, not numbers, so two numbers whose home slots hold the same
            // country are counted together.
            if (HomeCountry(tables, other) == country) {
                score += 1;
            }
        }
        if (score > best) {
            chosen = owner;
            best = score;
        }
    }
    return chosen;
}

void Average(float& field, float count)
{
    // The count must be above 0; BuildTQ2ExportRecords settles only records with a merged
    // province.
    field /= count;
}

/// A policy slider averaged and held to 0..10.
void AveragePolicy(float& field, float count)
{
    // The starting value is part of what is divided: quality starts at 2, one improvement adds 3,
    // and with two merged provinces the result is 5 / 2 = 2.5.
    field = std::clamp(field / count, 0.0F, 10.0F);
}

// Turns one record's sums into final figures and hands its share to the owning country. It divides
// in place and appends to the country's lists, so it may run only once per record and build.
// Calling it with rising q is what keeps ownedProvinces in ascending order.
void SettleProvince(const TQ2ConversionTables& tables, TQ2ExportRecords& records, std::int32_t q)
{
    TQ2ProvinceRecord& record = records.provinces[static_cast<std::size_t>(q)];
    const auto count = static_cast<float>(record.mergedCount);
    const std::int32_t owner = ChooseOwner(tables, record, q);
    TQ2CountryRecord& country = records.countries[static_cast<std::size_t>(owner)];
    country.ownedProvinces.push_back(q);
    // The country receives the raw sum, so this has to come before the province's value is
    // rescaled below.
    country.value += record.value;
    Average(record.infantry, count);
    Average(record.cavalry, count);
    // Unlike the value, the troops go to the country as averages, so these lines must follow the
    // two divisions.
    country.infantry += record.infantry;
    country.cavalry += record.cavalry;
    record.culture = MostFrequent(record.cultures);
    record.religion = MostFrequent(record.religions);
    // One entry for each owned province, so a culture can appear many times in the country's list.
    country.cultures.push_back(record.culture);

    // Income must still be the undivided sum here, as the whole expression is divided once;
    // averaging it first would divide it twice. With value 300, income 12 and two provinces the
    // result is (1500 + 120) / 2 = 810.
    record.value = (record.value * 5.0F + record.income * 10.0F) / count;
    // Infantry and cavalry are missing on purpose of the single division, having been averaged
    // above. Fortress level and bailiff are not sums and stay as they are.
    for (float* field : {&record.population, &record.income, &record.manpower, &record.tradeTech, &record.infraTech,
                         &record.landTech}) {
        Average(*field, count);
    }
    for (float* field : {&record.aristocracy, &record.centralization, &record.innovative, &record.mercantilism,
                         &record.offensive, &record.landPolicy, &record.quality, &record.serfdom}) {
        AveragePolicy(*field, count);
    }
}

/// The provinces under the ruler's claims: a claimed county's own province, and every
/// province that lies in a claimed title of a higher tier.
void AddClaimedProvinces(const TQ2ConversionTables& tables, CCharacter& ruler, TQ2CountryRecord& country)
{
    for (const CTQID& id : ruler.GetClaims()) {
        const CClaim* claim = GetClaimById(id);
        const CTitle* title = claim != nullptr ? claim->GetTitle() : nullptr;
        // A claim id that resolves to nothing, or a claim without a title, is passed over.
        if (title == nullptr) {
            continue;
        }
        const auto index = static_cast<std::int32_t>(title->GetIndex());
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            const CProvince* province = FindProvince(id);
            if (province == nullptr) {
                continue;
            }
            // A county is matched by its id number, which equals the province id. Higher titles
            // are matched by their index against the five title ids that the province carries, so
            // one claimed kingdom brings in all the provinces that name it.
            const bool claimed = (title->IsCounty() && static_cast<std::int32_t>(title->GetIdNumber()) == id) ||
                                 index == province->GetDuchyId() || index == province->GetKingdomId() ||
                                 index == province->GetTitleId3() || index == province->GetTitleId4() ||
                                 index == province->GetTitleId5();
            const std::int32_t number = ProvinceNumberOf(tables, id);
            // Provinces merged into one number, or lying under several claims, would otherwise be
            // listed repeatedly.
            if (claimed && !ListContains(country.nationalProvinces, number)) {
                country.nationalProvinces.push_back(number);
            }
        }
    }
}

// Adds one game country to the record of its number. Several slots may share a number, so gold
// adds up over them, while culture and religion are overwritten and the last slot in the caller's
// order decides.
void AddCountry(const TQ2ConversionTables& tables, TQ2ExportRecords& records, std::int32_t slot, CTQCountry& country)
{
    const std::int32_t number = NumberOfSlot(tables, slot);
    TQ2CountryRecord& record = records.countries[static_cast<std::size_t>(number)];
    CCharacter* ruler = country.GetRuler();
    if (ruler != nullptr && ruler->GetLiege() != nullptr) {
        if (CTQCountry* top = country.GetTopLiege()) {
            const std::int32_t topNumber = NumberOfSlot(tables, SlotOf(top));
            // The vassal shares its top liege's number and so vanishes into the same record. Three
            // such vassals bring vassalMerge to -9.
            if (number == topNumber) {
                record.vassalMerge -= 3.0F;
            } else if (tables.TitleOfTQ2Country[static_cast<std::size_t>(number)] == slot) {
                // Only the country at the number's home slot is entered as a vassal; others that
                // share the number add just their ruler's gold and religion.
                TQ2CountryRecord& liege = records.countries[static_cast<std::size_t>(topNumber)];
                if (!ListContains(liege.vassals, number)) {
                    liege.vassals.push_back(number);
                }
                liege.value += 50.0F;
            }
        }
    } else if (country.IsIndependent()) {
        record.culture = GetCultureExportCulture(ruler->GetCulture());
        AddClaimedProvinces(tables, *ruler, record);
    }
    if (ruler != nullptr) {
        // The same gold goes into three separate sums.
        const float gold = ruler->GetScore().GetGold();
        record.treasuryGold += gold;
        record.diplomatsGold += gold;
        record.stabilityGold += gold;
        // Set for vassal rulers too, unlike the culture. A record that no ruler reaches keeps 5,
        // the value for "none".
        record.religion = ruler->GetReligion();
    }
}

/// Every number from 0 below the count, largest value first, ties by the lower number:
/// one order on every machine.
template <typename Record, std::size_t Count>
std::vector<std::int32_t> RankByValue(const std::array<Record, Count>& records)
{
    std::vector<std::int32_t> ranking(Count);
    std::iota(ranking.begin(), ranking.end(), 0);
    // The numbers start in ascending order and the sort is stable, which is what settles ties:
    // values 10, 30, 30 give the ranking 1, 2, 0.
    std::stable_sort(ranking.begin(), ranking.end(), [&](std::int32_t a, std::int32_t b) {
        return records[static_cast<std::size_t>(a)].value > records[static_cast<std::size_t>(b)].value;
    });
    return ranking;
}

} // namespace

TQ2ExportRecords& GetTQ2ExportRecords()
{
    // Created on the first call and kept until the program ends, so callers share one set and
    // references to it stay valid. A rebuild changes the contents under them.
    static TQ2ExportRecords records;
    return records;
}

// The steps depend on each other: provinces are summed, mirrored and settled, then countries are
// added, and ranking comes last. The conversion tables must be loaded beforehand; while they are
// all 0, no province gets a record.
void BuildTQ2ExportRecords()
{
    const TQ2ConversionTables& tables = GetTQ2ConversionTables();
    TQ2ExportRecords& records = GetTQ2ExportRecords();
    // Everything below adds or appends, so old sums and lists must go first. The fresh records
    // also bring back the sliders' starting values.
    records.provinces.fill(TQ2ProvinceRecord{});
    records.countries.fill(TQ2CountryRecord{});

    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        if (CProvince* province = FindProvince(id)) {
            AddProvince(tables, records, id, *province);
        }
    }
    // The copy happens before settling, so that each mirrored province picks its own owner and is
    // listed and counted for that country. Whatever the copy had gathered itself is replaced, even
    // by an empty record. No original is itself a copy, so the order of the pairs does not matter.
    for (const auto& [copy, original] : kMirroredProvinces) {
        records.provinces[static_cast<std::size_t>(copy)] = records.provinces[static_cast<std::size_t>(original)];
    }
    for (std::int32_t q = 0; q < kTQ2ProvinceCount; ++q) {
        // An empty record would mean a division by zero and front() on empty lists.
        if (records.provinces[static_cast<std::size_t>(q)].mergedCount > 0) {
            SettleProvince(tables, records, q);
        }
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            AddCountry(tables, records, slot, *country);
        }
    }
    // Ranking has to wait until here, because settling provinces and adding vassals both still
    // raise the countries' values.
    records.countryRanking = RankByValue(records.countries);
    records.provinceRanking = RankByValue(records.provinces);
}
