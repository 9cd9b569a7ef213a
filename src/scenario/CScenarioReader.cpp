/** @file CScenarioReader.cpp The top level of scenarios and saved games. */
#include "scenario/CScenarioReader.h"

#include "core/CFileIdHold.h"
#include "core/GameState.h"
#include "core/SessionService.h"
#include "core/TagTable.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/CountryObjectList.h"
#include "countries/CountryTable.h"
#include "data/CLexer.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/CopyText.h"
#include "data/DataPath.h"
#include "data/DebugLog.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "game/CTQGlobal.h"
#include "military/CTQCombat.h"
#include "platform/sound/CSimpleSound.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "scenario/CLoadingDisplay.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/CountryBlock.h"
#include "scenario/UnitSections.h"
#include "script/CScriptedEventManager.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/ReadProvinceId.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

/// The loading bar moves one step per country up to this.
constexpr std::int32_t kLoadingBarLimit = 95;

/// The files being read now, the outermost first: an include of one of them would
/// read it again inside itself without end.
std::vector<std::filesystem::path>& FilesBeingRead()
{
    static std::vector<std::filesystem::path> files;
    return files;
}

bool IsBeingRead(const std::filesystem::path& file)
{
    const auto& files = FilesBeingRead();
    return std::any_of(files.begin(), files.end(), [&](const std::filesystem::path& open) {
        std::error_code error;
        return std::filesystem::equivalent(open, file, error);
    });
}

/// Keeps the reader's file on the list of files being read for as long as it reads it,
/// also when a fatal error ends the reading.
class FileBeingRead {
public:
    explicit FileBeingRead(const CScriptReader& reader)
    {
        if (const std::optional<std::string> path = ResolveDataPath(reader.GetLexer()->GetFileName(), DataPathUse::Read)) {
            FilesBeingRead().emplace_back(std::filesystem::absolute(*path));
            kept_ = true;
        }
    }
    ~FileBeingRead()
    {
        if (kept_) {
            FilesBeingRead().pop_back();
        }
    }
    FileBeingRead(const FileBeingRead&) = delete;
    FileBeingRead& operator=(const FileBeingRead&) = delete;

private:
    bool kept_ = false;
};

/// Reads statements of a block until the first one; a "}" before it ends the block.
/// The first statement's key must be the one given.
bool ReadFirstStatement(CScriptReader& reader, std::uint32_t key, const char* notFirst)
{
    if (!ReadBlockStatement(reader, "end of file inside a section")) {
        return false;
    }
    if (reader.GetLhs().id != key) {
        reader.ScriptError(notFirst);
    }
    return true;
}

/// The slot of the tag in the statement's right side, read by its text (a tag such as
/// "----" reads as a number); no such tag is fatal.
std::int32_t ReadTag(const CScriptReader& reader)
{
    const int slot = GetIdFromTag(reader.GetRhs().text);
    if (slot == 0) {
        reader.ScriptError("unknown tag");
    }
    return slot;
}

void AdvanceLoadingBar()
{
    CLoadingDisplay* bar = GetLoadingDisplay();
    if (bar == nullptr) {
        return;
    }
    bar->SetProgress(std::min(bar->GetProgress() + 1, kLoadingBarLimit));
    const CNewText* texts = GetTextDatabase();
    bar->SetText(texts != nullptr ? texts->GetText("INIT_SCENARIO") : "INIT_SCENARIO");
    bar->Show();
}

} // namespace

CScenarioReader::CScenarioReader(CScriptReader& reader) : reader_(reader)
{
}

int CScenarioReader::ReadStatement()
{
    country_ = nullptr;
    // Long loads keep the music playing and the session's connection alive.
    SoundIdle();
    ServiceSession();

    const int read = reader_.ReadStatement();
    if (read == CScriptReader::kEndOfFile) {
        return read;
    }
    if (read == CScriptReader::kNoOperator) {
        // Stopping here would load the rest of the file as missing, with no word of it.
        reader_.ScriptError("a word without \"=\" in a game file");
    }
    if (read == CScriptReader::kBlockEnd) {
        // A "}" that closes no block is taken, so that the statement before it is not
        // carried out again.
        reader_.GetLexer()->GetToken();
        return kHandled;
    }

    const bool isBlock = reader_.GetRhs().id == kTokenOpen;
    switch (reader_.GetLhs().id) {
    case kw_country:
        if (isBlock) {
            ReadCountry();
        }
        AdvanceLoadingBar();
        return kHandled;
    case kw_province:
        if (isBlock) {
            ReadProvince();
        }
        return kHandled;
    case kw_character:
        if (isBlock) {
            ReadCharacter();
        }
        return kHandled;
    case kw_title:
        if (isBlock) {
            ReadTitle();
        }
        return kHandled;
    case kw_relations:
        if (isBlock) {
            ReadRelations();
        }
        return kHandled;
    case kw_dynasty:
        reader_.LinkTitles();
        LinkCharactersAndRelations();
        if (isBlock) {
            reader_.ReadDynasty();
        }
        return kHandled;
    case kw_globaldata:
        RequireBlock(reader_, kNoLeftCurly);
        if (GetGlobal() == nullptr) {
            reader_.ScriptError("no global data to read into");
        }
        return GetGlobal()->Read(reader_);
    case kw_interface:
        RequireBlock(reader_, kNoLeftCurly);
        return ReadInterface();
    case kw_header:
        RequireBlock(reader_, kNoLeftCurly);
        ReadHeader();
        return kHandled;
    case kw_name:
        ReadName();
        return kHandled;
    case kw_combat:
        RequireBlock(reader_, kNoLeftCurly);
        // A battle whose armies are gone is not kept, and the file reads on.
        ReadCombat(reader_);
        return kHandled;
    case kw_include:
        Include();
        return kHandled;
    case kw_event:
        if (GetScriptedEventManager() == nullptr) {
            reader_.ScriptError("no scripted-event manager to read the event file into");
        }
        GetScriptedEventManager()->LoadEventFile(RequireValue(reader_).text);
        return kHandled;
    default:
        reader_.ScriptError("Illegal top level object");
    }
}

int CScenarioReader::ReadFile()
{
    const FileBeingRead guard(reader_);
    CFileIdHold heldIds;
    for (;;) {
        const int result = ReadStatement();
        if (result == kEndOfFile) {
            break;
        }
        if (result == kParseError) {
            // The game goes on with what was read before the fault.
            DebugMessage("got a parsing error at line %d\n", static_cast<int>(reader_.GetLexer()->GetLine()) + 1);
            break;
        }
    }
    heldIds.Release();
    if (CTQGlobal* global = GetGlobal()) {
        global->RebuildLivingTable();
    }
    CTQCountry::RebuildAllMembers();
    return 0;
}

void CScenarioReader::ReadName()
{
    const char* text = RequireValue(reader_).text;
    if (const CNewText* texts = GetTextDatabase()) {
        const char* found = texts->GetText(text);
        if (std::strcmp(found, CNewText::kUnknownString) != 0) {
            text = found;
        }
    }
    CopyText(name_, text);
    if (CTQGlobal* global = GetGlobal()) {
        global->SetName(name_);
    }
}

void CScenarioReader::ReadHeader()
{
    auto info = std::make_unique<CTQScenarioInformation>();
    CTQScenarioInformation& read = *info;
    if (CTQGlobal* global = GetGlobal()) {
        global->SetScenarioInfo(std::move(info));
    }
    read.Read(reader_);
}

void CScenarioReader::Include()
{
    const char* path = RequireValue(reader_).text;
    const std::optional<std::string> resolved = ResolveDataPath(path, DataPathUse::Read);
    if (resolved && IsBeingRead(std::filesystem::absolute(*resolved))) {
        reader_.ScriptError("include of a file that is being read");
    }
    // Only a file inside the data folder opens: the path may come from another
    // machine's save.
    CScriptReader included;
    included.Open(path, "r");
    CScenarioReader(included).ReadFile();
    included.Close();
}

int CScenarioReader::ReadCharacter()
{
    auto character = std::make_unique<CCharacter>();
    const int result = character->Read(reader_);
    if (result != 0) {
        return result;
    }
    // Someone born after today is not yet in the game.
    if (character->GetBirthDate().GetOrdinal() > GetCurrentDate().GetOrdinal()) {
        return kHandled;
    }
    CCharacterServer* server = CCharacterServer::GetCurrent();
    if (server == nullptr) {
        reader_.ScriptError("no character list to keep the character");
    }
    server->AddCharacter(character.release());
    return kHandled;
}

int CScenarioReader::ReadTitle()
{
    if (!ReadFirstStatement(reader_, kw_tag, "tag HAS to be first in title")) {
        return kHandled;
    }
    CTitle* title = LookupTitle(ReadTag(reader_));
    if (title == nullptr) {
        reader_.ScriptError("no title of that tag");
    }
    return title->Read(reader_);
}

int CScenarioReader::ReadCountry()
{
    if (!ReadFirstStatement(reader_, kw_tag, "tag HAS to be first in country")) {
        return kHandled;
    }
    const std::int32_t slot = ReadTag(reader_);
    if (GetCountryAt(slot) == nullptr) {
        CreateCountryObject(slot);
    }
    country_ = GetCountryAt(slot);
    if (country_ == nullptr) {
        reader_.ScriptError("no country for that tag");
    }
    ReadCountryBlock(*country_, reader_);
    country_->ManageUnits();
    return kHandled;
}

int CScenarioReader::ReadProvince()
{
    if (!ReadFirstStatement(reader_, kw_id, "id HAS to be first in province")) {
        return kHandled;
    }
    const CToken& id = RequireValue(reader_);
    if (id.id != kTokenNumber) {
        return kHandled;
    }
    CProvince* province = GetProvince(ReadProvinceId(reader_, id.text));
    if (province == nullptr) {
        reader_.ScriptError("no province table to read into");
    }
    return province->Read(reader_);
}

void CScenarioReader::LinkCharactersAndRelations()
{
    if (charactersLinked_) {
        return;
    }
    if (CCharacterServer* server = CCharacterServer::GetCurrent()) {
        for (CCharacter* character : server->GetCharacters()) {
            if (CCharacter* mother = character->GetMother()) {
                mother->AddChild(character);
            }
            if (CCharacter* father = character->GetFather()) {
                father->AddChild(character);
            }
        }
    }
    if (CRelations* relations = GetRelationList()) {
        AttachRelations(*relations);
    }
    charactersLinked_ = true;
}

void CScenarioReader::ReadRelations()
{
    CRelations* relations = GetRelationList();
    if (relations == nullptr) {
        reader_.ScriptError("no relation list to read into");
    }
    relations->Read(reader_);
}

int ReadScenario(CScriptReader& reader)
{
    return CScenarioReader(reader).ReadStatement();
}

int ReadScenarioFile(CScriptReader& reader)
{
    return CScenarioReader(reader).ReadFile();
}

void ReadScenarioHead(CScriptReader& reader)
{
    CScenarioReader head(reader);
    head.ReadStatement();
    head.ReadStatement();
}
