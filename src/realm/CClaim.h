/** @file CClaim.h A character's claim on a title, an object of its own that events name by its id. */
#pragma once

#include "core/CDate.h"
#include "core/CIdentity.h"
#include "core/CRef.h"
#include "data/CLScripter.h"
#include "data/CTQID.h"
#include "realm/TitleTable.h"

#include <cstdint>

class CCharacter;
class CScriptReader;
class CTitle;

/// Ties a claimant, by his id, to a title, by its index, perhaps from a date. The title
/// owns its claims; the claimant keeps only the claim's id.
class CClaim : public CLScripter, public CIdentity {
public:
    /// A claim on the title (an index 0..1422) with the claimant's id (null for
    /// nobody yet) and no date.
    explicit CClaim(std::uint32_t title, CTQID claimant = CTQID{});
    /// Its claimant's claims are looked at again (NoteClaimsChanged).
    ~CClaim() override;

    /// As the base; its claimant's claims are looked at again. A new id leaves the old
    /// one through it.
    int Unregister() override;

    /// The claimant, when his id names a character; null otherwise.
    CCharacter* GetClaimant() const;
    CTQID GetClaimantId() const { return claimant_; }
    /// The title claimed.
    CTitle* GetTitle() const { return LookupTitle(static_cast<std::int32_t>(title_)); }
    std::uint32_t GetTitleIndex() const { return title_; }
    const CDate& GetDate() const { return date_; }
    void SetDate(const CDate& date) { date_ = date; }

    /// Passes the claim to the character: the old claimant loses it and the new one
    /// gains it, even when they are one man (his id leaves his list and comes back).
    void SetClaimant(CCharacter* character);
    /// The claimant gains the claim and the title lists it.
    void Register();
    /// The claimant loses the claim and the title drops it.
    void Detach();
    /// The title's value; half of it for a claim from a dated year.
    float GetValue() const;

    /// "id", "character", and "date" only from year 1 on.
    CLScript* Write() override;
    /// Reads a "claim" block after its "{" up to its "}"; any other key is a script
    /// error.
    int Read(CScriptReader& reader);

private:
    /// Marks its claimant's claims changed.
    void NoteLeavingId() const;

    CTQID claimant_;
    std::uint32_t title_;
    CDate date_;
};

/// The claim carrying the id; null when none does. Inline: every living claimant
/// looks up his claims each day.
inline CClaim* GetClaimById(CTQID id)
{
    return CRef<CClaim>(id).Get();
}
