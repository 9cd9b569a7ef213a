/** @file CharacterTargetConditions.cpp The characters that the scope-changing conditions move to. */
#include "script/CharacterTargetConditions.h"

#include "core/CRef.h"
#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CCharacter.h"
#include "script/CCharacterCondition.h"
#include "script/RealmRelations.h"

#include <algorithm>

namespace {

/// The ruler of the country; null without a country.
CCharacter* RulerOf(const CTQCountry* country)
{
    return country != nullptr ? country->GetRuler() : nullptr;
}

/// The holder of the council seat of his country; null without a country.
CCharacter* Councillor(const CCharacter& character, std::int32_t position)
{
    const CTQCountry* country = character.GetCountry();
    return country != nullptr ? country->GetCouncillor(position) : nullptr;
}

/// The characters of the references that are in the game, in list order.
template <typename References>
std::vector<CCharacter*> Resolved(const References& references)
{
    // References that no longer lead to a character are skipped, so the result can be shorter than
    // the list and holds no nulls.
    std::vector<CCharacter*> characters;
    for (const CRef<CCharacter>& reference : references) {
        if (CCharacter* character = reference.Get()) {
            characters.push_back(character);
        }
    }
    return characters;
}

/// The characters of the list, in list order.
std::vector<CCharacter*> Listed(const CList<CCharacter*>& list)
{
    // Copies each pointer as it stands, with no filter, unlike Resolved.
    std::vector<CCharacter*> characters;
    for (CCharacter* character : list) {
        characters.push_back(character);
    }
    return characters;
}

/// The rulers of the real countries that pass the test, in slot order: the slots of
/// no country of its own (0, 1401, 1422) are passed over.
template <typename Test>
std::vector<CCharacter*> Rulers(Test test)
{
    std::vector<CCharacter*> rulers;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        // The slot index doubles as the country id here. An empty slot, an excluded slot and a
        // country without a ruler all end as null and are skipped by the next test.
        CCharacter* ruler = country != nullptr && IsRealCountryId(slot) ? country->GetRuler() : nullptr;
        if (ruler != nullptr && test(*ruler)) {
            // Nothing removes duplicates: a character who rules two countries is listed once for
            // each.
            rulers.push_back(ruler);
        }
    }
    return rulers;
}

} // namespace

// Conditions with a single target return a list of one entry, and that entry is null when there is
// no such character. This differs from the empty list that the "any_" conditions give when nothing
// matches.
std::vector<CCharacter*> CCharacterFatherCondition::Targets(CCharacter& character) const
{
    return {character.GetFather()};
}

std::vector<CCharacter*> CCharacterMotherCondition::Targets(CCharacter& character) const
{
    return {character.GetMother()};
}

// Resolves the same first-partner id as "is_married", so the two agree on whether there is a
// spouse.
std::vector<CCharacter*> CCharacterSpouseCondition::Targets(CCharacter& character) const
{
    return {CRef<CCharacter>(character.GetFirstPartnerId()).Get()};
}

std::vector<CCharacter*> CCharacterLiegeCondition::Targets(CCharacter& character) const
{
    return {character.GetLiege()};
}

std::vector<CCharacter*> CCharacterRulerCsc::Targets(CCharacter& character) const
{
    return {RulerOf(character.GetCountry())};
}

// Starts from the top country, where "ruler_csc" uses his own; the two can differ for a character
// whose country has a liege.
std::vector<CCharacter*> CCharacterRealmRulerCondition::Targets(CCharacter& character) const
{
    return {RulerOf(character.GetTopCountry())};
}

// The councillor scopes share one helper and differ only in the seat they ask for. The seat is
// that of the character's country, so he need not hold any office himself.
std::vector<CCharacter*> CCharacterChancellorCsc::Targets(CCharacter& character) const
{
    return {Councillor(character, CCharacter::kChancellor)};
}

std::vector<CCharacter*> CCharacterStewardCsc::Targets(CCharacter& character) const
{
    return {Councillor(character, CCharacter::kSteward)};
}

std::vector<CCharacter*> CCharacterMarshalCsc::Targets(CCharacter& character) const
{
    return {Councillor(character, CCharacter::kMarshal)};
}

std::vector<CCharacter*> CCharacterSpymasterCsc::Targets(CCharacter& character) const
{
    return {Councillor(character, CCharacter::kSpymaster)};
}

std::vector<CCharacter*> CCharacterChaplainCsc::Targets(CCharacter& character) const
{
    return {Councillor(character, CCharacter::kChaplain)};
}

// The starting character plays no part: the pope is the same from every scope, as is the
// controller below.
std::vector<CCharacter*> CCharacterPapacyCsc::Targets(CCharacter&) const
{
    CPapacy* papacy = GetPapacy();
    return {papacy != nullptr ? papacy->GetPope() : nullptr};
}

std::vector<CCharacter*> CCharacterPapalControllerCsc::Targets(CCharacter&) const
{
    const CPapacy* papacy = GetPapacy();
    return {papacy != nullptr ? papacy->GetController() : nullptr};
}

std::vector<CCharacter*> CCharacterPrimaryHeirCsc::Targets(CCharacter& character) const
{
    // Without a primary title the heirs are not consulted and the list is empty, not a single
    // null.
    if (character.GetPrimaryTitle() == nullptr) {
        return {};
    }
    const CList<CRef<CCharacter>> heirs = character.GetHeirs();
    // The emptiness test protects the read of the head. Only the first heir is tried: if his
    // reference leads to nobody the result is null, and the second heir is not taken instead.
    return {heirs.IsEmpty() ? nullptr : heirs.GetHead()->data.Get()};
}

std::vector<CCharacter*> CCharacterAnyCourtierCondition::Targets(CCharacter& character) const
{
    CTQCountry* country = character.GetCountry();
    if (country == nullptr) {
        return {};
    }
    return Listed(country->GetCourtiers());
}

std::vector<CCharacter*> CCharacterAnyVassalCondition::Targets(CCharacter& character) const
{
    return Resolved(character.GetVassals());
}

std::vector<CCharacter*> CCharacterAnyChildCondition::Targets(CCharacter& character) const
{
    return Resolved(character.GetChildren());
}

std::vector<CCharacter*> CCharacterAnyAlliedRulerCondition::Targets(CCharacter& character) const
{
    return Listed(character.GetAllies());
}

std::vector<CCharacter*> CCharacterAnyRulerCondition::Targets(CCharacter&) const
{
    return Rulers([](const CCharacter&) { return true; });
}

// The character is captured by reference, which holds because Rulers runs the test and finishes
// before this method returns. If he is a ruler himself, he matches his own religion and is in the
// list.
std::vector<CCharacter*> CCharacterAnySameReligionRulerCondition::Targets(CCharacter& character) const
{
    return Rulers([&character](const CCharacter& ruler) { return ruler.GetReligion() == character.GetReligion(); });
}

std::vector<CCharacter*> CCharacterAnySameCultureRulerCondition::Targets(CCharacter& character) const
{
    return Rulers([&character](const CCharacter& ruler) { return ruler.GetCulture() == character.GetCulture(); });
}

std::vector<CCharacter*> CCharacterAnyEnemyCsc::Targets(CCharacter& character) const
{
    return GetWarEnemies(character);
}

// Keeps "max" for Targets and passes all other keys to the base class. The value is stored
// unclamped.
int CCharacterAnyPrecursorCondition::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_max) {
        return CCharacterScopeCondition::ReadField(reader);
    }
    max_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
    return 0;
}

std::vector<CCharacter*> CCharacterAnyPrecursorCondition::Targets(CCharacter& character) const
{
    std::vector<CCharacter*> precursors;
    // Limits the walk whatever the script says: -2 becomes 0 and gives an empty list, 80 becomes
    // 50. The upper bound also ends the loop should the chain of fathers ever lead back to itself.
    const std::int32_t generations = std::clamp(max_, 0, 50);
    // The size of the list serves as the generation counter. With "max" 2 the father and
    // grandfather are added, then 2 < 2 fails and the great-grandfather is left out. The character
    // himself is not included.
    for (CCharacter* father = character.GetFather(); father != nullptr && std::ssize(precursors) < generations;
         father = father->GetFather()) {
        precursors.push_back(father);
    }
    return precursors;
}
