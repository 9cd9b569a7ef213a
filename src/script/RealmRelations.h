/** @file RealmRelations.h The people above and against a character that conditions and effects look at: his upper liege, his realm's head and his enemies in war. */
#pragma once

#include <vector>

class CCharacter;

/// The liege's liege when the liege has one, else the liege; null without a liege.
/// Faith and culture of a realm are judged there: never more than two levels up.
CCharacter* GetUpperLiege(const CCharacter& character);

/// The head of his realm, whose faith it follows: his upper liege when he has a liege,
/// else the ruler of his country's top liege (for a ruler without liege, himself); null
/// without either.
const CCharacter* GetRealmHead(const CCharacter& character);

/// The other side of each war of the character's country, in war order: the defender
/// where he attacks, else the attacker, so that a courtier sees his own ruler as the
/// enemy of the wars his ruler began. An enemy met in two wars stands there twice;
/// a war whose other side is missing gives none, and a character without a country
/// has no wars.
std::vector<CCharacter*> GetWarEnemies(const CCharacter& character);
