/** @file CCancelProvincialBuildConfirmDialog.h The confirmation of cancelling a province improvement under construction. */
#pragma once

#include "widgets/CConfirmDialog.h"

#include <string>

class CProvince;
class CTQCountry;

/// Asks "CONFIRMCANCELBUILDING" with the improvement under construction and the
/// province's name; OK has the country post the cancellation to the host.
class CCancelProvincialBuildConfirmDialog : public CConfirmDialog {
public:
    CCancelProvincialBuildConfirmDialog(CTQCountry& country, CProvince& province);
    ~CCancelProvincialBuildConfirmDialog() override;

    std::string GetText() const override;
    void OnConfirm() override;

private:
    CTQCountry& country_;
    CProvince& province_;
};
