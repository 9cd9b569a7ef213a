/** @file CClaimResolutionListBox.h The claims at stake on the sue-for-peace page, each click stepping a row's resolution. */
#pragma once

#include "widgets/CNewListBox.h"

/// 200 x 174; a click in it keeps no row highlighted.
class CClaimResolutionListBox : public CNewListBox {
public:
    static constexpr std::int32_t kWidth = 200;
    static constexpr std::int32_t kHeight = 174;

    CClaimResolutionListBox();

    /// The clicked row becomes the selection and steps its resolution.
    void OnEntryClicked(CNewListBoxEntry* entry) override;
};
