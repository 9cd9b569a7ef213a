/** @file DeathMarks.h The characters whose death was set or posted since the walk of the living last looked. */
#pragma once

#include <vector>

class CCharacter;

/// Notes a character whose death date or posted death was just set: the walk of the
/// living asks again only these whether they live.
void NoteDeathMark(CCharacter* character);

/// Hands over the characters noted since the last call, sorted by address (a
/// character may stand more than once; one deleted since may stand too, never to be
/// read), and forgets them. False when more were noted than are kept: the walk of
/// the living must then ask every character it keeps.
bool TakeDeathMarks(std::vector<CCharacter*>& marks);
