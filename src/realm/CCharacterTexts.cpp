/** @file CCharacterTexts.cpp The texts that show a character: his display name, his name with his dynasty, his titles and his portrait's tooltip. */
#include "realm/CCharacter.h"

#include "core/CharacterValueCounts.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CDynasty.h"
#include "realm/CTitle.h"
#include "realm/CTraitType.h"
#include "realm/TraitTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

/// The rank text of a title ("duke of"), chosen for the holder; a title nobody holds
/// has none.
std::string RankOfText(const CTitle& title, const CCharacter* holder)
{
    // The null test comes first because the holder is dereferenced for the call; the empty text
    // returned for a title without a holder makes TitleSentences print the bare name.
    return holder != nullptr ? title.GetHolderRankOfText(*holder) : std::string();
}

/// The titles as sentences: consecutive titles of one rank text share a sentence, "A,
/// B and C. ". The holder of each title is asked of the function given.
template <typename HolderOf>
std::string TitleSentences(const CList<CTitle*>& titles, HolderOf holderOf)
{
    // The rank text is worked out once per title and kept beside it, so the grouping below can
    // compare neighbours without asking for the holder again.
    struct Named {
        const CTitle* title;
        std::string rank;
    };
    std::vector<Named> named;
    for (const auto* node = titles.GetHead(); node != nullptr; node = node->next) {
        // The walk goes node by node so that entries marked deleted can be passed over; they take
        // no part in the grouping.
        if (node->deleted == 0) {
            named.push_back({node->data, RankOfText(*node->data, holderOf(*node->data))});
        }
    }
    std::string text;
    // Each pass writes one sentence for the run of equal rank texts starting at `first`. With
    // ranks X, X, X, Y and names A, B, C, D the result is "X A, B and C. Y D. ", if "AND" reads
    // "and". Only neighbours are joined, so X, Y, X makes three sentences.
    for (std::size_t first = 0; first < named.size();) {
        const std::string& rank = named[first].rank;
        if (!rank.empty()) {
            text += rank + " ";
        }
        text += named[first].title->GetName();
        std::size_t next = first + 1;
        for (; next < named.size() && named[next].rank == rank; ++next) {
            // The size test must stand before the look at named[next + 1], which would otherwise
            // read past the end on the final title.
            const bool last = next + 1 == named.size() || named[next + 1].rank != rank;
            text += last ? FormatLiteral(" %s ", LookupText("AND")) : std::string(", ");
            text += named[next].title->GetName();
        }
        text += ". ";
        first = next;
    }
    return text;
}

} // namespace

// Each title is worded for its own holder, so the list may mix titles of several holders and
// titles nobody holds.
std::string CCharacter::GetTitleNamesText(const CList<CTitle*>& titles)
{
    return TitleSentences(titles, [](const CTitle& title) -> const CCharacter* { return title.GetHolder(); });
}

// Unlike GetTitleNamesText, this words every title for this character, without asking the title
// who holds it.
std::string CCharacter::GetTitlesText() const
{
    std::string text = titles_.IsEmpty()
                           ? std::string(LookupText("NO_TITLE"))
                           : TitleSentences(titles_, [this](const CTitle&) { return this; });
    return text + "\n";
}

// A primary title takes precedence over a court position: the position is looked at only when
// there is no primary title, and a plain courtier or a man at no court shows his bare name.
std::string CCharacter::GetFullName() const
{
    if (const CTitle* primary = GetPrimaryTitle()) {
        return FormatLiteral("%s %s", GetName(), primary->GetFullName(*this));
    }
    if (courtPosition_ == kNotAtCourt || courtPosition_ == kCourtier) {
        return GetName();
    }
    return FormatLiteral("%s %s", GetCourtPositionName(courtPosition_), GetName());
}

std::string CCharacter::GetNameWithDynasty() const
{
    const CDynasty* dynasty = GetDynasty();
    if (dynasty == nullptr) {
        return GetName();
    }
    // The name is null for a dynasty whose block gave none; the empty string then takes its place,
    // and the result ends in the separating space.
    const char* dynastyName = dynasty->GetName();
    return FormatLiteral("%s %s", GetName(), dynastyName != nullptr ? dynastyName : "");
}

const char* CCharacter::GetPossessivePronoun() const
{
    // Any gender value other than kFemale takes the male text.
    return LookupText(gender_ == kFemale ? "FEMALE_POSSESIVE_PRONOM" : "MALE_POSSESIVE_PRONOM");
}

// Builds the text from the top down, each part closing its own line. A reserved character gets one
// fixed text and none of the figures.
std::string CCharacter::GetTooltipText()
{
    if (IsReservedCharacter()) {
        return LookupText("ANONYMOUS_SOLDIER_DESC");
    }
    std::string text = GetNameWithDynasty() + "\n";
    // This relies on the numeric order of the positions: whatever is not above kCourtier gets no
    // line.
    if (courtPosition_ > kCourtier) {
        text += FormatLiteral("%s\n", GetCourtPositionName(courtPosition_));
    }
    const int born = birthDate_.year;
    // Both texts receive the birth year first; the second number is the age for the living and the
    // year of death for the dead.
    text += IsAlive() ? FormatText(LookupText("AGE_ALIVE"), born, GetAge())
                      : FormatText(LookupText("AGE_DEAD"), born, static_cast<int>(deathDate_.year));
    text += "\n";
    if (HasLiege()) {
        // Loyalty is shown times one hundred with one decimal, so 0.755 appears as 75.5, and only
        // for a character with a liege.
        text += FormatLiteral("%s (%.1f)\n", GetLoyaltyText(*this), static_cast<double>(loyalty_ * 100.0F));
    }

    text += FormatLiteral("%s: %.0f\n", LookupText("PIETY"), static_cast<double>(score_.GetPiety()));
    text += FormatLiteral("%s: %.0f\n", LookupText("PRESTIGE"), static_cast<double>(score_.GetPrestige()));
    text += FormatLiteral("%s: %.0f\n", LookupText("SCOREGOLD"), static_cast<double>(score_.GetGold()));
    text += "\n";
    text += FormatLiteral("%s: %.0f, %s: %.0f, %s: %.0f, %s: %.0f\n", LookupText("MARTIAL"),
                          static_cast<double>(attributes_.GetMartial()), LookupText("DIPLOMACY"),
                          static_cast<double>(attributes_.GetDiplomacy()), LookupText("INTRIGUE"),
                          static_cast<double>(attributes_.GetIntrigue()), LookupText("STEWARDSHIP"),
                          static_cast<double>(attributes_.GetStewardship()));
    text += "\n";

    text += titles_.IsEmpty() ? std::string(LookupText("NO_TITLE")) : GetTitleNamesText(titles_);
    text += "\n";

    // The "TRAITS" heading is written together with the first trait found, so a character without
    // traits gets no heading; later traits are preceded by a comma.
    bool first = true;
    for (int trait = 0; trait < kTraitCount; ++trait) {
        if (!traits_.HasTrait(trait)) {
            continue;
        }
        text += first ? FormatText(LookupText("TRAITS")) : std::string(", ");
        first = false;
        const CTraitType* type = GetTraitType(trait);
        text += type != nullptr ? type->GetName() : "";
    }
    return text + "\n";
}
