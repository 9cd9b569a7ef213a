/** @file CCoatOfArms.h A country's arms as a clickable picture. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstdint>

/// Stand-in until the coat-of-arms buttons arrive: a one-frame 128 x 128 button with the
/// country's own arms ("gfx\coa\<tag>.bmp" in the palette "coa.bmp") drawn at its
/// top-left corner, and the arms' press sound. The real one also frames them by the
/// title's tier and the holder's faith and culture, and masks them.
class CCoatOfArms : public CTQBtn {
public:
    static constexpr std::int32_t kSize = 128;
    static constexpr std::int32_t kPressSound = 26;

    /// The culture and religion choose the frame of the real arms; the stand-in keeps them.
    CCoatOfArms(std::int32_t country, std::int32_t culture, std::int32_t religion);

    std::int32_t GetCountry() const { return country_; }
    std::int32_t GetCulture() const { return culture_; }
    std::int32_t GetReligion() const { return religion_; }

private:
    std::int32_t country_;
    std::int32_t culture_;
    std::int32_t religion_;
};
