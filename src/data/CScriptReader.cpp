/** @file CScriptReader.cpp The statement reader of the text data files. */
#include "data/CScriptReader.h"

#include "data/CLexer.h"
#include "data/FatalError.h"
#include "data/Keywords.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Null while no reader is installed; ReadDynasty tests for that before it calls through the
// pointer.
DynastyBlockReader dynastyBlockReader = nullptr;

/// The last reader opened to read of those still open.
CScriptReader* g_reading = nullptr;

} // namespace

void SetDynastyBlockReader(DynastyBlockReader reader)
{
    dynastyBlockReader = reader;
}

CScriptReader::CScriptReader() = default;

CScriptReader::~CScriptReader()
{
    // Must run before the object goes: g_reading or a later reader's openedBefore_ may still point
    // here.
    LeaveReading();
}

void CScriptReader::Open(const char* path, const char* mode)
{
    // Leaving first matters when a reader is opened again while it is the current one: it would
    // otherwise become its own predecessor, and the walk in LeaveReading could go round for good.
    LeaveReading();
    lexer_ = std::make_unique<CLexer>(path, mode);
    titlesLinked_ = false;
    sink_ = nullptr;
    // Only a reader opened to read joins the chain, and only once its lexer stands; until then
    // GetReading still answers the reader before it.
    if (mode[0] == 'r') {
        openedBefore_ = g_reading;
        g_reading = this;
    }
}

void CScriptReader::OpenSink(CWriteSink& sink)
{
    LeaveReading();
    lexer_.reset();
    titlesLinked_ = false;
    sink_ = &sink;
}

void CScriptReader::Close()
{
    LeaveReading();
    lexer_.reset();
    sink_ = nullptr;
}

const CScriptReader* CScriptReader::GetReading()
{
    return g_reading;
}

void CScriptReader::LeaveReading()
{
    // Opened in the order A, B, C, the chain runs C, B, A. Closing C makes B current; closing B
    // first links C to A, so that closing C later returns to A. A reader that has left keeps a
    // stale openedBefore_, which Open sets anew before the chain uses it again.
    if (g_reading == this) {
        g_reading = openedBefore_;
        return;
    }
    // Closed before a reader opened after it: the later one skips it. A reader not on
    // the chain is no reader's predecessor.
    for (CScriptReader* reader = g_reading; reader != nullptr; reader = reader->openedBefore_) {
        if (reader->openedBefore_ == this) {
            reader->openedBefore_ = openedBefore_;
            return;
        }
    }
}

void CScriptReader::TakeToken(CToken& side)
{
    const CToken& token = lexer_->GetCurrentToken();
    side.Set(token.id, token.text);
}

int CScriptReader::ReadStatement()
{
    // Only peeked at, so that the "}" stays for the caller. For "a = { b = 1 }" the calls give a
    // statement with the right side "{", then b = 1, then kBlockEnd.
    const std::uint32_t next = lexer_->PeekToken().id;
    if (next == kTokenClose) {
        return kBlockEnd;
    }
    if (next == kTokenEndOfFile || lexer_->GetToken() == 0) {
        return kEndOfFile;
    }
    // Each side takes the token's text up to its NUL, not the whole token: a late save
    // is millions of statements, and copying the bytes behind the NUL, which no one
    // reads, was most of their reading.
    TakeToken(lhs_);

    if (lexer_->GetToken() == 0) {
        return kEndOfFile;
    }
    if (lexer_->GetCurrentToken().id != kTokenEquals) {
        // The word is in lhs_, and the token found in place of "=" is already taken: it is the
        // lexer's current token. operator_ and rhs_ still hold an earlier statement.
        return kNoOperator;
    }
    TakeToken(operator_);

    if (lexer_->GetToken() == 0) {
        return kEndOfFile;
    }
    TakeToken(rhs_);
    return kStatement;
}

void CScriptReader::CheckListOpen()
{
    if (lexer_->PeekToken().id == kTokenEndOfFile) {
        ScriptError("end of file inside a list");
    }
}

void CScriptReader::EndListItem(bool tookNumber)
{
    const CToken& next = lexer_->PeekToken();
    if (next.id == kTokenComma) {
        lexer_->GetToken();
        return;
    }
    // Commas are optional: "1 2" reads as "1, 2" does. A pass that took neither a number nor a
    // comma ends here in the error, which does not return, so the list loops cannot stand still on
    // one token.
    if (!tookNumber) {
        char message[CToken::kTextSize + 64];
        std::snprintf(message, sizeof(message), "unexpected '%s' in a list of numbers", next.text);
        ScriptError(message);
    }
}

void CScriptReader::ReadIntList(CList<int>& list)
{
    // Whether the list holds a 0 is known once, not searched again for every 0 read:
    // long lists of zeros would take quadratic time.
    bool holdsZero = list.Contains(0);
    // The end of the file is checked before each look for "}", which would never come. Into an
    // empty list, "0 5 0 5 }" appends 0, 5, 5: only the zero is held to one.
    for (CheckListOpen(); lexer_->PeekToken().id != kTokenClose; CheckListOpen()) {
        const bool isNumber = lexer_->PeekToken().id == kTokenNumber;
        if (isNumber) {
            lexer_->GetToken();
            const int value = IntegerOf<int>(lexer_->GetCurrentToken().text);
            if (value != 0 || !holdsZero) {
                list.AddTail(value);
                holdsZero = holdsZero || value == 0;
            }
        }
        EndListItem(isNumber);
    }
    lexer_->GetToken();
}

void CScriptReader::ReadFloatList(CList<float>& list)
{
    for (CheckListOpen(); lexer_->PeekToken().id != kTokenClose; CheckListOpen()) {
        const bool isNumber = lexer_->PeekToken().id == kTokenNumber;
        if (isNumber) {
            lexer_->GetToken();
            list.AddTail(FloatOf(lexer_->GetCurrentToken().text));
        }
        EndListItem(isNumber);
    }
    lexer_->GetToken();
}

void CScriptReader::ReadWordList(const std::function<void(const char* word)>& take)
{
    for (CheckListOpen(); lexer_->PeekToken().id != kTokenClose; CheckListOpen()) {
        lexer_->GetToken();
        // Whatever is not a comma goes to `take`, a "{" or "=" included; it is for the callback to
        // refuse it.
        if (lexer_->GetCurrentToken().id != kTokenComma) {
            take(lexer_->GetCurrentToken().text);
        }
    }
    lexer_->GetToken();
}

int CScriptReader::WriteBareToFile(const char* text)
{
    if (lexer_ == nullptr || lexer_->GetStream() == nullptr) {
        return -2;
    }
    // The game runs on one thread: the stream's lock need not be taken for each token.
    return fputs_unlocked(text, lexer_->GetStream()) < 0 ? -2 : 0;
}

int CScriptReader::WriteToken(const CToken& token)
{
    // A quoted text is written as quote, string, quote, and a blank after any of them would end up
    // inside or behind the quotes. Other tokens need the blank to stay apart when read again.
    switch (token.id) {
    case kTokenQuote:
    case kTokenString:
    case kTokenLineEnd:
    case kTokenIndent:
    case kTokenBlank:
        return WriteBare(token.text);
    default:
        return WriteText(token.text);
    }
}

int CScriptReader::WriteTokens(const CToken& token, int n)
{
    // With n at 0 or below nothing is written and the result is 0.
    for (int i = 0; i < n; ++i) {
        const int result = WriteToken(token);
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

void CScriptReader::ScriptError(const char* message) const
{
    const int line = lexer_ != nullptr ? static_cast<int>(lexer_->GetLine()) + 1 : 0;
    const char* file = lexer_ != nullptr ? lexer_->GetFileName() : "";
    FatalScriptError(message, lhs_.text, operator_.text, rhs_.text, line, file);
}

void CScriptReader::NumberOutOfRange(const char* text) const
{
    char message[CToken::kTextSize + 64];
    std::snprintf(message, sizeof(message), "number out of range: %s", text);
    ScriptError(message);
}

void CScriptReader::ValueExpected() const
{
    ScriptError(kValueMustFollow);
}

void CScriptReader::RefuseBlock(const char* text) const
{
    if (std::strcmp(text, "{") == 0) {
        ValueExpected();
    }
}

std::int64_t CScriptReader::IntegerIn(const char* text, std::int64_t min, std::int64_t max) const
{
    RefuseBlock(text);
    // strtoll sets errno on failure but never clears it: an ERANGE left by an earlier call would
    // refuse a good number. Reading stops at the first character that does not fit, so "12x" gives
    // 12 and a text without digits gives 0.
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    // Beyond 64 bits the conversion stops at its limit, which a 64-bit field would take.
    if (errno == ERANGE || value < min || value > max) {
        NumberOutOfRange(text);
    }
    return value;
}

float CScriptReader::Finite(const char* text, float value) const
{
    // Comes before the finite test, which a "{" would pass as 0. A text such as "1e39" is infinite
    // as a float and is refused below.
    RefuseBlock(text);
    if (!std::isfinite(value)) {
        NumberOutOfRange(text);
    }
    return value;
}

float CScriptReader::FloatOf(const char* text) const
{
    return Finite(text, StringToFloat(text));
}

float CScriptReader::ScannedFloatOf(const char* text) const
{
    // Rounds once, straight to float; StringToFloat rounds to double and then to float, so the
    // last bit can differ.
    return Finite(text, std::strtof(text, nullptr));
}

int CScriptReader::ReadDynasty()
{
    if (dynastyBlockReader == nullptr) {
        ScriptError("no dynasty list to keep the dynasty");
    }
    return dynastyBlockReader(*this);
}

int ReadTypeToken(CScriptReader& reader, std::uint32_t& id)
{
    // Block end, end of file and a missing "=" all become -2, with id left untouched; after a
    // block end the "}" is still unread.
    if (reader.ReadStatement() != CScriptReader::kStatement) {
        return -2;
    }
    if (reader.GetLhs().id != kw_type) {
        reader.ScriptError("type has to be first");
    }
    id = reader.GetRhs().id;
    return 0;
}

float StringToFloat(const char* text)
{
    return static_cast<float>(std::strtod(text, nullptr));
}

namespace {

TitleLinker titleLinker = nullptr;

} // namespace

void SetTitleLinker(TitleLinker linker)
{
    titleLinker = linker;
}

void CScriptReader::LinkTitles()
{
    if (titlesLinked_) {
        return;
    }
    if (titleLinker != nullptr) {
        titleLinker();
    }
    // Set without a linker too: one installed afterwards does not run for this reader until it is
    // opened again.
    titlesLinked_ = true;
}
