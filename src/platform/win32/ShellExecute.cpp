/** @file ShellExecute.cpp Win32's ShellExecute: web links opened by the system. */
#include "platform/win32/ShellExecute.h"

#include <SDL.h>

#include <cstring>

namespace {

/// The characters of an address: unreserved, reserved and '%' of its escapes.
bool IsUrlCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

} // namespace

namespace Windows {

HINSTANCE ShellExecute(HWND, const char* operation, const char* file, const char*, const char*, int)
{
    if (operation != nullptr && file != nullptr && std::strcmp(operation, "open") == 0) {
        Tarsk::OpenURL(file);
    }
    return nullptr;
}

} // namespace Windows

namespace Tarsk {

std::optional<std::string> UrlForLink(const std::string& link)
{
    for (const char c : link) {
        if (!IsUrlCharacter(c)) {
            return std::nullopt;
        }
    }
    if (link.starts_with("http://") || link.starts_with("https://")) {
        return link;
    }
    return "http://" + link;
}

int OpenURL(const std::string& link)
{
    const std::optional<std::string> url = UrlForLink(link);
    if (!url) {
        return 0;
    }
    return SDL_OpenURL(url->c_str()) == 0 ? 1 : 0;
}

} // namespace Tarsk
