/** @file CNewText.cpp The text database. */
#include "data/CNewText.h"

#include "data/CExcelParse.h"
#include "data/CFile.h"
#include "data/ContainerLock.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "platform/win32/WinStrings.h"

#include <cstring>
#include <vector>

namespace {

CNewText* textDatabase = nullptr;

/// Compares with the end marker of a table, folding only A-Z as keys are folded.
bool IsEndMarker(const char* key)
{
    static constexpr char kEndMarker[] = "#eof";
    for (std::size_t i = 0; i < sizeof(kEndMarker); ++i) {
        if (Tarsk::FoldAZ(key[i]) != static_cast<unsigned char>(kEndMarker[i])) {
            return false;
        }
    }
    return true;
}

/// A copy of the text as the game stores it: the two characters '\' 'n' become the
/// line break CR LF, which keeps the length.
char* CopyWithLineBreaks(const char* text)
{
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '\\' && text[i + 1] == 'n') {
            copy[i] = '\r';
            copy[++i] = '\n';
        } else {
            copy[i] = text[i];
        }
    }
    copy[length] = '\0';
    return copy;
}

} // namespace

CNewText::~CNewText()
{
    DeleteAll();
}

int CNewText::LoadTextDatabase(int language)
{
    if (language < 0 || language >= kLanguages) {
        return 0;
    }
    DeleteAll();
    const ContainerLock batch(*this);
    for (const char* path : kTextFiles) {
        LoadLanguageFile(path, language);
    }
    return 1;
}

void CNewText::LoadLanguageFile(const char* path, int language)
{
    if (!CFile::Exists(path)) {
        return;
    }
    CExcelParse table(path);
    char key[kMaxKey + 1];
    std::vector<char> text(kMaxText + 1);
    // The end of the table ends the load as "#EOF" does; tables need not carry the marker.
    while (table.ReadString(key, sizeof(key)) && !IsEndMarker(key)) {
        if (std::strlen(key) >= 2 && key[0] != '#') {
            if (std::strchr(key, ' ') != nullptr) {
                FatalError("ERROR in language file, token '%s'\n", key);
            }
            // Every line carries all ten columns: a short line takes the missing ones
            // from the next line.
            table.SkipFields(language);
            table.ReadString(text.data(), text.size());
            table.SkipFields(kLanguages - 1 - language);
            // Unlocked, a key that is already there hands its old text back.
            delete[] Insert(key, CopyWithLineBreaks(text.data()));
        }
        if (!table.SkipLines(1)) {
            break;
        }
    }
}

const char* CNewText::GetText(const char* key) const
{
    const char* text = Find(key);
    if (text == nullptr) {
        DebugMessage("Unable to find string for key: %s\n", key);
        return kUnknownString;
    }
    return text;
}

void CNewText::DeleteValue(char* value)
{
    delete[] value;
}

void CNewText::ReplacedOnUnlock(char* oldValue)
{
    // A key given twice in one load keeps one text; the other is freed here.
    delete[] oldValue;
}

CNewText* GetTextDatabase()
{
    return textDatabase;
}

CNewText* CreateTextDatabase()
{
    if (textDatabase == nullptr) {
        textDatabase = new CNewText;
    }
    return textDatabase;
}

void DeleteTextDatabase()
{
    delete textDatabase;
    textDatabase = nullptr;
}

const char* LookupText(const char* key)
{
    const CNewText* database = GetTextDatabase();
    return database != nullptr ? database->GetText(key) : CNewText::kUnknownString;
}
