/** @file EffectTargets.h The people an effect names with a target keyword: "liege", "random_son", "worst_neighbor" ... */
#pragma once

#include "core/TQEventScope.h"
#include "data/CTQID.h"

#include <cstdint>
#include <optional>

class CCharacter;
class CScriptReader;

/// The id of the character that the target keyword names, seen from the scope's
/// character: his family, liege, court, vassals, heirs, neighbours' rulers, enemies,
/// the pope. The null id when the scope has no character, when the keyword names no
/// target (0 included) or when nobody fits. The random targets draw from GameRand,
/// which the caller seeds with the scope's seed, so that describing and executing an
/// effect find the same person on every machine; nothing else changes.
CTQID ResolveEffectTarget(const TQEventScope& scope, std::uint32_t target);

/// The character an effect acts on: the scope's own for the target 0, else the one
/// the target resolves to; null when there is none.
CCharacter* GetEffectCharacter(const TQEventScope& scope, std::uint32_t target);

/// The id a character effect is posted for: the scope character's for the target 0,
/// else whatever the target resolves to, the null id for nobody (the character
/// server finds no one under it); nothing when the scope has no character, for then
/// the effect posts nothing at all.
std::optional<CTQID> GetEffectCharacterId(const TQEventScope& scope, std::uint32_t target);

/// The right side of the statement just read, as a target keyword. Any keyword is
/// taken (one that names no target resolves to nobody); a plain word is the script
/// error "Unknown target-type for event-effect.".
std::uint32_t ReadTargetKeyword(const CScriptReader& reader);
