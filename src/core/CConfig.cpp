/** @file CConfig.cpp Reading and writing config.tq, and the list of named options. */
#include "core/CConfig.h"

#include "data/CFile.h"
#include "data/CLexer.h"
#include "platform/win32/WinStrings.h"

namespace {

CConfig* g_config = nullptr;
// Kept apart from the settings holder, so the two copies stay installed when CreateConfig or
// DeleteConfig replaces or removes it. Both are null until someone lends them.
CConfig::MessageSettingsCopies g_messageSettings;

void StoreMessageFlags(ConfigBlock& block)
{
    if (g_messageSettings.store != nullptr) {
        g_messageSettings.store(block);
    }
}

void LoadMessageFlags(const ConfigBlock& block)
{
    if (g_messageSettings.load != nullptr) {
        g_messageSettings.load(block);
    }
}

} // namespace

CConfig::CConfig() : block_(std::make_unique<ConfigBlock>())
{
}

CConfig::~CConfig()
{
    // The list is the options' only owner; deleting them here keeps a shutdown that
    // never cleared the list from leaking them.
    ClearParseOptions();
}

void CConfig::SetMessageSettingsCopies(MessageSettingsCopies copies)
{
    g_messageSettings = copies;
}

void CConfig::ReadConfigFile()
{
    // A successful load has already written the file back, so only the failure path has work left
    // here.
    if (!LoadFrom(kFileName)) {
        SetConfigDefaults();
    }
}

void CConfig::SetConfigDefaults()
{
    block_->SetDefaults();
    // The live flags go in after the defaults, so they win over any the defaults put in the block.
    StoreMessageFlags(*block_);
    WriteConfigFile();
}

void CConfig::WriteConfigFile()
{
    WriteConfigFileTo(kFileName);
}

void CConfig::WriteConfigFileTo(const char* path)
{
    // A scenario without an option file names none: then there is nothing to write.
    if (path == nullptr || path[0] == '\0') {
        return;
    }
    // The live flags overwrite those in the block just before encoding, so a flag changed only in
    // the block does not reach the file.
    StoreMessageFlags(*block_);
    const ConfigBlockBytes bytes = EncodeConfigBlock(*block_);
    CFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

void CConfig::ReadConfigFileFrom(const char* path)
{
    if (path == nullptr || path[0] == '\0') {
        return;
    }
    LoadFrom(path);
}

bool CConfig::LoadFrom(const char* path)
{
    CFile file(path, "rb");
    // Not opened, unreadable or of another size: all the same to the caller.
    if (file.GetSize() != static_cast<std::int32_t>(kConfigBlockSize)) {
        return false;
    }
    // The bytes land in a local buffer first, so a failed read leaves the current settings
    // untouched.
    ConfigBlockBytes bytes{};
    file.ResetError();
    if (!file.Seek(0) || !file.Read(bytes.data(), bytes.size(), 0)) {
        return false;
    }
    if (!DecodeConfigBlock(bytes, *block_)) {
        return false;
    }
    // This must come before the write: WriteConfigFile copies the live flags into the block, and
    // in the other order the old live flags would replace the ones just loaded.
    LoadMessageFlags(*block_);
    // The target is config.tq whatever path was read, which is how a scenario's options become the
    // player's settings.
    WriteConfigFile();
    return true;
}

const char* CConfig::SetConfigPlayerName(const char* name)
{
    return block_->SetPlayerName(name);
}

const char* CConfig::SetConfigSecondName(const char* address)
{
    return block_->SetHostAddress(address);
}

CParseOption* CConfig::FindParseOption(const char* tag)
{
    if (tag == nullptr) {
        return nullptr;
    }
    for (CParseOption* option : options_) {
        if (Windows::stricmp(option->tag, tag) == 0) {
            return option;
        }
    }
    return nullptr;
}

CParseOption* CConfig::AddParseOption(CParseOption* option)
{
    if (option == nullptr) {
        return nullptr;
    }
    if (CParseOption* listed = FindParseOption(option->tag)) {
        return listed;
    }
    options_.AddTail(option);
    return option;
}

CParseOption* CConfig::SetParseOptionStatus(const char* tag, std::uint32_t status)
{
    CParseOption* option = FindParseOption(tag);
    if (option != nullptr) {
        option->status = status;
    }
    return option;
}

std::uint32_t CConfig::GetParseOptionStatus(const char* tag)
{
    const CParseOption* option = FindParseOption(tag);
    // An unlisted tag and a listed option whose status is 0 look the same to the caller;
    // FindParseOption tells them apart.
    return option != nullptr ? option->status : 0;
}

void CConfig::ClearParseOptions()
{
    for (CParseOption* option : options_) {
        delete option;
    }
    // The list still holds the deleted pointers until this call, so nothing may search it between
    // the loop and here.
    options_.RemoveAll();
}

CConfig* GetConfig()
{
    return g_config;
}

CConfig* CreateConfig()
{
    DeleteConfig();
    g_config = new CConfig();
    // The lambda captures nothing and looks up g_config at each query without a null check, so it
    // is installed only once the new holder is in place.
    CLexer::SetOptionQuery([](const char* tag) { return g_config->GetParseOptionStatus(tag); });
    return g_config;
}

void DeleteConfig()
{
    // The query goes first, because it would otherwise reach through a deleted or null holder.
    // With no holder the whole call is harmless, which lets CreateConfig begin with it.
    CLexer::SetOptionQuery(nullptr);
    delete g_config;
    g_config = nullptr;
}
