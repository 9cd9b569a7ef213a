/** @file TagTable.cpp The tag table: the tag, name, colour, culture and flag palette of every title and country, by id. */
#include "core/TagTable.h"

#include "core/TagColours.h"
#include "data/CNewText.h"
#include "platform/win32/WinStrings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFirstCounty = 1;
constexpr int kFirstSpareSlot = 1402;

/// The duchies' tags from id 1000 on; each line holds ten ids, the first in its comment.
constexpr std::array<const char*, 263> kDuchyTags = {
    "ABYD", "ADRI", "AEGE", "AKAB", "AKER", "ALHA", "ALJA", "ALAN", "ALEX", "ALGE", // 1000
    "ALME", "ANJO", "ANTI", "APUL", "ARGY", "ARMA", "ARME", "ARMI", "ARTO", "ASCA", // 1010
    "ASTU", "ASWA", "ATHO", "AUVE", "AZER", "AZOV", "BADA", "BAGH", "DBAS", "BAVA", // 1020
    "BELG", "BELO", "BENE", "BERG", "BERS", "BERW", "BJAR", "DBOH", "BORD", "BOSN", // 1030
    "BOUG", "BOUR", "BRAB", "BRAG", "BRAN", "BRIT", "BUTR", "CAIR", "CALA", "CAMP", // 1040
    "CATA", "CHAL", "CHAM", "CHEE", "CHER", "COIM", "CONN", "CONS", "CORD", "CORN", // 1050
    "COUR", "CRIM", "DCRO", "CUMB", "CYPR", "CYRE", "DAMA", "DAMI", "DAUP", "DEHE", // 1060
    "DONA", "DORO", "DYRR", "EDES", "ELRI", "ESFA", "ESTH", "EUPH", "FESA", "FINL", // 1070
    "FLAN", "FRAC", "FRIE", "GALA", "GALI", "GALC", "GALE", "GALL", "GENO", "DGEO", // 1080
    "GLOU", "GOTL", "GWYN", "HAIN", "HAMP", "HELL", "HLYN", "HOLS", "HOMS", "HORM", // 1090
    "ICEL", "IKON", "IMER", "ISTR", "JAMT", "KAIR", "KAPP", "KARA", "KARB", "KARE", // 1100
    "KHWA", "KIEV", "KRAI", "KRAK", "KRET", "KARN", "LANC", "LANG", "LAOD", "LEIN", // 1110
    "LEMA", "LIVO", "LOTH", "LOLO", "LURI", "LUTA", "LUXE", "LYKI", "MADA", "MALL", // 1120
    "MARA", "MARC", "MARR", "MAZA", "MAZO", "MEAT", "MECK", "MEDI", "MEIS", "DMES", // 1130
    "MILA", "MOLD", "MORA", "MOSK", "MUNS", "DNAV", "NIKA", "NIKO", "NORF", "NORM", // 1140
    "NORR", "NOVG", "ORKN", "ORLE", "OULT", "OXFO", "PALM", "PECS", "PELO", "PERE", // 1150
    "PEST", "PETR", "PICA", "PODL", "POIT", "POLO", "POMM", "PRES", "PRON", "PROV", // 1160
    "PRUS", "PSKO", "QOMA", "ROMA", "ROST", "RYAZ", "SALA", "SALI", "SAMO", "SAND", // 1170
    "SARD", "SAVO", "SAXO", "SCHW", "DSER", "SEVI", "SHIR", "SICI", "SILE", "SINA", // 1180
    "SINO", "SKAN", "SLOV", "SMOL", "SMAL", "SPMA", "SPOL", "STEI", "STRA", "STRY", // 1190
    "SUSS", "SUZD", "SWAB", "DSYR", "SZEK", "TABR", "TANG", "TEME", "THES", "THUR", // 1200
    "TIGR", "TIRO", "TORK", "TOSC", "TOUL", "TRAP", "TRIP", "TRON", "DTUN", "TURO", // 1210
    "TVER", "ULST", "UPLO", "UPPL", "URAL", "VALE", "WALL", "VARN", "WARW", "VENE", // 1220
    "VERO", "WEIS", "VIDI", "WIEL", "VISE", "VLAD", "VOLG", "VAST", "YARO", "YORK", // 1230
    "ZARB", "ZARA", "OSTE", "UGRI", "DERB", "TURK", "ATRI", "ALGA", "DCAS", "ESSX", // 1240
    "DFRA", "MORO", "MURC", "PALE", "SAMS", "SJAE", "SLAV", "SVIG", "TEJO", "THRA", // 1250
    "TOLE", "TYRE", "OSTR", // 1260
};
static_assert(kFirstDuchy + static_cast<int>(kDuchyTags.size()) == kFirstRealm);

/// The kingdoms' and other realms' tags from id 1263 on.
constexpr std::array<const char*, 138> kRealmTags = {
    "ALEP", "ARAB", "ARAG", "BASR", "BOHE", "BOLG", "BULG", "BURG", "BYZA", "CAST", // 1263
    "CROA", "CUMA", "DENM", "EGYP", "ENGL", "FRAN", "GEOR", "GERM", "HUNG", "IREL", // 1273
    "ITAL", "JERU", "LEON", "LITH", "MESO", "NAPL", "NAVA", "NAFR", "NORW", "PERS", // 1283
    "POLA", "PORT", "RUSS", "SCOT", "SERB", "SWED", "SYRI", "TRAN", "TUNI", "WALE", // 1293
    "PECH", "MJER", "MAMM", "MBAG", "MTRI", "MDAM", "MELA", "MMOS", "MEDE", "MMED", // 1303
    "MKHW", "MALE", "MSIS", "MARB", "MMAZ", "MAUR", "GPOL", "LPOL", "LOMB", "PISA", // 1313
    "PAPA", "VENI", "CILI", "ABBA", "QARA", "AYYU", "ALMO", "HAMM", "ZIRI", "ASSA", // 1323
    "BALE", "RUMS", "ZENA", "BENI", "NOSE", "MURO", "ACHA", "AYDI", "CAND", "CURO", // 1333
    "ERET", "ESTS", "GERI", "GILA", "GOLD", "GRAN", "HOSP", "HREE", "ILKH", "KAFS", // 1343
    "LETT", "MAML", "MANN", "MARI", "MENT", "MOSC", "OTTO", "PRUT", "SAME", "SARU", // 1353
    "SWIS", "TEKK", "TEUT", "TREB", "YATV", "ZEMI", "ZIYA", "ERZE", "ESAM", "FARO", // 1363
    "INGE", "KAJA", "KASS", "KEXH", "KHAZ", "KIRK", "KOLA", "LITT", "MORD", "SATA", // 1373
    "SOUM", "TAVA", "USEZ", "VOTE", "WSAM", "VLAC", "VOLH", "SGAL", "MINS", "NUBI", // 1383
    "MURA", "FATI", "SELJ", "ABKH", "KARM", "POLV", "BUKH", "TEMP", // 1393
};
static_assert(kFirstRealm + static_cast<int>(kRealmTags.size()) == kNoneSlot);

/// The colours of every county's flag.
constexpr const char* kCountyTopFlag = "purple_regular";
constexpr const char* kCountyBottomFlag = "gold_regular";

/// A built-in tag: four characters, with room for any number the format could write.
struct TagText {
    char text[16] = {};
};

/// The tag a slot is born with. Every tag of the game comes from here.
TagText BuiltInTag(int id)
{
    TagText tag;
    if (id == 0) {
        std::snprintf(tag.text, sizeof(tag.text), "----");
    } else if (id <= kLastCounty) {
        std::snprintf(tag.text, sizeof(tag.text), "C%03d", id);
    } else if (id < kFirstRealm) {
        std::snprintf(tag.text, sizeof(tag.text), "%s", kDuchyTags[id - kFirstDuchy]);
    } else if (id < kNoneSlot) {
        std::snprintf(tag.text, sizeof(tag.text), "%s", kRealmTags[id - kFirstRealm]);
    } else if (id == kNoneSlot) {
        std::snprintf(tag.text, sizeof(tag.text), "NONE");
    } else if (id < kRebelSlot) {
        std::snprintf(tag.text, sizeof(tag.text), "U%03d", id - kFirstSpareSlot);
    } else {
        std::snprintf(tag.text, sizeof(tag.text), "REBE");
    }
    return tag;
}

/// The table holds every slot's built-in tag and id from its first use, so that tags
/// can be looked up before start-up has given the slots their other fields.
std::vector<CTagEntry> BuiltInTable()
{
    std::vector<CTagEntry> entries(kCountrySlotCount);
    for (int id = 0; id < kCountrySlotCount; ++id) {
        InitTagEntry(entries[id], BuiltInTag(id).text, static_cast<std::uint32_t>(id));
    }
    return entries;
}

std::vector<CTagEntry>& Table()
{
    static std::vector<CTagEntry> table = BuiltInTable();
    return table;
}

/// A tag as the look-up compares it: A-Z lowered, as stricmp compares.
std::string FoldTag(const char* tag)
{
    std::string folded(tag);
    for (char& c : folded) {
        c = static_cast<char>(Tarsk::FoldAZ(c));
    }
    return folded;
}

struct TagIndexEntry {
    std::string key; ///< the folded tag
    int id = 0;
};

/// The built-in tags in folded order, for look-ups by tag: the province list asks for
/// several tags per province, too often to compare with every slot. A tag that two
/// slots share gives the first of them, as a walk through the table would.
const std::vector<TagIndexEntry>& TagIndex()
{
    static const std::vector<TagIndexEntry> index = [] {
        std::vector<TagIndexEntry> entries;
        entries.reserve(kCountrySlotCount);
        for (int id = 0; id < kCountrySlotCount; ++id) {
            entries.push_back({FoldTag(BuiltInTag(id).text), id});
        }
        std::stable_sort(entries.begin(), entries.end(),
            [](const TagIndexEntry& a, const TagIndexEntry& b) { return a.key < b.key; });
        return entries;
    }();
    return index;
}

const char* ProvinceName(int id)
{
    char key[16];
    std::snprintf(key, sizeof(key), "PROV%d", id);
    return LookupText(key);
}

} // namespace

CTagEntry* GetTagEntry(int id)
{
    return id >= 0 && id < kCountrySlotCount ? &Table()[id] : nullptr;
}

const char* GetTagFromId(int id)
{
    const CTagEntry* entry = GetTagEntry(id);
    return entry != nullptr ? entry->tag : "NONE";
}

int GetIdFromTag(const char* tag)
{
    if (tag == nullptr) {
        return 0;
    }
    const std::vector<TagIndexEntry>& index = TagIndex();
    const std::string key = FoldTag(tag);
    const auto found = std::lower_bound(index.begin(), index.end(), key,
        [](const TagIndexEntry& entry, const std::string& wanted) { return entry.key < wanted; });
    return found != index.end() && found->key == key ? found->id : 0;
}

const char* GetTagEntryName(int id)
{
    const CTagEntry* entry = GetTagEntry(id);
    return entry != nullptr ? entry->name : "";
}

const char* GetIdName(int id)
{
    if (id >= kFirstCounty && id <= kLastCounty) {
        return ProvinceName(id);
    }
    return GetTagEntryName(id);
}

bool IsRealCountryId(int id)
{
    return id != 0 && id != kNoneSlot && id != kRebelSlot;
}

void InitCountyTags()
{
    const char* countyOf = LookupText("COUNTY_OF");
    for (int id = kFirstCounty; id <= kLastCounty; ++id) {
        CTagEntry& entry = Table()[id];
        InitTagEntry(entry, BuiltInTag(id).text, static_cast<std::uint32_t>(id));
        std::snprintf(entry.name, sizeof(entry.name), "%s %s", countyOf, ProvinceName(id));
        entry.colour = static_cast<std::uint32_t>((id - kFirstCounty) % kTagColourCount);
        BuildFlagPalette(entry, kCountyTopFlag, kCountyBottomFlag);
    }
}

void FillTagTables()
{
    CTagEntry builtIn;
    const auto fill = [&builtIn](int id) {
        InitTagEntry(builtIn, BuiltInTag(id).text, static_cast<std::uint32_t>(id));
        CopyTagEntry(Table()[id], builtIn);
    };
    fill(0);
    for (int id = kFirstDuchy; id < kCountrySlotCount; ++id) {
        fill(id);
    }
}

void ResetTagTables()
{
    Table() = BuiltInTable();
}
