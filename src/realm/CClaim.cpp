/** @file CClaim.cpp A claim on a title, its bookkeeping with claimant and title, and its block. */
#include "realm/CClaim.h"

#include "core/CLID.h"
#include "core/CRef.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

namespace {

constexpr const char* kUnknownKey = "unknown lhs in scenario file (claim)";

} // namespace

// Only stores the two keys. Neither the claimant nor the title knows of the claim until Register
// is called.
CClaim::CClaim(std::uint32_t title, CTQID claimant) : claimant_(claimant), title_(title)
{
}

// The mark is made here as well as in Unregister, because once the base destructors run a virtual
// call no longer reaches this class's override.
CClaim::~CClaim()
{
    NoteLeavingId();
}

int CClaim::Unregister()
{
    // Done before the base gives up the id.
    NoteLeavingId();
    return CIdentity::Unregister();
}

void CClaim::NoteLeavingId() const
{
    // A claimant's list holds the ids of his own claims alone: once the claim leaves
    // its id, his is the one list in which the id finds nothing, and his daily cleaning
    // drops it.
    if (CCharacter* claimant = GetClaimant()) {
        claimant->NoteClaimsChanged();
    }
}

CCharacter* CClaim::GetClaimant() const
{
    // The id is resolved on every call, so no pointer to a claimant is kept that could outlive
    // him. An id that finds nothing, or an object that is not a character, gives null.
    return dynamic_cast<CCharacter*>(FindIdentity(claimant_));
}

// The old claimant must be told before claimant_ changes, since he is found through it. With null
// the claim ends up with an empty id and joins nobody's list; the title's list is not touched in
// either case.
void CClaim::SetClaimant(CCharacter* character)
{
    if (CCharacter* old = GetClaimant()) {
        old->RemoveClaim(*this);
    }
    claimant_ = character != nullptr ? character->GetId() : CTQID{};
    if (CCharacter* claimant = GetClaimant()) {
        claimant->AddClaim(*this);
    }
}

void CClaim::Register()
{
    if (CCharacter* claimant = GetClaimant()) {
        claimant->AddClaim(*this);
    }
    if (CTitle* title = GetTitle()) {
        title->GetClaims().AddTail(this);
    }
}

void CClaim::Detach()
{
    // claimant_ and title_ keep their values, so both sides can still be looked up afterwards. The
    // title, which owns the claim, is told last, and no member is used after that call.
    if (CCharacter* claimant = GetClaimant()) {
        claimant->RemoveClaim(*this);
    }
    if (CTitle* title = GetTitle()) {
        title->RemoveClaim(this);
    }
}

float CClaim::GetValue() const
{
    const CTitle* title = GetTitle();
    const float value = title != nullptr ? title->GetValue() : 0.0F;
    // A year of 0 or less counts as undated. A title worth 100 gives 100 for an undated claim and
    // 50 for one dated 1066; a missing title gives 0.
    return date_.year > 0 ? value * 0.5F : value;
}

// The title index is not written and Read has no key for it, so whoever recreates the claim must
// pass the title to the constructor.
CLScript* CClaim::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_id, new CLID(GetId())));
    block->Add(new CLSymbol(kw_character, new CLID(claimant_)));
    if (date_.year >= 1) {
        block->Add(new CLSymbol(kw_date, date_.Write()));
    }
    return block;
}

int CClaim::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a claim")) {
        switch (reader.GetLhs().id) {
        case kw_character:
            // Only the id is stored here; the claimant gains the claim when Register runs.
            claimant_ = ReadIdBlock(reader, kUnknownKey);
            break;
        case kw_id:
            SetId(ReadIdBlock(reader, kUnknownKey));
            break;
        case kw_date:
            RequireBlock(reader);
            date_.Read(reader);
            break;
        default:
            reader.ScriptError(kUnknownKey);
        }
    }
    return 0;
}
