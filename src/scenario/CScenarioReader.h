/** @file CScenarioReader.h Reading a scenario or saved game: its top-level statements, the sections they hold and the steps after the whole file. */
#pragma once

#include <cstddef>

class CScriptReader;
class CTQCountry;

/// Reads one game file through a statement reader that is open on it. A file is a
/// sequence of top-level statements: "name", "header", "globaldata", "province",
/// "relations", "character", "title", "dynasty", "country", "interface", "combat",
/// "include" and "event"; any other key is fatal. It keeps what belongs to this file
/// alone: the country being read and whether the characters have been linked. A file
/// named by "include" is read by a reader of its own, with its own flags and its own
/// steps after its end.
class CScenarioReader {
public:
    /// Statement results.
    static constexpr int kHandled = 0;
    static constexpr int kEndOfFile = -1;
    static constexpr int kParseError = -2;
    /// Room of the game's name: 255 characters and the NUL.
    static constexpr std::size_t kNameSize = 256;

    explicit CScenarioReader(CScriptReader& reader);

    CScenarioReader(const CScenarioReader&) = delete;
    CScenarioReader& operator=(const CScenarioReader&) = delete;

    /// Reads and carries out one top-level statement: kHandled, kEndOfFile, or
    /// kParseError for a key without "=".
    int ReadStatement();
    /// Reads every statement (a parse error ends the reading and keeps what was read),
    /// then rebuilds the table of the living and every country's members and
    /// courtiers. 0.
    int ReadFile();

    /// The game's name as the file gave it (its text when it names a text key).
    const char* GetName() const { return name_; }
    /// The country whose block is being read; null outside a country block.
    CTQCountry* GetCountry() const { return country_; }

private:
    /// A section whose value must be a block, given a plain value.
    static constexpr const char* kNoLeftCurly = "No left curly";

    int ReadCharacter();
    int ReadTitle();
    int ReadCountry();
    int ReadProvince();
    /// The game's marriages, truces and alliances, appended to its relation list.
    void ReadRelations();
    int ReadInterface();
    void ReadControlGroup(std::size_t group);
    void ReadName();
    void ReadHeader();
    void Include();
    /// Hands every character to his parents as their child and every relation read so
    /// far to its two parties, once for this file.
    void LinkCharactersAndRelations();

    CScriptReader& reader_;
    CTQCountry* country_ = nullptr;
    bool charactersLinked_ = false;
    char name_[kNameSize] = {};
};

/// One top-level statement, for the front end's list of games, which reads only the
/// "name" of each file.
int ReadScenario(CScriptReader& reader);
/// The whole file and the steps after it. 0.
int ReadScenarioFile(CScriptReader& reader);
/// The first two statements, "name" and "header", for the front end's description.
void ReadScenarioHead(CScriptReader& reader);
