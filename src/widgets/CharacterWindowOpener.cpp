/** @file CharacterWindowOpener.cpp The installed opener and shower of the character window. */
#include "widgets/CharacterWindowOpener.h"

#include <utility>

namespace {

// Two replaceable functions carry a character from the callers to the character window, one for
// opening and one for showing; the setters swap them and the calls go through one shared check.
CharacterWindowOpener g_opener;
CharacterWindowOpener g_shower;

void CallIfInstalled(const CharacterWindowOpener& hook, CCharacter& character)
{
    // Calling an empty std::function would throw.
    if (hook) {
        hook(character);
    }
}

} // namespace

void SetCharacterWindowOpener(CharacterWindowOpener opener)
{
    g_opener = std::move(opener);
}

void OpenCharacterWindow(CCharacter& character)
{
    CallIfInstalled(g_opener, character);
}

void SetCharacterWindowShower(CharacterWindowOpener shower)
{
    g_shower = std::move(shower);
}

void ShowInCharacterWindow(CCharacter& character)
{
    CallIfInstalled(g_shower, character);
}
