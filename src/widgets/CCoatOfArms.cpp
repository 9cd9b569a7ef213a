/** @file CCoatOfArms.cpp A country's arms as a clickable picture. */
#include "widgets/CCoatOfArms.h"

#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/CoatOfArmsImages.h"
#include "graphics/CImageNode.h"
#include "graphics/SpriteHandles.h"
#include "realm/CCharacter.h"

namespace {

// Composes a country's arms into the button's own picture, once, during construction. Both
// constructors and OfCountry end in Compose, which picks a look from country, culture and religion
// and then stacks the layers. The layers are shared sprites, so DrawLayer borrows each one and
// gives back its surface and clip.
constexpr std::int32_t kDepth = 16;

/// The religions from here on are neither Catholic nor Orthodox.
constexpr std::int32_t kFirstNonChristianReligion = 2;
/// The eastern cultures, Abghazian to Mongol, of which two take the Muslim look.
constexpr std::int32_t kFirstEasternCulture = 29;
constexpr std::int32_t kLastEasternCulture = 36;
constexpr std::int32_t kMuslimCulture = 34;
constexpr std::int32_t kPersianCulture = 35;

// The holder's faith and culture are tested before the tier, so they win over it: religion 2 with
// culture 34 gives the Muslim look and with culture 30 the Turkish one, even for a kingdom's id.
// Culture 34 with religion 1 fails the first test and is framed by tier.
ArmsLook ChooseLook(std::int32_t countryId, std::int32_t culture, std::int32_t religion)
{
    if (religion >= kFirstNonChristianReligion && culture >= kFirstEasternCulture && culture <= kLastEasternCulture) {
        return culture == kMuslimCulture || culture == kPersianCulture ? ArmsLook::kMuslim : ArmsLook::kTurkish;
    }
    if (IsKingdomId(countryId)) {
        return ArmsLook::kKingdom;
    }
    return IsDuchyId(countryId) ? ArmsLook::kDuchy : ArmsLook::kCounty;
}

/// Draws one of the shared pictures into the image at its own position, and leaves it
/// drawing where it drew before.
void DrawLayer(CSpriteHandle* layer, CImageNode& into)
{
    // A null layer fails the cast too, so a picture that is absent is simply left out.
    auto* handle = dynamic_cast<SpriteHandle*>(layer);
    if (handle == nullptr) {
        return;
    }
    CSprite& sprite = handle->GetSprite();
    CImage* kept = sprite.GetSurface();
    const Windows::RECT keptClip = sprite.GetClipRect();
    sprite.SetSurface(&into);
    // The clip must cover the target image, since the one the sprite brought along belongs to the
    // surface it drew on before.
    sprite.SetClip(0, 0, into.GetWidth(), into.GetHeight());
    sprite.Draw(0);
    sprite.SetSurface(kept);
    sprite.SetClipRect(keptClip);
}

std::int32_t CountryIdOf(const CCharacter& character)
{
    const CTQCountry* country = character.GetCountry();
    return country != nullptr ? country->GetId().number : 0;
}

} // namespace

CCoatOfArms::CCoatOfArms(std::int32_t countryId, std::int32_t culture, std::int32_t religion)
    : CStatelessButton(kSize, kSize, kDepth)
{
    Compose(countryId, culture, religion);
}

CCoatOfArms::CCoatOfArms(const CCharacter& character) : CStatelessButton(kSize, kSize, kDepth)
{
    Compose(CountryIdOf(character), character.GetCulture(), character.GetReligion());
}

std::unique_ptr<CCoatOfArms> CCoatOfArms::OfCountry(std::int32_t country)
{
    std::int32_t culture = 0;
    std::int32_t religion = 0;
    const CTQCountry* object = GetCountryAt(country);
    // A country object without a ruler matches neither branch and keeps 0 and 0; the tag table is
    // consulted just when there is no object at all.
    if (object != nullptr && object->GetRuler() != nullptr) {
        culture = object->GetRuler()->GetCulture();
        religion = object->GetRuler()->GetReligion();
    } else if (object == nullptr) {
        const CTagEntry* entry = GetTagEntry(country);
        culture = entry != nullptr ? static_cast<std::int32_t>(entry->culture) : 0;
    }
    return std::make_unique<CCoatOfArms>(country, culture, religion);
}

void CCoatOfArms::Compose(std::int32_t countryId, std::int32_t culture, std::int32_t religion)
{
    SetSound(kPressSound);
    CImageNode* image = GetImage();
    if (image == nullptr) {
        return;
    }
    const ArmsLook look = ChooseLook(countryId, culture, religion);
    if (CSpriteHandle* arms = GetCountryArmsImage(countryId)) {
        // Position and zoom stay with the shared sprite and DrawLayer restores neither, so both
        // are set before each use.
        arms->SetPosition(0, 0);
        arms->SetZoom(0);
        DrawLayer(arms, *image);
    }
    // The order matters: the frame goes over the arms, and the mask over both.
    DrawLayer(GetArmsFrame(look), *image);
    if (CSpriteHandle* mask = GetArmsMask(look)) {
        mask->SetPosition(0, 0);
        DrawLayer(mask, *image);
    }
}
