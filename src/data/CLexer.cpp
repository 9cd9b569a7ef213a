/** @file CLexer.cpp The tokenizer of the text data files. */
#include "data/CLexer.h"

#include "data/CopyText.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"

#include <cstring>

namespace {

/// Begins a conditional directive line, and ends a skipped section ('¤' in the game's 8-bit set).
constexpr int kDirectiveChar = 0xA4;
/// Directive lines are short; the rest of a longer one is read and dropped.
constexpr std::size_t kDirectiveLineSize = 512;
/// The directive word before the option's tag is this long.
constexpr std::size_t kDirectiveTagStart = 10;

CLexer::OptionQuery g_optionQuery = nullptr;

std::uint32_t GetParseOptionStatus(const char* tag)
{
    return g_optionQuery != nullptr ? g_optionQuery(tag) : 0;
}

} // namespace

bool IsNumberText(const char* text)
{
    for (; *text != 0; ++text) {
        if ((*text < '0' || *text > '9') && *text != '.' && *text != '-') {
            return false;
        }
    }
    return true;
}

void CLexer::SetOptionQuery(OptionQuery query)
{
    g_optionQuery = query;
}

bool CLexer::IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool CLexer::EndsWord(int c)
{
    switch (c) {
    case '=':
    case ',':
    case ';':
    case '{':
    case '}':
    case '(':
    case ')':
    case '!':
    case '"':
    case '#':
    case kDirectiveChar:
        return true;
    default:
        return false;
    }
}

CLexer::CLexer(const char* path, const char* mode)
{
    if (path == nullptr) {
        path = "";
    }
    CopyText(fileName_, path);
    stream_ = OpenDataFile(path, mode);
    if (stream_ == nullptr) {
        FatalError("Couldn't open file:%s\n", path);
    }
}

CLexer::~CLexer()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
}

int CLexer::ReadChar()
{
    // Tokenizers run on the main thread only, so they read without taking the stream's lock.
    const int c = getc_unlocked(stream_);
    if (c == 0) {
        // No text file holds a NUL: read on, a binary file would load as nothing at all.
        FatalError("%s is no text file: a NUL byte in line %d\n", fileName_, static_cast<int>(line_) + 1);
    }
    return c;
}

int CLexer::GetToken()
{
    if (held_ != 0) {
        held_ = 0;
        return heldResult_;
    }
    return ReadToken();
}

const CToken& CLexer::PeekToken()
{
    if (held_ == 0) {
        heldResult_ = GetToken();
        if (heldResult_ == 0) {
            token_.id = kTokenEndOfFile;
        }
        held_ = 1;
    }
    return token_;
}

std::uint32_t CLexer::ClassifyWord() const
{
    const std::uint32_t keyword = LookupKeyword(token_.text);
    if (keyword != kTokenString) {
        return keyword;
    }
    return IsNumberText(token_.text) ? kTokenNumber : kTokenString;
}

const char* CLexer::GetTokenText(std::uint32_t id)
{
    switch (id) {
    case kTokenEquals:
        return "=";
    case kTokenQuote:
        return "\"";
    case kTokenOpen:
        return "{";
    case kTokenClose:
        return "}";
    case kTokenOpenParen:
        return "(";
    case kTokenCloseParen:
        return ")";
    case kTokenComma:
        return ",";
    case kTokenComment:
        return "#";
    case kTokenDirective:
        return "\xA4";
    case kTokenLineEnd:
        return "\n";
    case kTokenIndent:
        return "    ";
    case kTokenBlank:
        return " ";
    default:
        return GetKeywordText(id);
    }
}

int CLexer::ReadToken()
{
    for (;;) {
        int c = ReadChar();
        while (c != EOF && IsBlank(c)) {
            if (c == '\n') {
                ++line_;
            }
            c = ReadChar();
        }
        if (c == EOF) {
            return 0;
        }

        token_.text[0] = static_cast<char>(c);
        token_.text[1] = 0;
        switch (c) {
        case '=':
            token_.id = kTokenEquals;
            return 1;
        case '{':
            token_.id = kTokenOpen;
            return 1;
        case '}':
            token_.id = kTokenClose;
            return 1;
        case '(':
            token_.id = kTokenOpenParen;
            return 1;
        case ')':
            token_.id = kTokenCloseParen;
            return 1;
        case ',':
            token_.id = kTokenComma;
            return 1;
        case '"':
            token_.id = kTokenQuote;
            return ReadQuotedString();
        case '#':
        case ';':
        case '!':
            token_.id = kTokenComment;
            if (ReadComment() == 0) {
                return 0;
            }
            break;
        case kDirectiveChar:
            token_.id = kTokenDirective;
            if (ReadDirective() == 0) {
                return 0;
            }
            break;
        default:
            return ReadWord();
        }
    }
}

int CLexer::ReadComment()
{
    for (;;) {
        const int c = ReadChar();
        if (c == EOF) {
            return 0;
        }
        if (c == '\n') {
            ++line_;
            return 1;
        }
    }
}

int CLexer::ReadDirective()
{
    char rest[kDirectiveLineSize];
    std::size_t length = 0;
    for (;;) {
        const int c = ReadChar();
        if (c == EOF) {
            return 0;
        }
        if (c == '\n') {
            break;
        }
        if (length + 1 < sizeof(rest)) {
            rest[length++] = static_cast<char>(c);
        }
    }
    // A line ended by CR LF means the same as one ended by LF: the CR is no part of the
    // option's tag.
    if (length > 0 && rest[length - 1] == '\r') {
        --length;
    }
    rest[length] = 0;
    // A bare directive character, or one with a single character behind it, ends the stream.
    if (length <= 1) {
        return 0;
    }
    ++line_;

    if (rest[0] == 'I') {
        if (length <= kDirectiveTagStart) {
            return 0;
        }
        const char* blank = std::strchr(rest + kDirectiveTagStart, ' ');
        if (blank == nullptr) {
            return 0;
        }
        // An option that is on skips the section behind this line.
        skip_ = GetParseOptionStatus(blank + 1) != 0 ? 1 : 0;
    } else if (rest[0] == 'E' || rest[1] == 'L') {
        skip_ = skip_ != 0 ? 0 : 1;
    }
    return skip_ != 0 ? SkipSection() : 1;
}

int CLexer::SkipSection()
{
    for (;;) {
        const int c = ReadChar();
        if (c == EOF) {
            return 0;
        }
        if (c == '\n') {
            ++line_;
        } else if (c == kDirectiveChar) {
            return 1;
        }
    }
}

int CLexer::ReadQuotedString()
{
    std::size_t length = 0;
    for (;;) {
        const int c = ReadChar();
        if (c == EOF || c == '"') {
            break;
        }
        // Line ends inside quotes belong to the text and are not counted.
        if (length + 1 >= sizeof(token_.text)) {
            TooLong("quoted string");
        }
        token_.text[length++] = static_cast<char>(c);
    }
    token_.text[length] = 0;
    token_.id = kTokenString;
    return 1;
}

int CLexer::ReadWord()
{
    std::size_t length = 1;
    int result = 1;
    for (;;) {
        const int c = ReadChar();
        if (c == EOF) {
            // The last word of a file must have a blank behind it to count.
            result = 0;
            break;
        }
        if (IsBlank(c)) {
            if (c == '\n') {
                ++line_;
            }
            break;
        }
        if (EndsWord(c)) {
            std::ungetc(c, stream_);
            break;
        }
        if (length + 1 >= sizeof(token_.text)) {
            TooLong("word");
        }
        token_.text[length++] = static_cast<char>(c);
    }
    token_.text[length] = 0;
    token_.id = ClassifyWord();
    return result;
}

void CLexer::TooLong(const char* what) const
{
    // No statement has been read around the token yet: the error names none.
    char message[64];
    std::snprintf(message, sizeof(message), "%s longer than %zu characters", what, sizeof(token_.text) - 1);
    FatalScriptError(message, "", "", "", static_cast<int>(line_) + 1, fileName_);
}
