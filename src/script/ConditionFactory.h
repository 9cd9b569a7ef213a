/** @file ConditionFactory.h Conditions by keyword and scope kind, and the reading of a "condition" block. */
#pragma once

#include "script/CCondition.h"

#include <cstdint>
#include <memory>

class CScriptReader;

/// The condition of the keyword for a list of the scope kind (0 character, 1
/// province, 3 province pair; any other kind takes only the keywords of every scope),
/// with its default values; null when the kind has no condition of that keyword.
std::unique_ptr<CCondition> CreateCondition(std::int32_t scopeKind, std::uint32_t keyword);

/// Reads the block of the statement just read ("condition" = { ... }, or a "not"'s
/// "value" = { ... }) up to and including its "}": the block opens with "type" =
/// keyword (else the script error "type has to be first"), the condition of that
/// keyword for the scope kind reads the rest ("unknown condition type" when there is
/// none). A value that is no block is a script error.
std::unique_ptr<CCondition> ReadCondition(CScriptReader& reader, std::int32_t scopeKind);
