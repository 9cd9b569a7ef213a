/** @file ListCountryNames.cpp The names of a list of countries joined into one text. */
#include "widgets/ListCountryNames.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"

#include <algorithm>

int ListCountryNames(std::string& text, const std::vector<std::int32_t>& countries, std::int32_t a, std::int32_t b)
{
    const auto shown = [a, b](std::int32_t country) {
        return country != a && country != b && GetCountryAt(country) != nullptr;
    };
    // Counted from the names that will be shown, so that a country that no longer
    // exists leaves no ", " or "and" hanging at the end.
    auto left = std::count_if(countries.begin(), countries.end(), shown);
    for (const std::int32_t country : countries) {
        if (!shown(country)) {
            continue;
        }
        text += GetCountryAt(country)->GetName();
        --left;
        if (left > 1) {
            text += ", ";
        } else if (left == 1) {
            text += LookupText("INVAND");
        }
    }
    const bool holdsExcluded = std::find(countries.begin(), countries.end(), a) != countries.end() ||
                               std::find(countries.begin(), countries.end(), b) != countries.end();
    return holdsExcluded ? 1 : 0;
}
