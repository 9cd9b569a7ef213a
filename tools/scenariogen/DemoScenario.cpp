/** @file DemoScenario.cpp Drawing the demo game's realms, families, relations and wars, and writing them. */
#include "DemoScenario.h"

#include "core/CountrySlots.h"
#include "core/TagTable.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kStartYear = 1066;
/// The laws of the law file by group: the succession, the royal authority, the church.
const std::array<std::vector<std::string>, 3> kLaws = {{
    {"salic_primogeniture_law", "semisalic_primogeniture_law", "salic_consanguinity_law", "semisalic_consanguinity_law",
     "salic_gavelkind_law", "semisalic_gavelkind_law", "elective_law"},
    {"royal_preorgatory_law", "feudal_contract_law", "traditional_custom_law", "popular_law"},
    {"regal_supremacy", "monastic_supremacy", "ecclesical_balance", "church_supremacy"},
}};
constexpr const char* kElective = "elective_law";
/// The culture of the khan's people.
constexpr const char* kSteppeCulture = "mongol";
// The court offices the scenario fills.
constexpr int kChancellor = 2;
constexpr int kSteward = 3;
constexpr int kMarshal = 4;
constexpr int kSpymaster = 5;
constexpr int kChaplain = 6;
// The attributes of a demo person by index.
constexpr std::size_t kMartial = 0;
constexpr std::size_t kDiplomacy = 1;
constexpr std::size_t kIntrigue = 2;
constexpr std::size_t kStewardship = 3;
/// Every third Christian kingdom leaves its king's own duchy unheld.
constexpr std::size_t kUnheldDuchyEvery = 3;
/// A character is grown from this age on, and counts then among the people of his court.
constexpr int kGrownAge = 16;
/// A wife bears no child past this age.
constexpr int kLastChildAge = 45;
/// The oldest the elder of a court is at the start.
constexpr int kOldestElder = 62;
/// The hosts each side of the opening war keeps on the border, besides the king's own.
constexpr int kBorderHosts = 3;
/// The fortifications along the opening war's border, from the least to the largest.
constexpr std::array<const char*, 5> kCastles = {"hill_fort", "small_castle", "medium_castle", "large_castle",
                                                 "huge_castle"};

/// The faith of each region of the demo world: the west keeps the Roman church, the
/// east the Greek one, the south and the near east follow the Prophet, and the north
/// keeps its old gods.
const std::map<std::string, std::string> kRegionFaith = {
    {"britain", "catholic"},       {"france", "catholic"},      {"germany", "catholic"},
    {"netherlands", "catholic"},   {"spain", "catholic"},       {"italy", "catholic"},
    {"balkan", "orthodox"},        {"russia", "orthodox"},      {"eastern_europe", "orthodox"},
    {"north_africa", "muslim"},    {"middle_east", "muslim"},   {"asia_minor", "muslim"},
    {"scandinavia", "pagan"},
};

/// Traits no one is born or schooled into: standing with the church comes from deeds.
const std::set<std::string> kEarnedTraits = {"heretic", "saint", "canonized", "excommunicated"};
/// The schooling and the career of a churchman.
const std::vector<std::string> kChurchmanTraits = {"ecclesiastical_education", "scholarly_theologian"};

std::string TagOf(int slot)
{
    return GetTagFromId(slot);
}

/// The grown people the court of a realm keeps: the tier is its slot's.
int CourtPlaces(const std::string& tag)
{
    const int slot = GetIdFromTag(tag.c_str());
    return slot >= kFirstRealm ? 8 : slot >= kFirstDuchy ? 6 : 4;
}

/// Grown on the first day of the game, counted in the game's months of 30 days.
bool GrownAtStart(const DemoPerson& person)
{
    return (kStartYear - person.year) * 360 - person.month * 30 - person.day >= kGrownAge * 360;
}

bool Excludes(const TraitEntry& trait, const std::string& other)
{
    return std::find(trait.excludes.begin(), trait.excludes.end(), other) != trait.excludes.end();
}

} // namespace

DemoScenario::DemoScenario(const std::vector<LandProvince>& land, const std::map<int, std::vector<int>>& neighbours,
                           const std::map<std::string, std::map<std::string, std::vector<std::string>>>& names,
                           const std::vector<TraitEntry>& traits)
    : land_(land), neighbours_(neighbours), names_(names), traits_(traits)
{
}

std::uint32_t DemoScenario::Draw()
{
    // xorshift32: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

int DemoScenario::Between(int lowest, int highest)
{
    return lowest + static_cast<int>(Draw() % static_cast<std::uint32_t>(highest - lowest + 1));
}

int DemoScenario::NewDynasty(const LandProvince& home)
{
    ++dynasty_;
    dynastyText_ += "dynasty = { id = { type = 12 id = " + std::to_string(dynasty_) + " } name = \"" + home.name +
                    "\" province = { " + std::to_string(home.id) + " } }\n";
    return dynasty_;
}

DemoPerson& DemoScenario::NewPerson(const std::string& tag, const LandProvince& home, const std::string& religion,
                                    int dynasty, int year, bool male)
{
    DemoPerson person;
    person.id = static_cast<int>(people_.size()) + 1;
    person.dynasty = dynasty;
    person.tag = tag;
    person.culture = home.culture;
    person.religion = religion;
    person.male = male;
    person.year = year;
    person.month = Between(0, 11);
    person.day = Between(0, 29);
    const auto culture = names_.find(home.culture);
    const auto& table = culture != names_.end() ? culture->second : names_.at("none");
    const std::vector<std::string>& given = table.at(male ? "male" : "female");
    person.name = given[Draw() % given.size()];
    // Martial, diplomacy, intrigue and stewardship from poor to excellent; health and
    // fertility from fair to good.
    for (std::size_t i = 0; i < 4; ++i) {
        person.attributes[i] = Between(1, 8);
    }
    person.attributes[4] = Between(4, 7);
    person.attributes[5] = Between(4, 7);
    person.gold = Between(0, 20);
    person.prestige = Between(0, 20);
    person.piety = Between(0, 20);
    people_.push_back(person);
    DrawTraits(people_.back(), false);
    return people_.back();
}

void DemoScenario::DrawTraits(DemoPerson& person, bool churchman)
{
    if (churchman) {
        person.traits = kChurchmanTraits;
    }
    const int wanted = Between(2, 4);
    for (int tries = 0; tries < 40 && static_cast<int>(person.traits.size()) < wanted; ++tries) {
        const TraitEntry& trait = traits_[Draw() % traits_.size()];
        // Only the traits that have an opposite are a character's nature or schooling;
        // the others are ills, marks and deeds that come in play.
        if (trait.excludes.empty() || kEarnedTraits.count(trait.name) != 0 ||
            std::find(person.traits.begin(), person.traits.end(), trait.name) != person.traits.end()) {
            continue;
        }
        bool clash = false;
        for (const std::string& held : person.traits) {
            clash = clash || Excludes(trait, held);
        }
        if (!clash) {
            person.traits.push_back(trait.name);
        }
    }
}

int DemoScenario::EffectiveIntrigue(const DemoPerson& person) const
{
    int intrigue = person.Intrigue();
    for (const std::string& held : person.traits) {
        for (const TraitEntry& trait : traits_) {
            intrigue += trait.name == held ? trait.intrigue : 0;
        }
    }
    return intrigue;
}

int DemoScenario::NewRuler(const std::string& tag, const LandProvince& home, const std::string& religion, int oldest,
                           int youngest, bool churchman)
{
    const int dynasty = NewDynasty(home);
    DemoPerson& ruler = NewPerson(tag, home, religion, dynasty, Between(kStartYear - oldest, kStartYear - youngest), true);
    if (churchman) {
        DrawTraits(ruler, true);
        return ruler.id;
    }
    const int id = ruler.id;
    Marry(id);
    return id;
}

void DemoScenario::Marry(int groomId)
{
    // A copy: the people drawn below move the list.
    const DemoPerson groom = people_[static_cast<std::size_t>(groomId - 1)];
    if (kStartYear - groom.year < 20) {
        return;
    }
    // A daughter of another court of the same faith and of an age to wed him comes first.
    int bride = 0;
    for (auto it = brides_.begin(); it != brides_.end(); ++it) {
        const DemoPerson& daughter = people_[static_cast<std::size_t>(*it - 1)];
        if (daughter.religion == groom.religion && daughter.dynasty != groom.dynasty && daughter.year >= groom.year - 5 &&
            daughter.year <= groom.year + 18) {
            bride = *it;
            brides_.erase(it);
            break;
        }
    }
    if (bride == 0) {
        const LandProvince& home = HomeOfCulture(groom.culture);
        // A bride of another house: one of those already drawn, or a new one of her land.
        int dynasty = dynasty_ > 1 ? Between(1, dynasty_ - 1) : 0;
        if (dynasty == 0 || dynasty == groom.dynasty) {
            dynasty = NewDynasty(home);
        }
        bride = NewPerson(groom.tag, home, groom.religion, dynasty, groom.year + Between(0, 12), false).id;
    }
    DemoPerson& wife = people_[static_cast<std::size_t>(bride - 1)];
    DemoPerson& husband = people_[static_cast<std::size_t>(groomId - 1)];
    wife.tag = husband.tag;
    wives_[husband.id] = wife.id;
    const int wedding = std::min(std::max(wife.year, husband.year) + Between(17, 21), kStartYear - 1);
    relations_ << "marrige = { primary = " << CharacterId(husband.id) << " secondary = " << CharacterId(wife.id)
               << " startdate = " << DateBlock(wedding, Between(0, 11), Between(0, 29)) << " } ";
    AddChildren(groomId, bride, wedding);
}

void DemoScenario::AddChildren(int fatherId, int motherId, int wedding)
{
    const int motherYear = people_[static_cast<std::size_t>(motherId - 1)].year;
    const int children = Between(0, 3);
    int year = wedding + Between(1, 2);
    for (int child = 0; child < children && year < kStartYear && year < motherYear + 45; ++child) {
        const DemoPerson dad = people_[static_cast<std::size_t>(fatherId - 1)];
        DemoPerson& born = NewPerson(dad.tag, HomeOfCulture(dad.culture), dad.religion, dad.dynasty, year, Between(0, 1) == 1);
        born.father = fatherId;
        born.mother = motherId;
        born.gold = 0;
        if (!born.male && kStartYear - born.year >= 14) {
            brides_.push_back(born.id);
        }
        year += Between(1, 4);
    }
}

const LandProvince& DemoScenario::HomeOfCulture(const std::string& culture) const
{
    for (const LandProvince& province : land_) {
        if (province.culture == culture) {
            return province;
        }
    }
    return land_.front();
}

DemoScenario::Realm& DemoScenario::NewRealm(const std::string& tag, const std::string& liege, int ruler,
                                            const std::string& religion, bool ecclesiastical)
{
    Realm realm;
    realm.tag = tag;
    realm.liege = liege;
    realm.ruler = ruler;
    realm.religion = religion;
    realm.ecclesiastical = ecclesiastical;
    // Every law of the law file is in force somewhere: the realms take them in turn.
    for (std::size_t group = 0; group < kLaws.size(); ++group) {
        const std::vector<std::string>& laws = kLaws[group];
        const auto turn = static_cast<std::size_t>(realmCount_) % laws.size();
        realm.laws.push_back(group == 0 && ecclesiastical ? kElective : laws[turn]);
    }
    ++realmCount_;
    DemoPerson& person = people_[static_cast<std::size_t>(ruler - 1)];
    if (!liege.empty()) {
        // Vassals range from the disloyal to the devoted.
        person.loyalty = static_cast<float>(Between(150, 1000)) / 1000.0F;
    }
    realms_.push_back(realm);
    return realms_.back();
}

void DemoScenario::Hold(const std::string& tag, const std::string& liege, int holder)
{
    titles_.push_back(Title{tag, liege, holder, {}});
}

void DemoScenario::HoldCounties(const std::string& tag, const Duchy& duchy, std::size_t held,
                                const std::string& religion)
{
    const int lord = RulerOf(tag);
    std::vector<int> demesne;
    std::vector<const LandProvince*> granted;
    for (std::size_t i = 0; i < duchy.counties.size(); ++i) {
        const LandProvince* county = duchy.counties[i];
        if (i < held) {
            demesne.push_back(county->id);
            ownerOf_[county->id] = tag;
            Hold(TagOf(county->id), duchy.tag, lord);
        } else {
            granted.push_back(county);
        }
    }
    for (Realm& found : realms_) {
        if (found.tag == tag) {
            found.demesne.insert(found.demesne.end(), demesne.begin(), demesne.end());
        }
    }
    // The rest are the counts' own, each a country under the lord of the duchy.
    for (const LandProvince* county : granted) {
        const std::string countyTag = TagOf(county->id);
        const int count = NewRuler(countyTag, *county, religion, 60, 18, false);
        NewRealm(countyTag, tag, count, religion, false).demesne.push_back(county->id);
        people_[static_cast<std::size_t>(count - 1)].gold = Between(10, 40);
        ownerOf_[county->id] = countyTag;
        Hold(countyTag, duchy.tag, count);
    }
}

void DemoScenario::BuildKingdom(const Kingdom& kingdom)
{
    const Duchy& home = kingdom.duchies.front();
    const LandProvince& capital = *home.counties.front();
    const int king = NewRuler(kingdom.tag, capital, kingdom.religion, 65, 25, false);
    DemoPerson& person = people_[static_cast<std::size_t>(king - 1)];
    person.gold = Between(80, 250);
    person.prestige = Between(20, 80);
    // The king's officers.
    const int dynasty = person.dynasty;
    const int court[] = {kChancellor, kMarshal, kChaplain};
    for (const int office : court) {
        DemoPerson& officer = NewPerson(kingdom.tag, capital, kingdom.religion, dynasty, Between(1016, 1046), true);
        officer.court = office;
        if (office == kChancellor) {
            officer.attributes[1] = Between(6, 9);
        }
        if (office == kChaplain) {
            DrawTraits(officer, true);
        }
    }
    NewRealm(kingdom.tag, "", king, kingdom.religion, false);
    Hold(kingdom.tag, "----", king);
    Hold(home.tag, kingdom.tag, king);
    // A king holds himself no more counties than his intrigue lets him keep whole: a
    // kingdom doubles half his intrigue.
    const int limit = std::max(1, EffectiveIntrigue(people_[static_cast<std::size_t>(king - 1)]));
    HoldCounties(kingdom.tag, home, static_cast<std::size_t>(limit), kingdom.religion);
    for (std::size_t d = 1; d < kingdom.duchies.size(); ++d) {
        const Duchy& duchy = kingdom.duchies[d];
        // A few duchies of the Christian kingdoms are a bishop's, none of the steppe: a ruler
        // of the Mongol culture makes his realm a horde, and a see neither grants nor splits.
        const bool bishopric = kingdom.religion != "muslim" && kingdom.religion != "pagan" && d % 6 == 3 &&
                               duchy.counties.front()->culture != "mongol";
        const int duke = NewRuler(duchy.tag, *duchy.counties.front(), kingdom.religion, 62, 20, bishopric);
        people_[static_cast<std::size_t>(duke - 1)].gold = Between(30, 100);
        NewRealm(duchy.tag, kingdom.tag, duke, kingdom.religion, bishopric);
        Hold(duchy.tag, kingdom.tag, duke);
        // A duchy halves the duke's intrigue; a churchman's realm is not bound by it.
        const int dukeLimit =
            bishopric ? static_cast<int>(duchy.counties.size())
                      : std::max(1, EffectiveIntrigue(people_[static_cast<std::size_t>(duke - 1)]) / 2);
        if (static_cast<std::size_t>(dukeLimit) < duchy.counties.size()) {
            // A lord with vassals keeps a chancellor: the council's diplomacy holds their loyalty.
            const int house = people_[static_cast<std::size_t>(duke - 1)].dynasty;
            DemoPerson& chancellor =
                NewPerson(duchy.tag, *duchy.counties.front(), kingdom.religion, house, Between(1016, 1046), true);
            chancellor.court = kChancellor;
            chancellor.attributes[1] = Between(6, 9);
        }
        HoldCounties(duchy.tag, duchy, static_cast<std::size_t>(dukeLimit), kingdom.religion);
    }
}

void DemoScenario::BuildPapacy(const Duchy& duchy)
{
    const std::string papal = TagOf(kPapalSlot);
    const int pope = NewRuler(papal, *duchy.counties.front(), "catholic", 65, 50, true);
    people_[static_cast<std::size_t>(pope - 1)].piety = Between(150, 300);
    people_[static_cast<std::size_t>(pope - 1)].gold = Between(100, 200);
    NewRealm(papal, "", pope, "catholic", true);
    Hold(papal, "----", pope);
    Hold(duchy.tag, papal, pope);
    HoldCounties(papal, duchy, duchy.counties.size(), "catholic");
}

void DemoScenario::BuildHorde(const Duchy& duchy)
{
    const std::string horde = TagOf(kGoldenHordeSlot);
    LandProvince steppe = *duchy.counties.front();
    steppe.culture = "mongol";
    const int khan = NewRuler(horde, steppe, "pagan", 50, 30, false);
    people_[static_cast<std::size_t>(khan - 1)].gold = Between(100, 200);
    NewRealm(horde, "", khan, "pagan", false);
    Hold(horde, "----", khan);
    Hold(duchy.tag, horde, khan);
    // A Mongol realm holds what it takes: its demesne is never too large.
    HoldCounties(horde, duchy, duchy.counties.size(), "pagan");
    const std::string army = Army(duchy.counties.front()->id, duchy.counties.front()->id, "mongol", khan, 0, true);
    for (Realm& found : realms_) {
        if (found.tag == horde) {
            found.army = army;
        }
    }
}

void DemoScenario::SettleSteppe(const std::string& hordeDuchy)
{
    // A ruler of the Mongol culture makes any realm a horde that takes what it will, and
    // a court's children and new courtiers may take the culture of its capital: left
    // Mongol, a Christian duke's steppe county would breed a second horde.
    std::map<std::string, std::map<std::string, int>> cultures;
    for (const LandProvince& province : land_) {
        if (province.culture != kSteppeCulture) {
            ++cultures[province.kingdom][province.culture];
        }
    }
    for (LandProvince& province : land_) {
        const auto& counts = cultures[province.kingdom];
        if (province.culture != kSteppeCulture || province.duchy == hordeDuchy || counts.empty()) {
            continue;
        }
        province.culture = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first;
        settled_[province.id] = province.culture;
    }
}

std::vector<DemoScenario::Kingdom> DemoScenario::GatherKingdoms() const
{
    std::map<std::string, Kingdom> kingdoms;
    std::map<std::string, std::map<std::string, int>> regions;
    for (const LandProvince& province : land_) {
        Kingdom& kingdom = kingdoms[province.kingdom];
        kingdom.tag = province.kingdom;
        auto duchy = std::find_if(kingdom.duchies.begin(), kingdom.duchies.end(),
                                  [&](const Duchy& found) { return found.tag == province.duchy; });
        if (duchy == kingdom.duchies.end()) {
            kingdom.duchies.push_back(Duchy{province.duchy, {}});
            duchy = kingdom.duchies.end() - 1;
        }
        duchy->counties.push_back(&province);
        ++regions[province.kingdom][province.region];
    }
    std::vector<Kingdom> list;
    for (auto& [tag, kingdom] : kingdoms) {
        // A kingdom keeps the faith of the region most of its land lies in.
        std::string region;
        int most = 0;
        for (const auto& [name, count] : regions[tag]) {
            if (count > most) {
                most = count;
                region = name;
            }
        }
        const auto faith = kRegionFaith.find(region);
        kingdom.religion = faith != kRegionFaith.end() ? faith->second : "catholic";
        list.push_back(kingdom);
    }
    return list;
}

std::string DemoScenario::TopOf(const std::string& tag) const
{
    std::string top = tag;
    for (bool climbed = true; climbed;) {
        climbed = false;
        for (const Realm& realm : realms_) {
            if (realm.tag == top && !realm.liege.empty()) {
                top = realm.liege;
                climbed = true;
                break;
            }
        }
    }
    return top;
}

int DemoScenario::RulerOf(const std::string& tag) const
{
    for (const Realm& realm : realms_) {
        if (realm.tag == tag) {
            return realm.ruler;
        }
    }
    return 0;
}

std::string DemoScenario::ReligionOf(const std::string& tag) const
{
    for (const Realm& realm : realms_) {
        if (realm.tag == tag) {
            return realm.religion;
        }
    }
    return "catholic";
}

std::set<std::pair<std::string, std::string>> DemoScenario::BorderingRealms() const
{
    std::map<std::string, std::string> top;
    for (const Realm& realm : realms_) {
        top[realm.tag] = TopOf(realm.tag);
    }
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& [province, owner] : ownerOf_) {
        const auto found = neighbours_.find(province);
        if (found == neighbours_.end()) {
            continue;
        }
        for (const int neighbour : found->second) {
            const auto other = ownerOf_.find(neighbour);
            if (other != ownerOf_.end() && top[other->second] != top[owner]) {
                pairs.insert({top[owner], top[other->second]});
            }
        }
    }
    return pairs;
}

std::map<std::string, std::vector<int>> DemoScenario::WarBorder(const std::string& a, const std::string& b) const
{
    std::map<std::string, std::vector<int>> border;
    for (const auto& [province, owner] : ownerOf_) {
        const std::string top = TopOf(owner);
        if (top != a && top != b) {
            continue;
        }
        const std::string& enemy = top == a ? b : a;
        const auto found = neighbours_.find(province);
        for (const int neighbour : found != neighbours_.end() ? found->second : std::vector<int>{}) {
            const auto other = ownerOf_.find(neighbour);
            if (other != ownerOf_.end() && TopOf(other->second) == enemy) {
                border[top].push_back(province);
                break;
            }
        }
    }
    return border;
}

std::string DemoScenario::Army(int location, int home, const std::string& culture, int leader, int target, bool riders,
                               int divisions)
{
    const int unit = ++dynamic_;
    std::string march;
    if (target != 0) {
        march = " movetime = { year = 1066 month = january day = 9 } movement = { " + std::to_string(target) + " }";
    }
    std::string host = "unit = { id = { type = 4712 id = " + std::to_string(unit) + " } name = \"Host " +
                       std::to_string(unit) + "\" location = " + std::to_string(location) + march;
    for (int at = 0; at < divisions; ++at) {
        const int division = ++dynamic_;
        const std::string strength = riders ? "light_cav = 600 archers = 200"
                                     : at == 0 ? "militia = 300 heavy_inf = 100 archers = 50"
                                               : "militia = 200 pikemen = 80";
        host += " division = { id = { type = 4712 id = " + std::to_string(division) + " } name = \"Levy " +
                std::to_string(division) + "\" location = " + std::to_string(location) +
                (leader != 0 && at == 0 ? " leader = " + CharacterId(leader) : std::string{}) + " culture = " + culture +
                " home = " + std::to_string(home) + " strength = { " + strength + " } morale = 1.000 }";
    }
    return host + " } ";
}

std::string DemoScenario::War(int attacker, int defender)
{
    return "war = { id = { type = 4712 id = " + std::to_string(++dynamic_) + " } startdate = " + DateBlock(1065, 9) +
           " attacker = " + CharacterId(attacker) + " defender = " + CharacterId(defender) + " } ";
}

void DemoScenario::Claim(const std::string& title, int claimant)
{
    for (Title& held : titles_) {
        if (held.tag == title) {
            held.claimants.push_back(claimant);
        }
    }
}

void DemoScenario::AddUnwedKin(const Realm& realm)
{
    const DemoPerson ruler = people_[static_cast<std::size_t>(realm.ruler - 1)];
    const LandProvince& home = HomeOfCulture(ruler.culture);
    const auto wife = wives_.find(ruler.id);
    const int year = kStartYear - Between(17, 21);
    const bool parents = wife != wives_.end() && year - ruler.year >= 18 &&
                         year - people_[static_cast<std::size_t>(wife->second - 1)].year <= kLastChildAge;
    for (const bool male : {true, false}) {
        DemoPerson& kin = NewPerson(realm.tag, home, ruler.religion, ruler.dynasty,
                                    parents ? year : kStartYear - Between(17, 27), male);
        if (parents) {
            kin.father = ruler.id;
            kin.mother = wife->second;
        }
        kin.gold = 0;
    }
}

void DemoScenario::AddCouncilCandidates(const Realm& realm, bool king)
{
    const DemoPerson ruler = people_[static_cast<std::size_t>(realm.ruler - 1)];
    const LandProvince& home = HomeOfCulture(ruler.culture);
    // A king's court has its chancellor, marshal and chaplain: it lacks a good steward
    // and spymaster. Any grown courtier may sit in a duke's council but for two seats:
    // the marshal's needs a man, the chaplain's a cleric.
    if (king) {
        for (const std::size_t skill : {kStewardship, kIntrigue}) {
            NewPerson(realm.tag, home, ruler.religion, ruler.dynasty, Between(1016, 1046), true).attributes[skill] =
                Between(8, 10);
        }
        return;
    }
    DemoPerson& courtier = NewPerson(realm.tag, home, ruler.religion, ruler.dynasty, Between(1016, 1046), true);
    if (ruler.religion == "catholic" || ruler.religion == "orthodox") {
        DrawTraits(courtier, true);
        courtier.piety = Between(40, 120);
    } else {
        courtier.attributes[kMartial] = Between(8, 10);
    }
}

void DemoScenario::SeatFullCourts()
{
    std::map<std::string, int> grown;
    for (const DemoPerson& person : people_) {
        grown[person.tag] += GrownAtStart(person) ? 1 : 0;
    }
    // The seat each courtier in turn is fit and good for, men and women by turns: the
    // marshal's needs a man, the chaplain's a schooled churchman of a Christian faith
    // (elsewhere a second soldier sits there). Two courtiers make an unwed pair.
    struct Seat {
        int office;
        bool male;
        std::size_t skill;
    };
    constexpr std::array<Seat, 5> kSeats = {{{kMarshal, true, kMartial},
                                             {kChancellor, false, kDiplomacy},
                                             {kChaplain, true, kMartial},
                                             {kSteward, false, kStewardship},
                                             {kSpymaster, true, kIntrigue}}};
    for (const Realm& realm : realms_) {
        const DemoPerson ruler = people_[static_cast<std::size_t>(realm.ruler - 1)];
        const bool christian = ruler.religion == "catholic" || ruler.religion == "orthodox";
        LandProvince home = *std::find_if(land_.begin(), land_.end(),
                                          [&](const LandProvince& p) { return p.id == realm.demesne.front(); });
        home.culture = ruler.culture;
        const int house = grown[realm.tag] < CourtPlaces(realm.tag) ? NewDynasty(home) : 0;
        for (int added = 0; grown[realm.tag] + added < CourtPlaces(realm.tag); ++added) {
            const Seat& seat = kSeats[static_cast<std::size_t>(added) % kSeats.size()];
            DemoPerson& courtier =
                NewPerson(realm.tag, home, ruler.religion, house, kStartYear - Between(17, 50), seat.male);
            courtier.gold = 0;
            if (seat.office == kChaplain && christian) {
                DrawTraits(courtier, true);
                courtier.piety = Between(40, 120);
            } else {
                courtier.attributes[seat.skill] = Between(6, 9);
            }
        }
    }
}

void DemoScenario::SeatGrownSons()
{
    // The realms of the sons join the list as it is walked: an index, not an iterator.
    for (std::size_t r = 0; r < realms_.size(); ++r) {
        if (realms_[r].ecclesiastical) {
            continue;
        }
        const int father = realms_[r].ruler;
        for (std::size_t p = 0; p < people_.size() && realms_[r].demesne.size() > 1; ++p) {
            const DemoPerson& son = people_[p];
            if (son.father != father || !son.male || son.tag != realms_[r].tag || !GrownAtStart(son)) {
                continue;
            }
            const int province = realms_[r].demesne.back();
            realms_[r].demesne.pop_back();
            const std::string county = TagOf(province);
            // Copies: the new realm moves the list.
            const std::string liege = realms_[r].tag;
            const std::string religion = realms_[r].religion;
            const int id = son.id;
            NewRealm(county, liege, id, religion, false).demesne.push_back(province);
            people_[p].tag = county;
            people_[p].gold = Between(10, 40);
            ownerOf_[province] = county;
            for (Title& title : titles_) {
                title.holder = title.tag == county ? id : title.holder;
            }
        }
    }
}

void DemoScenario::SeatElders()
{
    for (const Realm& realm : realms_) {
        if (realm.ecclesiastical) {
            continue;
        }
        // A copy: the elder drawn below moves the list.
        const DemoPerson ruler = people_[static_cast<std::size_t>(realm.ruler - 1)];
        // Born in the year before her age's, so that on the first day she is that old in
        // whole years: at least three years past the last child.
        DemoPerson& elder = NewPerson(realm.tag, HomeOfCulture(ruler.culture), ruler.religion, ruler.dynasty,
                                      kStartYear - 1 - Between(kLastChildAge + 3, kOldestElder), false);
        elder.gold = 0;
    }
}

void DemoScenario::ReleaseTitle(const std::string& tag, const std::string& above)
{
    std::erase_if(titles_, [&](const Title& title) { return title.tag == tag; });
    for (Title& title : titles_) {
        if (title.liege == tag) {
            title.liege = above;
        }
    }
}

void DemoScenario::FurnishRealms(const std::vector<Kingdom>& kingdoms, const std::set<std::string>& atWar)
{
    std::set<std::string> kingTags;
    std::set<std::string> dukeTags;
    for (const Kingdom& kingdom : kingdoms) {
        kingTags.insert(kingdom.tag);
        for (const Duchy& duchy : kingdom.duchies) {
            dukeTags.insert(duchy.tag);
        }
    }
    for (const Realm& realm : realms_) {
        const bool king = kingTags.count(realm.tag) != 0;
        if (realm.ecclesiastical || (!king && dukeTags.count(realm.tag) == 0)) {
            continue;
        }
        people_[static_cast<std::size_t>(realm.ruler - 1)].prestige = king ? Between(150, 400) : Between(60, 200);
        AddUnwedKin(realm);
        AddCouncilCandidates(realm, king);
    }
    // Duchies and a kingdom that no one holds, over the demesne of Christian rulers, for
    // their claims and grants. The kingdom is one at peace, its dukes then stand alone.
    std::size_t christian = 0;
    std::string unheldKingdom;
    for (const Kingdom& kingdom : kingdoms) {
        if (kingdom.religion != "catholic" && kingdom.religion != "orthodox") {
            continue;
        }
        if (christian % kUnheldDuchyEvery == 0) {
            ReleaseTitle(kingdom.duchies.front().tag, kingdom.tag);
        } else if (unheldKingdom.empty() && atWar.count(kingdom.tag) == 0 && kingdom.duchies.size() >= 2) {
            unheldKingdom = kingdom.tag;
        }
        ++christian;
    }
    if (!unheldKingdom.empty()) {
        ReleaseKingdom(unheldKingdom);
    }
}

void DemoScenario::ReleaseKingdom(const std::string& tag)
{
    // The king keeps his own duchy as an independent duke, his court with him; his dukes
    // stand alone.
    std::string duchy;
    for (const Title& title : titles_) {
        if (duchy.empty() && title.liege == tag && title.holder == RulerOf(tag)) {
            duchy = title.tag;
        }
    }
    ReleaseTitle(tag, "----");
    for (Realm& realm : realms_) {
        realm.tag = realm.tag == tag ? duchy : realm.tag;
        if (realm.liege != tag) {
            continue;
        }
        // Its lord is now the holder of the title above its own: the duke, or none.
        realm.liege.clear();
        for (const Title& title : titles_) {
            if (title.tag == realm.tag && title.liege != "----") {
                realm.liege = title.liege;
            }
        }
    }
    for (DemoPerson& person : people_) {
        person.tag = person.tag == tag ? duchy : person.tag;
    }
    for (auto& [province, owner] : ownerOf_) {
        owner = owner == tag ? duchy : owner;
    }
}

void DemoScenario::Write(std::ostream& out, std::ostream& dynasties)
{
    std::vector<Kingdom> kingdoms = GatherKingdoms();

    // The pope's land: the Catholic duchy with the most Italian and Latin counties; the
    // khan's: the duchy with the most Mongol counties. Neither is a king's own duchy.
    const auto pick = [&](const auto& score, const std::string& faith, const std::string& skip) {
        std::pair<std::size_t, std::size_t> best{0, 0};
        int bestScore = -1;
        for (std::size_t k = 0; k < kingdoms.size(); ++k) {
            if (!faith.empty() && kingdoms[k].religion != faith) {
                continue;
            }
            for (std::size_t d = 1; d < kingdoms[k].duchies.size(); ++d) {
                const Duchy& duchy = kingdoms[k].duchies[d];
                int value = 0;
                for (const LandProvince* county : duchy.counties) {
                    value += score(*county) ? 1 : 0;
                }
                if (duchy.tag != skip && value > bestScore) {
                    bestScore = value;
                    best = {k, d};
                }
            }
        }
        return best;
    };
    const auto papal = pick([](const LandProvince& p) { return p.culture == "italian" || p.culture == "latin"; },
                            "catholic", "");
    const Duchy papalDuchy = kingdoms[papal.first].duchies[papal.second];
    const auto steppe = pick([](const LandProvince& p) { return p.culture == kSteppeCulture; }, "", papalDuchy.tag);
    const Duchy steppeDuchy = kingdoms[steppe.first].duchies[steppe.second];
    const std::string steppeKingdom = kingdoms[steppe.first].tag;
    SettleSteppe(steppeDuchy.tag);
    for (Kingdom& kingdom : kingdoms) {
        std::erase_if(kingdom.duchies, [&](const Duchy& duchy) {
            return duchy.tag == papalDuchy.tag || duchy.tag == steppeDuchy.tag;
        });
    }

    std::vector<int> kings;
    for (const Kingdom& kingdom : kingdoms) {
        BuildKingdom(kingdom);
        kings.push_back(RulerOf(kingdom.tag));
    }
    BuildPapacy(papalDuchy);
    BuildHorde(steppeDuchy);

    // The opening war: the first king whose vassal holds land on another king's border
    // marches on him from there (the first king with a neighbour, should no vassal
    // border one). Hosts stand at home and along that border on both sides, one of the
    // attacker's on the march.
    const std::string papalTag = TagOf(kPapalSlot);
    const std::string hordeTag = TagOf(kGoldenHordeSlot);
    std::string attacker;
    std::string defender;
    int from = 0;
    int to = 0;
    for (const bool byVassal : {true, false}) {
        for (const Kingdom& kingdom : kingdoms) {
            for (const Duchy& duchy : kingdom.duchies) {
                for (const LandProvince* county : duchy.counties) {
                    const auto held = ownerOf_.find(county->id);
                    if (!attacker.empty() || (byVassal && (held == ownerOf_.end() || held->second == kingdom.tag))) {
                        continue;
                    }
                    const auto found = neighbours_.find(county->id);
                    for (const int neighbour : found != neighbours_.end() ? found->second : std::vector<int>{}) {
                        const auto owner = ownerOf_.find(neighbour);
                        const std::string other = owner != ownerOf_.end() ? TopOf(owner->second) : "";
                        if (attacker.empty() && !other.empty() && other != kingdom.tag && other != papalTag &&
                            other != hordeTag) {
                            attacker = kingdom.tag;
                            defender = other;
                            from = county->id;
                            to = neighbour;
                        }
                    }
                }
            }
        }
    }
    const std::map<std::string, std::vector<int>> border = WarBorder(attacker, defender);
    for (Realm& realm : realms_) {
        if (realm.liege.empty() && realm.tag != papalTag && realm.tag != hordeTag) {
            const DemoPerson& king = people_[static_cast<std::size_t>(realm.ruler - 1)];
            const int home = realm.demesne.front();
            // The first nation's army at home is of two divisions, which its player may part.
            const int atHome = realm.tag == kingdoms.front().tag ? 2 : 1;
            realm.army = realm.tag == attacker ? Army(from, home, king.culture, king.id, to, false)
                                               : Army(home, home, king.culture, king.id, 0, false, atHome);
            const auto line = border.find(realm.tag);
            int hosts = 0;
            for (const int province : line != border.end() ? line->second : std::vector<int>{}) {
                if (province != from && hosts < kBorderHosts) {
                    realm.army += Army(province, home, king.culture, 0, 0, false);
                    ++hosts;
                }
            }
            if (realm.tag == attacker) {
                realm.army += Army(home, home, king.culture, 0, 0, false, atHome);
            }
        }
    }
    // Castles of every size along that border, on both sides.
    for (const auto& [tag, provinces] : border) {
        for (std::size_t at = 0; at < provinces.size(); ++at) {
            castles_[provinces[at]] = kCastles[at % kCastles.size()];
        }
    }

    // Three wars: the march above, the khan against the king he took his steppe from,
    // and a Catholic king against a Moslem neighbour, whose capital the crusade is called on.
    std::string wars = War(RulerOf(attacker), RulerOf(defender));
    std::set<std::string> atWar = {attacker, defender, hordeTag, steppeKingdom};
    wars += War(RulerOf(hordeTag), RulerOf(steppeKingdom));
    Claim(TagOf(to), RulerOf(attacker));
    const std::set<std::pair<std::string, std::string>> borders = BorderingRealms();
    std::string crusade;
    std::string crusader;
    std::string crusaded;
    for (const auto& [a, b] : borders) {
        const bool kingdomsBoth = a != papalTag && a != hordeTag && b != papalTag && b != hordeTag;
        if (crusade.empty() && kingdomsBoth && ReligionOf(a) == "catholic" && ReligionOf(b) == "muslim" &&
            a != attacker && a != defender && b != attacker && b != defender) {
            wars += War(RulerOf(a), RulerOf(b));
            atWar.insert({a, b});
            crusader = a;
            crusaded = b;
            for (const Realm& realm : realms_) {
                if (realm.tag == b) {
                    crusade = "crusade = { active = yes ended = no target = " + std::to_string(realm.demesne.front()) +
                              " } ";
                    Claim(TagOf(realm.demesne.front()), RulerOf(a));
                }
            }
        }
    }

    // The first nation's king claims the county nearest his capital (by the provinces
    // between) in the realm of a king of his faith with whom he is at peace, so that his
    // first screen shows a realm he may declare war on.
    const auto warBetween = [&](const std::string& a, const std::string& b) {
        const auto fight = [&](const std::string& x, const std::string& y) {
            return (x == attacker && y == defender) || (x == hordeTag && y == steppeKingdom) ||
                   (x == crusader && y == crusaded);
        };
        return fight(a, b) || fight(b, a);
    };
    const std::string& first = kingdoms.front().tag;
    const auto claimable = [&](int province) {
        const auto held = ownerOf_.find(province);
        const std::string top = held != ownerOf_.end() ? TopOf(held->second) : "";
        return !top.empty() && top != first && top != papalTag && top != hordeTag &&
               ReligionOf(top) == ReligionOf(first) && !warBetween(first, top);
    };
    std::vector<int> frontier;
    for (const Realm& realm : realms_) {
        if (realm.tag == first) {
            frontier.push_back(realm.demesne.front());
        }
    }
    std::set<int> seen(frontier.begin(), frontier.end());
    for (std::size_t at = 0; at < frontier.size(); ++at) {
        if (claimable(frontier[at])) {
            Claim(TagOf(frontier[at]), RulerOf(first));
            break;
        }
        const auto found = neighbours_.find(frontier[at]);
        for (const int neighbour : found != neighbours_.end() ? found->second : std::vector<int>{}) {
            if (seen.insert(neighbour).second) {
                frontier.push_back(neighbour);
            }
        }
    }

    // Allies of one faith, two by two, and truces between neighbours of old quarrels.
    std::map<std::string, std::vector<int>> byFaith;
    for (std::size_t k = 0; k < kingdoms.size(); ++k) {
        if (kingdoms[k].tag != attacker && kingdoms[k].tag != defender) {
            byFaith[kingdoms[k].religion].push_back(kings[k]);
        }
    }
    for (const auto& [faith, rulers] : byFaith) {
        if (rulers.size() >= 2) {
            relations_ << "alliance = { primary = " << CharacterId(rulers[0]) << " secondary = " << CharacterId(rulers[1])
                       << " startdate = " << DateBlock(1062, 4) << " } ";
        }
    }
    int truces = 0;
    for (const auto& [a, b] : borders) {
        if (truces < 3 && a < b && a != papalTag && b != papalTag && a != hordeTag && b != hordeTag &&
            a != attacker && b != attacker && ReligionOf(a) != ReligionOf(b)) {
            relations_ << "truce = { primary = " << CharacterId(RulerOf(a)) << " secondary = " << CharacterId(RulerOf(b))
                       << " startdate = " << DateBlock(1064, 6) << " enddate = " << DateBlock(1069, 6) << " } ";
            ++truces;
        }
    }

    // The papacy's protector: the first Catholic king.
    int protector = 0;
    for (std::size_t k = 0; k < kingdoms.size() && protector == 0; ++k) {
        protector = kingdoms[k].religion == "catholic" ? kings[k] : 0;
    }

    FurnishRealms(kingdoms, atWar);
    SeatFullCourts();
    // The sons leave their fathers' courts: both are filled again, after all else is drawn.
    SeatGrownSons();
    SeatFullCourts();
    SeatElders();

    // The last dynamic id the file gives, so that those made in play follow it.
    int claims = 0;
    for (const Title& title : titles_) {
        claims += static_cast<int>(title.claimants.size());
    }
    out << "name = \"Demo\" header = { name = \"Demo\" startyear = 1066 endyear = 1453 id = { type = 4712 id = "
        << dynamic_ + claims << " } ";
    WriteNations(out);
    out << "}\n\n"
        << "globaldata = { startdate = " << DateBlock(kStartYear) << " enddate = { year = 1453 month = december day = 29 } "
        << wars << "papacy = { control = " << CharacterId(protector) << " } " << crusade << "}";
    out << "\n\nrelations = { " << relations_.str() << "} ";
    for (const DemoPerson& person : people_) {
        person.Write(out);
    }
    int claim = dynamic_;
    for (const Title& title : titles_) {
        out << "\n\ntitle = { tag = " << title.tag << " liege = " << title.liege << " holder = { character = "
            << CharacterId(title.holder) << " startdate = " << DateBlock(1060) << " } ";
        for (const int claimant : title.claimants) {
            out << "claim = { id = { type = 4712 id = " << ++claim << " } character = " << CharacterId(claimant)
                << " date = " << DateBlock(1063, 2) << " } ";
        }
        out << "} ";
    }
    // The faith of every county is its realm's.
    for (const auto& [province, owner] : ownerOf_) {
        out << "\n\nprovince = { id = " << province << " religion = " << ReligionOf(TopOf(owner));
        if (const auto settled = settled_.find(province); settled != settled_.end()) {
            out << " culture = \"" << settled->second << "\"";
        }
        if (const auto castle = castles_.find(province); castle != castles_.end()) {
            out << " improvements = { " << castle->second << " = yes }";
        }
        out << " } ";
    }
    out << "\n\n\ninclude = \"db\\dynasties.txt\"\n\n";
    WriteCountries(out);
    out << "\n\ninclude = \"db\\events.txt\"\n\n\n";
    dynasties << dynastyText_;
}

void DemoScenario::WriteNations(std::ostream& out) const
{
    for (const Realm& realm : realms_) {
        if (!realm.liege.empty()) {
            continue;
        }
        out << realm.tag << " = { type = kingdom gender = male dna = \"" << PortraitGenes(realm.ruler) << "\" title = { ";
        for (const Title& title : titles_) {
            if (title.holder == realm.ruler) {
                out << title.tag << " ";
            }
        }
        out << "} } ";
    }
}

void DemoScenario::WriteCountries(std::ostream& out) const
{
    for (const Realm& realm : realms_) {
        const DemoPerson& ruler = people_[static_cast<std::size_t>(realm.ruler - 1)];
        const int since = std::clamp(ruler.year + 18, 1040, 1065);
        out << "\n\ncountry = { tag = " << realm.tag << " ruler = { character = " << CharacterId(realm.ruler)
            << " startdate = " << DateBlock(since) << " } capital = " << realm.demesne.front()
            << " controlledprovinces = { ";
        for (const int province : realm.demesne) {
            out << province << " ";
        }
        out << "} ";
        if (realm.ecclesiastical) {
            out << "form_of_goverment = ecclestical ";
        }
        out << "laws = { ";
        for (const std::string& law : realm.laws) {
            out << law << " = yes ";
        }
        out << "} " << realm.army << "} ";
    }
}
