/** @file ClaimSubject.cpp What a claim's picture is made of. */
#include "widgets/ClaimSubject.h"

#include "graphics/CPortrait.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "widgets/CCoatOfArms.h"

// A claim id is resolved once, at construction, into claim, title index and holder, and both
// picture makers work from those stored results. The pointers are borrowed, while each call makes
// a new picture that the caller owns.
ClaimSubject::ClaimSubject(CTQID claimId) : claim(GetClaimById(claimId))
{
    if (claim == nullptr) {
        return;
    }
    titleIndex = claim->GetTitleIndex();
    // Without a title the holder stays null, so MakePortrait gives null and MakeArms passes zeros
    // for culture and religion.
    if (const CTitle* title = claim->GetTitle()) {
        holder = title->GetHolder();
    }
}

std::unique_ptr<CPortrait> ClaimSubject::MakePortrait() const
{
    return holder != nullptr ? std::make_unique<CPortrait>(*holder) : nullptr;
}

std::unique_ptr<CCoatOfArms> ClaimSubject::MakeArms() const
{
    if (claim == nullptr) {
        return nullptr;
    }
    const auto id = static_cast<std::int32_t>(titleIndex);
    if (holder == nullptr) {
        return std::make_unique<CCoatOfArms>(id, 0, 0);
    }
    return std::make_unique<CCoatOfArms>(id, holder->GetCulture(), holder->GetReligion());
}
