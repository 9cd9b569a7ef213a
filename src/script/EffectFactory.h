/** @file EffectFactory.h Effects by keyword and scope kind, and the reading of an "effect" block. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>
#include <memory>

class CScriptReader;

/// The effect of the keyword for a list of the scope kind (0 character, 1 province,
/// 3 province pair, which takes only "to"; a character-pair list takes none), with its
/// default values; null when the kind has no effect of that keyword.
std::unique_ptr<CEventEffect> CreateEventEffect(std::int32_t scopeKind, std::uint32_t keyword);

/// Reads the block of the statement just read ("effect" = { ... }) up to and
/// including its "}": the block opens with "type" = keyword (else "type has to be
/// first"), the effect of that keyword for the scope kind reads the rest ("unknown
/// effect in event file" when there is none). A value that is no block is a script error.
std::unique_ptr<CEventEffect> ReadEventEffect(CScriptReader& reader, std::int32_t scopeKind);
