/** @file ExportTQ2Scenario.cpp The second scenario format's file: header, global data, centres of trade, provinces and countries. */
#include "scenario/ExportTQ2Scenario.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/TruncateToInt.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/DataPath.h"
#include "realm/CultureTable.h"
#include "scenario/TQ2ConversionTables.h"
#include "scenario/TQ2ExportRecords.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>

namespace {

/// The earliest start the second format takes.
constexpr int kEarliestStartYear = 1419;
/// Countries the header lists as the strongest.
constexpr std::size_t kRankedCountries = 8;
/// Tags on one line of the selectable countries, numbers on one line of a province list.
constexpr int kTagsPerLine = 8;
// Numbers() starts its count anew at each call, so this limit holds for one call and not for a
// whole block.
constexpr int kNumbersPerLine = 20;
constexpr int kMaxCentresOfTrade = 15;
/// A country keeps a quarter of its provinces' levies; an army above this is written.
constexpr float kLevyShare = 0.25F;
// Compared after the levy share is taken: an arm must have more than 400 men before it, since 400
// * 0.25 is exactly 100 and does not pass.
constexpr float kLeastArmy = 100.0F;
// Only an upper limit: WriteCountry takes the smaller of the two values, so a negative treasury
// goes out unchanged.
constexpr float kMostTreasury = 2000.0F;
// Reached at 600 gold, as WriteCountry counts one diplomat for each 100 and writes nothing below
// 0.
constexpr float kMostDiplomats = 6.0F;
/// Countries of the church that the second format makes catholic whoever rules them:
/// KNI, LAT, PAP and LIV.
constexpr std::array<std::int32_t, 4> kCatholicCountries = {22, 37, 46, 256};

/// The provinces every country of the second format knows, line by line.
constexpr const char* kKnownProvinces =
    "    \t231 232 233 234 235 236 237 238 239 240 241 242 243 244 245 246 247 248 249 250 251 252 \r\n"
    "\t\t253 254 255 256 257 258 263 264 265 266 270 273 274 275 276 277 278 279 280 281 282 283\r\n"
    "\t\t284 285 286 287 288 289 290 291 292 293 294 295 296 297 298 299 300 301 302 303 304 305\r\n"
    "\t\t306 307 308 309 310 311 312 313 314 315 316 317 318 319 320 321 322 323 324 325 326 327\r\n"
    "\t\t328 329 330 331 332 333 334 335 336 337 338 339 340 341 342 343 344 345 346 347 348 349\r\n"
    "\t\t350 351 352 353 354 355 356 357 358 359 360 361 362 363 364 365 366 367 368 369 370 371\r\n"
    "\t\t372 373 374 375 376 377 378 379 380 381 382 383 384 385 386 387 388 389 390 391 392 393\r\n"
    "\t\t394 395 396 397 398 399 400 401 402 403 404 405 406 407 408 409 410 411 412 413 414 415\r\n"
    "\t\t416 417 418 419 420 421 422 423 424 425 426 427 428 429 430 431 432 433 434 435 436 437\r\n"
    "\t\t438 439 440 441 442 443 444 445 450 461 462 463 464 465 466 469 470 474 475 476 477 478\r\n"
    "\t\t479 480 481 482 483 484 485 486 490 491 492 493 494 732 733 734 735 736 737 738 739 740\r\n"
    "\t\t741 742 744 745 746 806 817 819 820 821 836 837 838 840 866 867 868 869 870 871 872 873\r\n"
    "\t\t874 875 876 877 878 879 880 881 882 915 916 917 918 919 920 921 922 923 924 925 926 927\r\n"
    "\t\t928 929 930 931 932 933 934 935 936 937 938 939 978 979 980 981 982 983 984 985 986 987\r\n"
    "\t\t988 989 990 991 992 993 994 995 996 997 998 999 1000 1001 1002 1003 1004 1005 1006 1007\r\n"
    "\t\t1008 1009 1010 1011 1012 1013 1014 1015 1016 1017 1057 1058 1331 1361 1362 1469 1466\r\n"
    "    \t1609 1610 1611 1612 1613\r\n";

/// The file being written, kept in memory and written in one go.
class Output {
public:
    // Appends the text as it stands, with no limit on its length and no meaning given to percent
    // signs. Long constant blocks such as kKnownProvinces must go through here, because Format()
    // would cut them.
    void Put(const char* text) { text_ += text; }
    // The attribute lets the compiler check the arguments against the format; the positions are 2
    // and 3 because the hidden object argument is number 1.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char line[512];
        va_list arguments;
        va_start(arguments, format);
        const int length = std::vsnprintf(line, sizeof(line), format, arguments);
        va_end(arguments);
        // vsnprintf returns the length the full text would have had, or a negative value on error.
        // The clamp keeps the append inside the buffer: a 600 character result adds its first 511,
        // an error adds nothing.
        text_.append(line, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof(line)) - 1)));
    }
    /// The whole content of a file of the data folder; nothing when it is missing.
    void Copy(const char* path)
    {
        // Opened in binary mode so that the line ends of the copied file reach the output
        // unchanged.
        std::FILE* file = OpenDataFile(path, "rb");
        if (file == nullptr) {
            return;
        }
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
            text_.append(buffer, got);
        }
        std::fclose(file);
    }
    /// Numbers as "%d " with a line end after every 20th.
    void Numbers(const std::vector<std::int32_t>& numbers)
    {
        // A last line that is not full gets no line end: 25 numbers give a break after the 20th
        // and leave five on an open line, which the caller's next text continues.
        int written = 0;
        for (const std::int32_t number : numbers) {
            Format("%d ", number);
            if (++written % kNumbersPerLine == 0) {
                Put("\r\n");
            }
        }
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Only countries that pass this test may go to WriteCountry, which divides by the number of owned
// provinces, and to CapitalOf, which takes the first of them.
bool IsPresent(const TQ2CountryRecord& country)
{
    return !country.ownedProvinces.empty();
}

const char* Tag(std::int32_t number)
{
    return GetTQ2CountryTag(static_cast<std::uint32_t>(number));
}

// The start year must be the one already raised to the earliest start, so that it agrees with the
// start date in the global data.
void WriteHeader(Output& out, const TQ2ExportRecords& records, int startYear)
{
    out.Put("#\r\n# Scenario Exported from Brannoch\r\n#\r\n");
    out.Put("header = {\r\n");
    out.Format("\tstartyear = %d\r\n", startYear);
    out.Put("\tendyear = 1820\r\n");
    out.Put("\tselectable = { \r\n");
    int listed = 0;
    for (std::int32_t number = 0; number < kTQ2CountryCount; ++number) {
        if (IsPresent(records.countries[static_cast<std::size_t>(number)])) {
            out.Format("%s ", Tag(number));
            // Counts the countries listed, not their numbers, so gaps between present countries do
            // not shorten a line: 20 tags make lines of 8, 8 and 4.
            if (++listed % kTagsPerLine == 0) {
                out.Put("\r\n");
            }
        }
    }
    out.Put("\r\n\t }\r\n");
    // Takes the ranking from its front, so it must hold at least eight entries; each one gets an
    // empty block in the order of its rank.
    for (std::size_t rank = 0; rank < kRankedCountries; ++rank) {
        out.Format("\t%s = {\r\n", Tag(records.countryRanking[rank]));
        out.Put("\t}\r\n");
    }
    out.Put("\r\n}\r\n\r\n");
    out.Put("\r\n");
}

void WriteGlobalData(Output& out, const TQ2ExportRecords& records, const CDate& start)
{
    out.Put("globaldata = { \r\n");
    out.Put("    startdate = { \r\n");
    out.Format("        year = %d\r\n", start.year);
    out.Format("        month = %s\r\n", CDate::GetMonthNameKey(start.month));
    out.Format("        day = %d\r\n", start.day);
    out.Put("    }\r\n");
    out.Put("    enddate = { \r\n        year = 1820\r\n        month = december \r\n        day = 29 \r\n    }\r\n");
    // Each vassal is named in one alliance only, under the first liege that lists it.
    std::array<bool, kTQ2CountryCount> allied{};
    int alliance = 1;
    // Lieges are visited by rising number, so of two that list the same vassal the one with the
    // lower number gets the alliance.
    for (std::int32_t liege = 0; liege < kTQ2CountryCount; ++liege) {
        const TQ2CountryRecord& country = records.countries[static_cast<std::size_t>(liege)];
        // A country without provinces is passed over before its vassals are marked, which leaves
        // them free for a later liege.
        if (!IsPresent(country)) {
            continue;
        }
        for (const std::int32_t vassal : country.vassals) {
            if (allied[static_cast<std::size_t>(vassal)]) {
                continue;
            }
            allied[static_cast<std::size_t>(vassal)] = true;
            out.Put("    alliance = { \r\n");
            // The id rises only when a block is written, so the alliances are numbered from 1
            // without gaps.
            out.Format("        id = { type = 6000 id = %d }  \r\n", alliance++);
            out.Put("        type = vassalization \r\n");
            // One year after the end date written above, so the alliance does not run out within
            // the scenario.
            out.Put("        expirydate = { year = 1821 }\r\n");
            out.Format("        participant = { %s %s } \r\n", Tag(liege), Tag(vassal));
            out.Put("    } \r\n");
        }
    }
    out.Put("}\r\n\r\n\r\n\r\n\r\n");
}

/// The fifteen richest provinces become centres of trade, at most one for each country.
void WriteCentresOfTrade(Output& out, TQ2ExportRecords& records)
{
    // Counts the centres written, not the provinces looked at, so the walk can go far beyond the
    // fifteenth province of the ranking.
    int centres = 0;
    for (const std::int32_t q : records.provinceRanking) {
        if (centres >= kMaxCentresOfTrade) {
            break;
        }
        std::int32_t receiver = 0;
        // Searches from the highest number down and stops at the first owner: if two countries
        // held the same province, the one with the higher number would receive the centre.
        for (std::int32_t number = kTQ2CountryCount - 1; number >= 0; --number) {
            if (ListContains(records.countries[static_cast<std::size_t>(number)].ownedProvinces, q)) {
                receiver = number;
                break;
            }
        }
        TQ2CountryRecord& country = records.countries[static_cast<std::size_t>(receiver)];
        // The province is skipped, not handed to another country; the next one in the ranking gets
        // its chance instead.
        if (country.hasCentreOfTrade != 0) {
            continue;
        }
        // The mark is kept in the country's own record, which is why this function takes the
        // records writable while the other writers take them const.
        country.hasCentreOfTrade = 1;
        ++centres;
        out.Put("cot = { \r\n");
        out.Format("    location = %d \r\n", q);
        out.Format("\t\tmerchant = { TAG = %s level = 3  }\r\n", Tag(receiver));
        out.Put("    } \r\n");
    }
    out.Put("\r\n");
}

// Uses the same religion numbers as WriteCountryReligion, but the plain form of the statement that
// a province block has; a number other than 0, 1 and 2 becomes pagan.
void WriteReligionChange(Output& out, std::int32_t religion)
{
    switch (religion) {
    case 0:
        out.Put("    religion = catholic\r\n");
        break;
    case 1:
        out.Put("    religion = orthodox\r\n");
        break;
    case 2:
        out.Put("    religion = sunni\r\n");
        break;
    default:
        out.Put("    religion = pagan\r\n");
        break;
    }
}

void WriteProvinces(Output& out, const TQ2ExportRecords& records)
{
    const TQ2ConversionTables& tables = GetTQ2ConversionTables();
    for (std::int32_t q = 0; q < kTQ2ProvinceCount; ++q) {
        const TQ2ProvinceRecord& province = records.provinces[static_cast<std::size_t>(q)];
        // A record with nothing merged into it gets no block at all, so the ids in the file can
        // have gaps.
        if (province.mergedCount <= 0) {
            continue;
        }
        out.Put("province = {\r\n");
        out.Format("\tid = %d\r\n", q);
        out.Format("\tmanpower = %d\r\n", TruncateToInt(province.manpower));
        // The income is cut to a whole number before the division and again after 1 is added:
        // 100.9 becomes 100, then 26.73 + 1 = 27.73, written as 27. An income of 0 is therefore
        // written as 1.
        out.Format("\tincome = %d\r\n",
                   TruncateToInt(static_cast<float>(TruncateToInt(province.income)) / 3.741F + 1.0F));
        // Religion and culture are written only where they differ from the conversion table. A
        // province that the table's file does not list is compared with that table's defaults:
        // kReligionOther and culture 0.
        if (province.religion != tables.TQ2ProvinceReligion[static_cast<std::size_t>(q)]) {
            WriteReligionChange(out, province.religion);
        }
        if (province.culture != tables.TQ2ProvinceCulture[static_cast<std::size_t>(q)]) {
            out.Format("    culture = %s\r\n", GetCultureExportGroupWord(province.culture));
        }
        out.Put("}\r\n");
    }
    out.Put("\r\n\r\n\r\n");
}

/// The religion line, and the technology group it makes.
const char* WriteCountryReligion(Output& out, std::int32_t number, std::int32_t religion)
{
    // The replacement comes before the switch, so it settles the technology group as well: country
    // 46 with religion 1 is written as catholic and gets "latin", not "orthodox".
    if (std::find(kCatholicCountries.begin(), kCatholicCountries.end(), number) != kCatholicCountries.end()) {
        religion = 0;
    }
    switch (religion) {
    case 1:
        out.Put("    religion = { type = orthodox }\r\n");
        return "orthodox";
    case 2:
        out.Put("    religion = { type = sunni }\r\n");
        return "muslim";
    case 0:
        out.Put("    religion = { type = catholic }\r\n");
        return "latin";
    default:
        out.Put("    religion = { type = pagan }\r\n");
        return "exotic";
    }
}

/// The country's own culture, every culture of at least a third of its provinces, or
/// else the culture of its first province.
void WriteCountryCultures(Output& out, const TQ2CountryRecord& country)
{
    out.Put("    culture = {\r\n");
    bool written = false;
    // Culture 0 counts here as no culture of its own, which leaves the choice to the provinces.
    if (country.culture != 0) {
        out.Format("                type = %s\r\n", GetCultureExportGroupWord(country.culture));
        written = true;
    }
    // With 7 provinces the third is 2.33, so a culture needs 3 of them. The country must own at
    // least one province: with none the third would be 0 and cultures with no province would pass
    // too.
    const float third = static_cast<float>(country.ownedProvinces.size()) / 3.0F;
    for (std::int32_t culture = 0; culture < kCultureCount; ++culture) {
        const auto count = std::count(country.cultures.begin(), country.cultures.end(), culture);
        // The country's own culture is left out because it was written above and would appear
        // twice.
        if (static_cast<float>(count) >= third && culture != country.culture) {
            out.Format("                type = %s\r\n", GetCultureExportGroupWord(culture));
            written = true;
        }
    }
    // Reached when the cultures are too scattered: four provinces of four cultures give a third of
    // 1.33, which no single province meets.
    if (!written && !country.cultures.empty()) {
        out.Format("                type = %s\r\n", GetCultureExportGroupWord(country.cultures.front()));
    }
    out.Put("\t} \r\n");
}

/// The capital: the country's own capital where it owns it, else its first province.
std::int32_t CapitalOf(std::int32_t number, const TQ2CountryRecord& country)
{
    const TQ2ConversionTables& tables = GetTQ2ConversionTables();
    // The table leads from the second format's country back to the slot of the game's country,
    // whose capital is a province of the game and must be converted before it can be compared.
    const CTQCountry* home = GetCountryAt(tables.TitleOfTQ2Country[static_cast<std::size_t>(number)]);
    if (home != nullptr) {
        const std::int32_t capital = home->GetCapitalId();
        if (capital >= 0 && capital < kProvinceCount) {
            const std::int32_t q = tables.TQ2ProvinceOfProvince[static_cast<std::size_t>(capital)];
            // Without this test the result could lie in another country; then no city in
            // WriteCountry would be marked as the capital, and the army would stand on foreign
            // land.
            if (ListContains(country.ownedProvinces, q)) {
                return q;
            }
        }
    }
    // Needs a country that owns something; IsPresent has made sure of that before WriteCountry is
    // called.
    return country.ownedProvinces.front();
}

// Turns gold into a level from -3 to 3. From 0 up, each full 100 gives one level, at most 3: 99
// gives 0, 250 gives 2, 900 gives 3. Any debt costs at least one level: -50 gives -1, -51 and -100
// give -2, and anything below -100 gives -3.
int StabilityOf(float gold)
{
    if (gold >= 0.0F) {
        return gold / 100.0F > 3.1F ? 3 : TruncateToInt(gold / 100.0F);
    }
    if (gold < -100.0F) {
        return -3;
    }
    return gold < -50.0F ? -2 : -1;
}

/// The sum of one field over the country's provinces.
template <typename Field>
float SumOf(const TQ2ExportRecords& records, const TQ2CountryRecord& country, Field field)
{
    // The field is a pointer to a member of the province record, so one loop serves all technology
    // and policy values; callers divide the sum to get the mean.
    float sum = 0.0F;
    for (const std::int32_t q : country.ownedProvinces) {
        sum += records.provinces[static_cast<std::size_t>(q)].*field;
    }
    return sum;
}

// The land unit number is shared by all countries through the reference, so that no two armies in
// the file get the same id.
void WriteCountry(Output& out, const TQ2ExportRecords& records, std::int32_t number, int& landUnit)
{
    const TQ2CountryRecord& country = records.countries[static_cast<std::size_t>(number)];
    // Kept as a float so that the means below are not cut by integer division; it is at least 1
    // for a present country.
    const auto n = static_cast<float>(country.ownedProvinces.size());
    out.Put("\r\n\r\ncountry = { \r\n");
    out.Format("    tag = %s\r\n", Tag(number));
    out.Format("    treasury = %.2f\r\n", static_cast<double>(std::min(country.treasuryGold, kMostTreasury)));
    out.Format("    diplomats = %.2f \r\n",
               static_cast<double>(std::clamp(country.diplomatsGold / 100.0F, 0.0F, kMostDiplomats)));
    // Writes its line at once, and the group it returns is held until the technology block further
    // down.
    const char* group = WriteCountryReligion(out, number, country.religion);
    WriteCountryCultures(out, country);

    out.Put("    knownprovinces = { \r\n");
    out.Put(kKnownProvinces);
    out.Put("\t} \r\n");
    out.Put("    ownedprovinces = { \r\n");
    out.Numbers(country.ownedProvinces);
    out.Put("\t}\r\n");
    out.Put("    controlledprovinces = { \r\n");
    // The same list as the owned provinces, so the scenario starts with no province under foreign
    // control.
    out.Numbers(country.ownedProvinces);
    out.Put("\t } \r\n");
    out.Put("    nationalprovinces = { \r\n");
    out.Numbers(country.ownedProvinces);
    // The national provinces are the owned ones followed by these, the claims on land the country
    // does not own. Filtering them keeps a province from being listed twice.
    std::vector<std::int32_t> claimed;
    for (const std::int32_t q : country.nationalProvinces) {
        if (!ListContains(country.ownedProvinces, q)) {
            claimed.push_back(q);
        }
    }
    out.Numbers(claimed);
    out.Put("\t } \r\n");

    const std::int32_t capital = CapitalOf(number, country);
    // A level is the mean over the provinces divided by ten and cut: a sum of 90 over 4 provinces
    // gives 90 / 40 = 2.25, level 2.
    const auto level = [&](float TQ2ProvinceRecord::*field) {
        return TruncateToInt(SumOf(records, country, field) / (n * 10.0F));
    };
    out.Put("    technology = {\r\n");
    out.Format("\t\tstability = { level = %d }\r\n", StabilityOf(country.stabilityGold));
    out.Format("        infra = { level = %d }\r\n", level(&TQ2ProvinceRecord::infraTech));
    out.Format("\t  \ttrade = { level = %d }\r\n", level(&TQ2ProvinceRecord::tradeTech));
    out.Format("        land = { level = %d } \r\n", level(&TQ2ProvinceRecord::landTech));
    out.Put("        naval = { level = 0 } \r\n");
    out.Format("        group = %s\r\n", group);
    out.Put("    } \r\n");

    // Policies are plain means, without the division by ten: a sum of 18 over 4 provinces gives
    // 4.5, written as 4.
    const auto policy = [&](float TQ2ProvinceRecord::*field) {
        return TruncateToInt(SumOf(records, country, field) / n);
    };
    // Worked out apart from the other policies because vassalMerge is taken off the mean, which
    // can push it below zero; the line below then writes 0. A mean of 4.5 less 1 gives 3, a mean
    // of 0.4 less 1 gives 0.
    const float centralization = SumOf(records, country, &TQ2ProvinceRecord::centralization) / n - country.vassalMerge;
    out.Put("    policy = { \r\n");
    out.Format("        aristocracy = %d \r\n", policy(&TQ2ProvinceRecord::aristocracy));
    out.Format("        centralization = %d\r\n", centralization >= 0.0F ? TruncateToInt(centralization) : 0);
    out.Format("        innovative = %d\r\n", policy(&TQ2ProvinceRecord::innovative));
    out.Format("        mercantilism = %d \r\n", policy(&TQ2ProvinceRecord::mercantilism));
    out.Format("        offensive = %d \r\n", policy(&TQ2ProvinceRecord::offensive));
    out.Format("        land = %d\r\n", policy(&TQ2ProvinceRecord::landPolicy));
    out.Format("        quality = %d \r\n", policy(&TQ2ProvinceRecord::quality));
    out.Format("        serfdom = %d \r\n", policy(&TQ2ProvinceRecord::serfdom));
    out.Put("        }\r\n");

    for (const std::int32_t q : country.ownedProvinces) {
        const TQ2ProvinceRecord& province = records.provinces[static_cast<std::size_t>(q)];
        out.Put("\tcity = {\r\n");
        out.Format("        location = %d \r\n", q);
        out.Format("        population = %d\r\n", TruncateToInt(province.population));
        if (province.fortressLevel > 0) {
            out.Format("\t\t fortress = { level = %d }  \r\n", province.fortressLevel);
        }
        if (province.bailiff != 0) {
            out.Put("\t\t bailiff = yes\r\n");
        }
        // CapitalOf returns one of the owned provinces, so this loop does meet it.
        if (q == capital) {
            out.Put("        capital = yes \r\n");
        }
        out.Put("        } \r\n");
    }

    const float infantry = country.infantry * kLevyShare;
    const float cavalry = country.cavalry * kLevyShare;
    // One arm above the limit is enough, and both are then written: 2000 infantry and 40 cavalry
    // give an army of 500 and 10. With neither above it the country gets no army and uses up no
    // id.
    if (infantry > kLeastArmy || cavalry > kLeastArmy) {
        out.Put("\tlandunit = {  \r\n");
        out.Format("        id = { type = 5921 id = %d } \r\n", landUnit++);
        out.Put("        name = \"Main Army\" \r\n");
        out.Format("        location = %d \r\n", capital);
        out.Format("        infantry = %d \r\n", TruncateToInt(infantry));
        out.Format("        cavalry = %d  \r\n", TruncateToInt(cavalry));
        out.Put("        artillery = 0 \r\n");
        out.Put("    } \r\n");
    }
    out.Put("\r\n}\r\n\r\n");
}

} // namespace

// Builds the whole text before it opens the target, so a failure in the tables leaves an existing
// file of that name untouched. The blocks are appended in the order of the file, and the writers
// depend on the tables and records prepared first.
bool ExportTQ2Scenario(const char* fileName)
{
    if (fileName == nullptr || !LoadTQ2ConversionTables()) {
        return false;
    }
    BuildTQ2ExportRecords();
    TQ2ExportRecords& records = GetTQ2ExportRecords();

    // A copy, so raising the start to the earliest year does not move the running game's date. A
    // game in 1200 is exported with the year 1419; a later date is kept.
    CDate start = GetCurrentDate();
    const CDate earliest(0, 0, kEarliestStartYear);
    if (!(start >= earliest)) {
        start = earliest;
    }

    Output out;
    WriteHeader(out, records, start.year);
    WriteGlobalData(out, records, start);
    WriteCentresOfTrade(out, records);
    // Follows the computed centres directly. If this file cannot be opened nothing is added and
    // the export goes on.
    out.Copy("db\\tq2_rotw_cot.txt");
    WriteProvinces(out, records);
    // Lives outside the loop so that the numbering of armies runs on from one country to the next.
    int landUnit = 1;
    for (std::int32_t number = 0; number < kTQ2CountryCount; ++number) {
        if (IsPresent(records.countries[static_cast<std::size_t>(number)])) {
            WriteCountry(out, records, number, landUnit);
        }
    }
    out.Put("\r\n\r\n\r\n\r\n");
    out.Copy("db\\tq2_rotw_misc.txt");
    out.Put("include = \"db\\events.txt\"\r\n");

    // Binary mode, because the text already holds its own "\r\n" line ends and a text mode could
    // change them.
    std::FILE* file = OpenDataFile(fileName, "wb");
    if (file == nullptr) {
        return false;
    }
    const std::string& text = out.Text();
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered data may fail to reach the disk only at the close, so both results count. The close
    // stands first in the condition so that it runs even after a short write.
    if (std::fclose(file) != 0 || !written) {
        // A cut-off scenario would load as a different game: leave none.
        if (const std::optional<std::string> path = ResolveDataPath(fileName, DataPathUse::Read)) {
            std::remove(path->c_str());
        }
        return false;
    }
    return true;
}
