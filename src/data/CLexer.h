/** @file CLexer.h The tokenizer of the text data files. */
#pragma once

#include "data/CToken.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

/// Whether the lexer reads the text as a number: nothing but digits, '.' and '-'.
bool IsNumberText(const char* text);

/// Cuts one text data file into tokens: punctuation, keywords, numbers and strings.
/// Comments (from '#', ';' or '!' to the line end) are dropped, and lines that begin
/// with the character 0xA4 switch conditional sections on and off by the named
/// options of the settings holder. The end of the file is the result 0.
class CLexer {
public:
    /// The status of a named option: non-zero when it is set.
    using OptionQuery = std::uint32_t (*)(const char* tag);
    /// The settings holder stands above the files: it installs its answer while it
    /// exists and removes it (null) when it goes. With none installed every option is
    /// unset, so every conditional section is skipped.
    static void SetOptionQuery(OptionQuery query);

    /// Room for the file name with its NUL; a longer name is cut for messages.
    static constexpr std::size_t kFileNameSize = 256;

    /// Opens a game path inside the data folder with a stdio mode ("r" to read,
    /// "w" for the save writer). A file that does not open is fatal.
    CLexer(const char* path, const char* mode);
    virtual ~CLexer();

    CLexer(const CLexer&) = delete;
    CLexer& operator=(const CLexer&) = delete;

    /// 1 with the next token in the current token, 0 at the end of the file. A token
    /// read ahead by PeekToken is taken first.
    int GetToken();
    /// Reads the next token ahead without taking it; at the end of the file its id
    /// is kTokenEndOfFile. Peeking again gives the same token.
    const CToken& PeekToken();
    /// The token read last.
    const CToken& GetCurrentToken() const { return token_; }

    /// The id of the current token's text: keyword, else number, else string.
    std::uint32_t ClassifyWord() const;

    /// The text a writer puts out for a token id: punctuation, "#", 0xA4, the line
    /// end, four blanks, one blank, or the keyword's spelling; null for any other id.
    static const char* GetTokenText(std::uint32_t id);

    /// Whether a character (0..255) is a blank between tokens.
    static bool IsBlank(int c);
    /// Whether a character (0..255) ends a word and starts the next token.
    static bool EndsWord(int c);

    /// Line ends read so far; messages show it plus one.
    std::uint32_t GetLine() const { return line_; }
    /// The path as the caller gave it, cut to 255 characters.
    const char* GetFileName() const { return fileName_; }
    /// The open file; the statement reader writes saves through it.
    std::FILE* GetStream() const { return stream_; }

private:
    /// The next character of the file; a NUL byte is fatal.
    int ReadChar();
    int ReadToken();
    int ReadComment();
    int ReadDirective();
    int SkipSection();
    int ReadQuotedString();
    int ReadWord();
    [[noreturn]] void TooLong(const char* what) const;

    std::int32_t heldResult_ = 0;       ///< result of the token read ahead
    std::FILE* stream_ = nullptr;
    CToken token_;
    std::uint32_t held_ = 0;            ///< a token has been read ahead and not yet taken
    std::uint32_t skip_ = 0;            ///< a conditional section is being skipped
    std::uint32_t line_ = 0;            ///< line ends read so far
    char fileName_[kFileNameSize] = {}; ///< the path as the caller gave it
};
