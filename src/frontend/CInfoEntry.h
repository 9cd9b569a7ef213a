/** @file CInfoEntry.h A row of the boxes' ranking: a country's arms at a quarter size, its realm power and its name. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>

class CCoatOfArms;

/// One country of the ranking. A click on its arms centres the map on the country's
/// capital.
class CInfoEntry : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kHeight = 30;

    explicit CInfoEntry(std::int32_t country);
    ~CInfoEntry() override;

    /// The arms at (x + 24, y) take the event; their click shows the capital. Always 0.
    int HandleEvent(CTQEvent* event) override;
    /// The arms, the realm power in the large font and the name in the bold one, white.
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override;

    std::int32_t GetCountry() const { return country_; }
    CCoatOfArms& GetCoatOfArms() const { return *coatOfArms_; }

private:
    std::int32_t country_;
    std::unique_ptr<CCoatOfArms> coatOfArms_;
};
