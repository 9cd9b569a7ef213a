/** @file CCharacterBlock.cpp The character block of scenarios and saves: reading it and building its save tree. */
#include "realm/CCharacter.h"

#include "core/CLID.h"
#include "core/ReadIdentity.h"
#include "core/SkipBlock.h"
#include "core/TagTable.h"
#include "data/CLIdentifier.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CultureTable.h"
#include "realm/DeathMarks.h"
#include "realm/ReligionTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUnknownKey = "unknown lhs in scenario file (character)";
constexpr const char* kEndOfFile = "end of file inside a character block";
/// The entries of a character's block when he has every one of them.
constexpr std::size_t kMostWrittenEntries = 20;

/// A date given as a block or as the eight digits YYYYMMDD.
void ReadDate(CScriptReader& reader, CDate& date)
{
    if (reader.GetRhs().id == kTokenOpen) {
        date.Read(reader);
        return;
    }
    char digits[CToken::kTextSize];
    std::memcpy(digits, reader.GetRhs().text, sizeof digits);
    date.Parse(reader, digits);
}

/// An id block; a key other than "type" and "id" in it is no part of a character. A
/// save writes a country's or a title's id as its tag, which no id block of a character
/// reads back, so such an id is refused here rather than saved beyond reading.
void ReadId(CScriptReader& reader, CTQID& id)
{
    RequireBlock(reader);
    if (ReadIdentity(id, reader) != 0) {
        reader.ScriptError(kUnknownKey);
    }
    if (CLID::IsWrittenAsTag(id)) {
        reader.ScriptError("a country's or a title's id in a character block");
    }
}

/// The date as the eight digits YYYYMMDD.
CLScript* DateText(const CDate& date)
{
    char text[CDate::kFormatSize];
    date.Format(text, sizeof text);
    return new CLString(text);
}

} // namespace

void CCharacter::ReadDna(const char* text)
{
    const std::size_t length = std::min(std::strlen(text), kDnaSize - 1);
    std::memcpy(dna_, text, length);
    dna_[length] = '\0';
    for (std::size_t i = 0; i < kDnaDigits; ++i) {
        if (dna_[i] == '\0') {
            dna_[i] = '3';
        }
    }
    dna_[kDnaDigits] = '\0';
}

int CCharacter::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, kEndOfFile)) {
        const CToken& value = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_id: {
            CTQID id;
            ReadId(reader, id);
            RefuseTakenId(reader, id);
            SetId(id);
            break;
        }
        case kw_dyn:
            dynastyId_ = CTQID{kDynastyKind, reader.IntegerOf<std::int32_t>(value.text)};
            break;
        case kw_dynasty:
            ReadId(reader, dynastyId_);
            break;
        case kw_tag:
        case kw_country:
            MoveToSlot(GetIdFromTag(RequireValue(reader).text));
            break;
        case kw_name:
            name_ = RequireValue(reader).text;
            break;
        case kw_nickname:
            if (value.id == kTokenOpen) {
                SkipBlock(reader, kEndOfFile);
            }
            break;
        case kw_dna:
            ReadDna(RequireValue(reader).text);
            break;
        case kw_home:
        case kw_location:
            home_ = reader.IntegerOf<std::int32_t>(value.text);
            break;
        case kw_date:
        case kw_birthdate:
            ReadDate(reader, birthDate_);
            break;
        case kw_deathdate:
            ReadDate(reader, deathDate_);
            NoteDeathMark(this);
            break;
        case kw_impregnationdate:
            ReadDate(reader, impregnationDate_);
            break;
        case kw_childs_father:
            ReadId(reader, childsFatherId_);
            break;
        case kw_father:
            ReadId(reader, fatherId_);
            break;
        case kw_mother:
            ReadId(reader, motherId_);
            break;
        case kw_gender:
            gender_ = RequireValue(reader).id == kw_male ? kMale : kFemale;
            break;
        case kw_religion:
            religion_ = GetReligionFromToken(RequireValue(reader).id);
            break;
        case kw_culture:
            culture_ = GetCultureIndex(RequireValue(reader).text);
            break;
        case kw_loyalty:
            loyalty_ = reader.FloatOf(value.text);
            break;
        case kw_court:
            courtPosition_ = reader.IntegerOf<std::int32_t>(value.text);
            break;
        case kw_score:
            RequireBlock(reader);
            score_.Read(reader);
            break;
        case kw_attributes:
            RequireBlock(reader);
            baseAttributes_.Read(reader);
            break;
        case kw_traits:
            RequireBlock(reader);
            traits_.Read(reader);
            break;
        default:
            reader.ScriptError(kUnknownKey);
        }
    }
    UpdateAttributes();
    return 0;
}

CLScript* CCharacter::Write()
{
    // Room for every entry below.
    auto* block = new CLSList(kMostWrittenEntries);
    block->Add(new CLSymbol(kw_id, new CLID(GetId())));
    block->Add(new CLSymbol(kw_dyn, new CLInteger(dynastyId_.number)));
    const CTQCountry* country = GetCountry();
    block->Add(new CLSymbol(kw_tag, new CLID(CTQID{kCountryKind, country != nullptr ? realm_ : kNoneSlot})));
    block->Add(new CLSymbol(kw_name, new CLString(name_.c_str())));
    if (home_ != 0) {
        block->Add(new CLSymbol(kw_home, new CLInteger(home_)));
    }
    block->Add(new CLSymbol(kw_date, DateText(birthDate_)));
    block->Add(new CLSymbol(kw_gender, new CLIdentifier(gender_ == kMale ? kw_male : kw_female)));
    block->Add(new CLSymbol(kw_religion, new CLIdentifier(GetReligionKeyword(religion_))));
    block->Add(new CLSymbol(kw_culture, new CLString(GetCultureKeyword(culture_))));
    // A death posted and not yet run is decided again after loading: its zero date
    // would load as a man who neither lives nor ever dies.
    if (!IsAlive() && !(deathDate_ == CDate())) {
        block->Add(new CLSymbol(kw_deathdate, DateText(deathDate_)));
    }
    if (IsPregnant()) {
        block->Add(new CLSymbol(kw_impregnationdate, DateText(impregnationDate_)));
        block->Add(new CLSymbol(kw_childs_father, new CLID(childsFatherId_)));
    }
    if (!score_.IsZero()) {
        block->Add(new CLSymbol(kw_score, score_.Write()));
    }
    block->Add(new CLSymbol(kw_attributes, baseAttributes_.Write()));
    block->Add(new CLSymbol(kw_traits, traits_.Write()));
    // A parent who is gone from the game is not written: the child read back has none.
    if (GetFather() != nullptr) {
        block->Add(new CLSymbol(kw_father, new CLID(fatherId_)));
    }
    if (GetMother() != nullptr) {
        block->Add(new CLSymbol(kw_mother, new CLID(motherId_)));
    }
    // The loyalty first: whether he rules asks his country.
    if (loyalty_ != 1.0F || IsRuler()) {
        block->Add(new CLSymbol(kw_loyalty, new CLFloat(loyalty_)));
    }
    if (courtPosition_ != kCourtier) {
        block->Add(new CLSymbol(kw_court, new CLInteger(courtPosition_)));
    }
    // The reader keeps the 14 digits of the genes: a character made in play still holds
    // the rest of the default text, which would not come back.
    block->Add(new CLSymbol(kw_dna, new CLString(std::string(dna_, ::strnlen(dna_, kDnaDigits)).c_str())));
    return block;
}
