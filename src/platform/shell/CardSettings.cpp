/** @file CardSettings.cpp Per-card switches by which the user or the defaults forbid OpenGL extensions. */
#include "platform/shell/CardSettings.h"

#include "platform/shell/GLReaders.h"
#include "platform/shell/LogChannel.h"
#include "platform/shell/Prefs.h"

#include <GL/glu.h>

#include <cctype>

namespace {

/// Its INFO lines are written by default: which dictionary a card reads is worth knowing.
constinit Tarsk::LogChannel CardSettingsChannel("CardSettings", "info", 2);

constexpr const char* kDictionaryPrefix = "CardSettings#";
constexpr int kForbidden = -1;

/// The word behind the version number of a version text ("2.1 Vendor-1.0" gives "Vendor").
std::string VendorWord(const char* version)
{
    std::string word;
    if (version == nullptr) {
        return word;
    }
    const char* c = version;
    while ((*c >= '0' && *c <= '9') || *c == '.') {
        ++c;
    }
    while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r') {
        ++c;
    }
    for (; (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'); ++c) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return word;
}

} // namespace

namespace Tarsk {

CardSettings::CardSettings() : name_(std::string(kDictionaryPrefix) + "default") {}

CardSettings& CardSettings::Shared()
{
    static CardSettings settings;
    return settings;
}

void CardSettings::SetContext(const GLContextRef& ref)
{
    if (ref.Empty()) {
        return;
    }
    cache_.clear();
    GLContextRef previous;
    GetCurrentContextRef(previous);
    EnsureContextCurrent(ref);
    name_ = kDictionaryPrefix + VendorWord(ReadGLString(GL_VERSION));
    CardSettingsChannel.Info("Key: %s", name_.c_str());
    EnsureContextCurrent(previous);
}

int CardSettings::GetValue(const char* setting)
{
    int value = 0;
    Prefs::Shared().GetInt(name_.c_str(), setting, value, 0, true);
    return value;
}

int CardSettings::IsAllowed(const char* setting)
{
    const char* extensions = ReadGLString(GL_EXTENSIONS);
    if (extensions == nullptr || gluCheckExtension(reinterpret_cast<const GLubyte*>(setting),
                                                   reinterpret_cast<const GLubyte*>(extensions)) == GL_FALSE) {
        return 0;
    }
    const auto cached = cache_.find(setting);
    if (cached != cache_.end()) {
        return cached->second;
    }
    const int allowed = GetValue(setting) != kForbidden ? 1 : 0;
    cache_.emplace(setting, allowed);
    return allowed;
}

} // namespace Tarsk
