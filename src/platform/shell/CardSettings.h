/** @file CardSettings.h Per-card switches by which the user or the defaults forbid OpenGL extensions. */
#pragma once

#include "platform/shell/GLContextRef.h"

#include <map>
#include <string>

namespace Tarsk {

/// The preference dictionary of the graphics card: "CardSettings#default" until bound to a
/// context, then "CardSettings#" with the vendor word of its version text in lower case.
/// Under it, an extension's name set to -1 forbids the extension.
class CardSettings {
public:
    CardSettings();

    /// The settings of the whole run, made by their first user.
    static CardSettings& Shared();

    /// Binds the settings to a context: the dictionary follows its vendor and the cache is
    /// emptied. An empty reference keeps dictionary and cache.
    void SetContext(const GLContextRef& ref);
    /// The setting's number in the dictionary (defaults allowed); 0 when missing.
    int GetValue(const char* setting);
    /// Whether an extension may be used: 0 when the current context lacks it (nothing is
    /// cached then), else 1 unless its setting is -1; remembered until the next binding.
    int IsAllowed(const char* setting);

    const std::string& DictionaryName() const { return name_; }

private:
    std::string name_;
    std::map<std::string, int> cache_;
};

} // namespace Tarsk
