/** @file RulerArms.h A ruler's coat of arms as the map draws it: made by the display, which installs the maker. */
#pragma once

#include <functional>
#include <memory>

class CCharacter;
class CSpriteHandle;

/// Makes the coat of arms of a ruler as a full-size sprite, composed as it is made.
using RulerArmsMaker = std::function<std::unique_ptr<CSpriteHandle>(const CCharacter& ruler)>;

/// Installs the maker; an empty one takes it away again.
void SetRulerArmsMaker(RulerArmsMaker maker);
/// Null without a maker (a headless run).
std::unique_ptr<CSpriteHandle> MakeRulerArms(const CCharacter& ruler);
