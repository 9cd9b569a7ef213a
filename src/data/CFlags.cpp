/** @file CFlags.cpp The named flags: game-wide 16-bit counters that scripted events set, raise and test. */
#include "data/CFlags.h"

#include "data/CLIdentifier.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/ContainerLock.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

namespace {

/// A flag's name as it is kept and as a save gives it back: cut to 255 characters, with
/// every character that would end a bare word as '_'. False for an empty name.
bool MakeFlagName(const char* name, char (&out)[CFlag::kNameSize])
{
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    std::size_t length = 0;
    for (; name[length] != '\0' && length + 1 < CFlag::kNameSize; ++length) {
        out[length] = CLIdentifier::EndsBareWord(name[length]) ? '_' : name[length];
    }
    out[length] = '\0';
    return true;
}

/// The value of a flag entry read from a file; a number beyond the flag's 16 bits would
/// wrap into another value.
std::int16_t ReadFlagValue(const CScriptReader& reader)
{
    const CToken& rhs = reader.GetRhs();
    if (rhs.id == kw_yes) {
        return 1;
    }
    if (rhs.id == kw_no) {
        return 0;
    }
    return reader.IntegerOf<std::int16_t>(rhs.text);
}

} // namespace

CFlags::~CFlags()
{
    DeleteAll();
}

int CFlags::Read(CScriptReader& reader)
{
    const ContainerLock batch(*this);
    while (ReadBlockStatement(reader, "Flags : unexpected end of file")) {
        Add(reader.GetLhs().text, ReadFlagValue(reader));
    }
    return 0;
}

CLSList* CFlags::Write()
{
    CLSList* list = new CLSList;
    ForEach([list](CFlag* flag) {
        list->Add(new CLSymbol(new CLIdentifier(flag->name), new CLInteger(flag->value)));
    });
    return list;
}

int CFlags::Exists(const char* name) const
{
    char key[CFlag::kNameSize];
    return MakeFlagName(name, key) && Find(key) != nullptr ? 1 : 0;
}

CFlag* CFlags::Add(const char* name, int value)
{
    CFlag* flag = new CFlag;
    if (!MakeFlagName(name, flag->name)) {
        delete flag;
        return nullptr;
    }
    flag->value = static_cast<std::int16_t>(value);
    delete Insert(flag->name, flag);
    return flag;
}

int CFlags::IsSet(const char* name)
{
    return AtLeast(name, 1);
}

void CFlags::Set(const char* name, int value)
{
    char key[CFlag::kNameSize];
    if (!MakeFlagName(name, key)) {
        return;
    }
    CFlag* flag = Find(key);
    if (flag == nullptr) {
        Add(key, value);
        return;
    }
    flag->value = static_cast<std::int16_t>(value);
}

void CFlags::AddTo(const char* name, int amount)
{
    char key[CFlag::kNameSize];
    if (!MakeFlagName(name, key)) {
        return;
    }
    CFlag* flag = Find(key);
    if (flag == nullptr) {
        Add(key, amount);
        return;
    }
    // Counters wrap within 16 bits; unsigned arithmetic keeps the sum defined.
    flag->value = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(flag->value) +
                                                                       static_cast<std::uint32_t>(amount)));
}

void CFlags::Clear(const char* name)
{
    Set(name, 0);
}

int CFlags::AtLeast(const char* name, int n)
{
    char key[CFlag::kNameSize];
    if (!MakeFlagName(name, key)) {
        return 0;
    }
    const CFlag* flag = Find(key);
    if (flag == nullptr) {
        Add(key, 0);
        return 0;
    }
    return flag->value >= n ? 1 : 0;
}

void CFlags::ReplacedOnUnlock(CFlag* oldValue)
{
    delete oldValue;
}
