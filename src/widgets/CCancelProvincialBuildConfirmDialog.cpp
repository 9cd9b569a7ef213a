/** @file CCancelProvincialBuildConfirmDialog.cpp The confirmation of cancelling a construction. */
#include "widgets/CCancelProvincialBuildConfirmDialog.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "world/CProvince.h"
#include "world/CProvinceImprovementType.h"

// Builds its question from the province's state each time the text is asked for, and on
// confirmation has the country post an event instead of changing the province here. Country and
// province are held by reference, so both must outlive the dialog.
CCancelProvincialBuildConfirmDialog::CCancelProvincialBuildConfirmDialog(CTQCountry& country, CProvince& province)
    : country_(country), province_(province)
{
}

CCancelProvincialBuildConfirmDialog::~CCancelProvincialBuildConfirmDialog() = default;

std::string CCancelProvincialBuildConfirmDialog::GetText() const
{
    // The construction may have finished since the window offered the cancel.
    const CProvinceImprovementType* building = province_.GetConstructionType();
    // The type is null once nothing is under construction; the format still gets both its
    // arguments then.
    const char* improvement = building != nullptr ? GetProvinceImprovementName(*building) : "";
    return FormatText(LookupText("CONFIRMCANCELBUILDING"), improvement, province_.GetName());
}

void CCancelProvincialBuildConfirmDialog::OnConfirm()
{
    country_.PostCancelBuildingProvinceImprovementEvent(province_);
}
