/** @file ActionParties.h Who an action is about: the local country and our ruler, the viewed country and its ruler, the pope; read afresh at each use. */
#pragma once

class CCharacter;
class CTQCountry;

/// The local player's country; null while no game runs.
CTQCountry* LocalCountry();
/// The country the local player looks at; null when there is none.
CTQCountry* ViewedCountry();
/// The local country's ruler; null without one.
CCharacter* OurRuler();
/// The viewed country's ruler; null without one.
CCharacter* ViewedRuler();
/// The ruler of the papal country; null while there is none.
CCharacter* ThePope();
