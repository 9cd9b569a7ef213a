/** @file CLawRadioListBoxEntry.cpp A row of the laws tab. */
#include "windows/CLawRadioListBoxEntry.h"

#include "countries/CTQCountry.h"
#include "graphics/CFont.h"
#include "realm/CLawType.h"
#include "realm/LawTable.h"

// Draws one law row on the given surface: the seal appears only for a law the country has, while
// the name is looked up by the row's value and skipped when the law or the font is null.
void CLawRadioListBoxEntry::DrawContent(CImage* surface, std::int32_t x, std::int32_t y, const CTQCountry& country,
                                        CFont* font, std::uint16_t colour)
{
    if (country.HasLaw(GetValue())) {
        GetMiniSeal().SetSurface(surface);
        GetMiniSeal().SetPosition(x, y);
        GetMiniSeal().Draw(0);
    }
    const CLawType* law = GetLawType(GetValue());
    if (law != nullptr && font != nullptr) {
        font->DrawText(law->GetName(), x + 16, y, surface, colour, nullptr);
    }
}
