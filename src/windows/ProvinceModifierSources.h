/** @file ProvinceModifierSources.h The advances, buildings and effects of a province whose modifiers the province window explains line by line. */
#pragma once

#include <functional>

class CModifier;
class CProvince;

/// Calls the visitor with the name and the modifier of each advance the province has
/// (0..149), each improvement it has (0..43) and each effect it carries (0..14), in that
/// order, the order the window's reports list them in.
void ForEachModifierSource(const CProvince& province,
                           const std::function<void(const char* name, const CModifier& modifier)>& visit);
