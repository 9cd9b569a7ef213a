/** @file LocalizedStrings.cpp Texts of the resource string tables. */
#include "platform/shell/LocalizedStrings.h"

#include "platform/shell/PropertyList.h"
#include "platform/shell/TarskPaths.h"

#include <optional>

namespace Tarsk {

// Reads the table's file again on every call and looks the key up in it; the path is joined
// without a separator, and defaultText must not be null.
std::string LocalizedString(const char* table, const char* key, const char* defaultText)
{
    const std::optional<PlistTexts> texts = ReadPlistTexts(GetResourcePath() + table + ".strings");
    if (texts) {
        const auto found = texts->find(key);
        if (found != texts->end()) {
            return found->second;
        }
    }
    return defaultText;
}

} // namespace Tarsk
