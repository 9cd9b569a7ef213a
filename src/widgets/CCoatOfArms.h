/** @file CCoatOfArms.h A country's arms as a clickable picture, framed by the tier of its title. */
#pragma once

#include "widgets/CStatelessButton.h"

#include <cstdint>
#include <memory>

class CCharacter;

/// The 128 x 128 arms of a country id: its own arms, the frame of its tier (or, for an
/// eastern holder outside the two Christian churches, the Muslim or Turkish frame) and
/// the matching mask, composed once when it is made. Later changes of the tier or of the
/// holder's faith leave it as it was; a new one shows them.
class CCoatOfArms : public CStatelessButton {
public:
    static constexpr std::int32_t kSize = 128;
    /// "Interface_CoatOfArms.wav" of the sound table.
    static constexpr std::int32_t kPressSound = 26;

    /// The arms of the country id for a holder of the culture and religion indices.
    CCoatOfArms(std::int32_t countryId, std::int32_t culture, std::int32_t religion);
    /// The arms of the character's country for his culture and religion; a character
    /// without a country object shows the arms of id 0.
    explicit CCoatOfArms(const CCharacter& character);

    /// The arms of the country number as its ruler holds them: his culture and religion
    /// while the country object exists (0 and 0 without a ruler), else the culture its
    /// slot of the tag table records and religion 0.
    static std::unique_ptr<CCoatOfArms> OfCountry(std::int32_t country);

private:
    /// Its press sound, then arms, frame and mask drawn in that order into its picture.
    void Compose(std::int32_t countryId, std::int32_t culture, std::int32_t religion);
};
