/** @file CharacterWindowOpener.h The character window as the portraits reach it: opened on the character clicked, or only given him as its current one. */
#pragma once

#include <functional>

class CCharacter;

/// Shows the character window on the character, or makes him its current one.
using CharacterWindowOpener = std::function<void(CCharacter&)>;

/// The character window installs its opener; empty, a click on a portrait opens nothing.
void SetCharacterWindowOpener(CharacterWindowOpener opener);
void OpenCharacterWindow(CCharacter& character);

/// The character window installs what makes a character its current one without
/// opening it (a battle's regiments); empty, such a click sets nothing.
void SetCharacterWindowShower(CharacterWindowOpener shower);
void ShowInCharacterWindow(CCharacter& character);
