/** @file CCharacterClaimEffects.cpp Posting and describing new claims and independence. */
#include "script/CCharacterClaimEffects.h"

#include "core/CRef.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"

namespace {

/// The primary title of whom the target names, when it can be claimed: no church realm.
const CTitle* ClaimedTitle(const TQEventScope& scope, std::uint32_t target)
{
    // 0 is the value of a target that was never read, so nothing is resolved for it.
    if (target == 0) {
        return nullptr;
    }
    // The target resolves to an id, which may name no character; a missing holder or a holder
    // without a primary title both end as null.
    const CCharacter* holder = CRef<CCharacter>(ResolveEffectTarget(scope, target)).Get();
    const CTitle* title = holder != nullptr ? holder->GetPrimaryTitle() : nullptr;
    return title != nullptr && !title->IsChurchRealm() ? title : nullptr;
}

} // namespace

int CCharacterAddTitleClaimEffect::ReadField(CScriptReader& reader)
{
    // The token id is taken as it comes, without RequireValue.
    if (reader.GetLhs().id == kw_value) {
        target_ = reader.GetRhs().id;
        return 0;
    }
    return CEventEffect::ReadField(reader);
}

// The title is looked up anew at each call rather than kept from Describe, so the claim is on the
// primary title held at the moment of execution.
void CCharacterAddTitleClaimEffect::Execute(const TQEventScope& scope)
{
    CCharacter* claimant = GetCharacter(scope);
    const CTitle* title = ClaimedTitle(scope, target_);
    if (claimant != nullptr && title != nullptr) {
        claimant->PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
    }
}

void CCharacterAddTitleClaimEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    // No line is added when there is no title to claim, matching the case where Execute posts
    // nothing.
    if (const CTitle* title = ClaimedTitle(scope, target_)) {
        AppendEffectText(text, "EE_CHAR_ADD_CLAIM_TITLE", GetIdName(static_cast<int>(title->GetIndex())));
    }
}

void CCharacterIndependenceEffect::Execute(const TQEventScope& scope)
{
    CCharacter* character = GetCharacter(scope);
    if (character == nullptr) {
        return;
    }
    // The liege he leaves: asked before the change is posted.
    CCharacter* liege = character->GetLiege();
    // Queued ahead of the claims, so the request for independence precedes them. The event is not
    // touched again after it is handed to the queue.
    auto* independence = new CTQIdEvent;
    independence->SetType(CTQEVT_INDEPENDENCE);
    independence->SetReceiver(kCharacterServerId);
    independence->Set(CTQIdEventData::id, character->GetId());
    QueueEventOnServer(independence);
    // A character without a liege still has his independence posted; there is just nobody to
    // receive claims.
    if (liege == nullptr) {
        return;
    }
    // The claimant is the former liege, and the titles are those the character holds while this
    // runs.
    for (const CTitle* title : character->GetTitles()) {
        liege->PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
    }
}

void CCharacterIndependenceEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        AppendEffectText(text, "EE_CHAR_INDEPENDENCE", character->GetFullName().c_str());
    }
}
