/** @file CSelectCountryEntry.h A country in the scenario's country lists: its arms and its name, grey while it may not be chosen. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>

class CCoatOfArms;

/// One country a scenario offers. Its data word is 1 while the country may be chosen and
/// 0 (as built) while it may not, which only greys its name: a grey row can still be
/// picked in its list.
class CSelectCountryEntry : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kWidth = 194;
    /// An eighth of the arms: 16 x 16.
    static constexpr std::int32_t kArmsZoom = 3;
    static constexpr std::int32_t kNameOffset = 22;

    /// The arms of the title for the culture of its tag-table slot.
    explicit CSelectCountryEntry(std::int32_t titleId);
    ~CSelectCountryEntry() override;

    /// The arms at the row's place, the name beside them: grey while it may not be
    /// chosen, else sand under the pointer, else white. 0.
    int Draw(std::int32_t pass) override;
    /// The arms' height and 2.
    std::int32_t GetHeight() const override;
    std::int32_t GetWidth() const override;

    std::int32_t GetTitleId() const { return titleId_; }

private:
    std::unique_ptr<CCoatOfArms> arms_;
    std::int32_t titleId_;
};
