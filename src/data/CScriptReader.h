/** @file CScriptReader.h The statement reader of the text data files, its writer and script errors. */
#pragma once

#include "data/CList.h"
#include "data/CToken.h"
#include "data/CWriteSink.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

class CLexer;

/// The script error of a block where a plain value belongs.
inline constexpr const char* kValueMustFollow = "a value must follow";

/// Reads a text data file one statement (lhs = rhs) at a time. A right side "{"
/// opens a block: the caller reads its statements with further calls until the
/// result 0 and then takes the "}" itself. The save writer uses the same object to
/// write tokens back as text.
class CScriptReader {
public:
    /// Results of ReadStatement.
    static constexpr int kStatement = 1;     ///< lhs, operator and rhs are filled
    static constexpr int kBlockEnd = 0;      ///< the next token is "}", left unread
    static constexpr int kEndOfFile = -1;
    static constexpr int kNoOperator = -2;   ///< the left side was not followed by "="

    CScriptReader();
    ~CScriptReader();

    CScriptReader(const CScriptReader&) = delete;
    CScriptReader& operator=(const CScriptReader&) = delete;

    /// Opens a game path with a stdio mode ("r" to read, "w" for the save writer);
    /// a file that does not open is fatal.
    void Open(const char* path, const char* mode);
    /// Writes into the sink instead of a file, for a save that is only looked at (the
    /// runner's checksum): every write goes to it and none fails; nothing is read. The
    /// sink takes the writes until the next Open, OpenSink or Close.
    void OpenSink(CWriteSink& sink);
    /// Closes the file, or lets the sink go.
    void Close();

    /// Reads one statement; see the result constants.
    int ReadStatement();
    /// Reads whole numbers up to and including the closing "}". A second 0 is not
    /// appended when the list holds one already. Anything but numbers and commas,
    /// or the end of the file, is a script error.
    void ReadIntList(CList<int>& list);
    /// Reads numbers up to and including the closing "}", appending every one. A
    /// number outside the range of its type is a script error in either list.
    void ReadFloatList(CList<float>& list);
    /// Reads words up to and including the closing "}", commas skipped, handing each
    /// to `take`; the end of the file is a script error. What a word names (a tag, a
    /// name) is the caller's: the lists of titles are read this way above the files.
    void ReadWordList(const std::function<void(const char* word)>& take);

    /// The pass that ties the titles just read to their holders, claimants and lieges,
    /// once for what this reader read: a second call does nothing until the next Open.
    /// Without titles to link (no linker installed) there is nothing to do.
    void LinkTitles();

    /// Reads the block of a scenario's "dynasty" section, after its "{", through the
    /// dynasty reader installed: 0 when the dynasty is kept, another result when not.
    /// Without a reader installed there is nowhere to keep it: a script error.
    int ReadDynasty();

    /// Writes the token's text, followed by one blank unless it is a quote, a
    /// string, a line end, an indentation or a blank. 0, or -2 when nothing is open
    /// or the write fails.
    int WriteToken(const CToken& token);
    /// Writes the token n times; the first failure stops it and is returned.
    int WriteTokens(const CToken& token, int n);
    /// Writes the text followed by one blank; the blank only once the text is written.
    /// 0 or -2.
    int WriteText(const char* text) { return WriteText(text, std::char_traits<char>::length(text)); }
    /// WriteText of a text whose length is known: its NUL stands at text[length].
    int WriteText(const char* text, std::size_t length)
    {
        if (sink_ != nullptr) {
            sink_->Put(text, length);
            sink_->Put(" ", 1);
            return 0;
        }
        const int result = WriteBareToFile(text);
        return result != 0 ? result : WriteBareToFile(" ");
    }
    /// Writes the text as it is, nothing after it; 0 or -2. A save writes millions of
    /// these: to a sink each is one call.
    int WriteBare(const char* text) { return WriteBare(text, std::char_traits<char>::length(text)); }
    /// WriteBare of a text whose length is known: its NUL stands at text[length].
    int WriteBare(const char* text, std::size_t length)
    {
        if (sink_ != nullptr) {
            sink_->Put(text, length);
            return 0;
        }
        return WriteBareToFile(text);
    }

    /// The whole number of the text, as atoi reads it, checked against the field it goes
    /// into: a number outside min .. max would wrap into another valid value, so it is
    /// a script error naming the number, the line and the file. Every number of a game
    /// file is read through this or the float readers below, and each refuses a block
    /// in the number's place: read as 0, it would leave its statements to the enclosing
    /// block.
    std::int64_t IntegerIn(const char* text, std::int64_t min, std::int64_t max) const;
    /// IntegerIn over the whole range of the field's type.
    template <class T>
    T IntegerOf(const char* text) const
    {
        return static_cast<T>(IntegerIn(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    /// The text as a float (StringToFloat), checked: a number beyond the range of a
    /// float would load as infinity and be saved as "inf", and "nan" as a value that no
    /// comparison holds, so each is a script error.
    float FloatOf(const char* text) const;
    /// FloatOf of a field read as the "%f" conversion reads it, in single precision.
    float ScannedFloatOf(const char* text) const;

    /// The script error of a number too large for the field it is read into.
    [[noreturn]] void NumberOutOfRange(const char* text) const;

    /// The script error of a block where a plain value belongs.
    [[noreturn]] void ValueExpected() const;

    /// Ends the reading with the fatal script error, naming the last statement read,
    /// the line and the file.
    [[noreturn]] void ScriptError(const char* message) const;

    const CToken& GetLhs() const { return lhs_; }
    const CToken& GetOperator() const { return operator_; }
    const CToken& GetRhs() const { return rhs_; }
    /// The tokenizer of the open file; null while nothing is open.
    CLexer* GetLexer() const { return lexer_.get(); }

    /// The reader of the file being read now: of those opened to read and not yet
    /// closed, the last (an included file's inside its includer's); null when none is.
    /// A fault found below the readers names its line and file through it.
    static const CScriptReader* GetReading();

private:
    /// One side of a statement becomes the lexer's current token.
    void TakeToken(CToken& side);
    /// Takes the separating comma, or complains about what stands in the list instead.
    void EndListItem(bool tookNumber);
    /// Complains about the end of the file inside a list.
    void CheckListOpen();
    /// A number's text that opens a block instead is ValueExpected.
    void RefuseBlock(const char* text) const;
    /// The value of a float field, or the script error of a value no float holds.
    float Finite(const char* text, float value) const;
    int WriteBareToFile(const char* text);
    /// Takes the reader off the chain of readers reading, wherever it stands in it, if
    /// it is on it.
    void LeaveReading();

    std::unique_ptr<CLexer> lexer_;
    CToken lhs_;      ///< left side of the last statement read
    CToken operator_; ///< the "=" of the last complete statement
    CToken rhs_;      ///< right side of the last statement read
    bool titlesLinked_ = false; ///< LinkTitles ran since the last Open
    CWriteSink* sink_ = nullptr; ///< takes the writes instead of a file
    /// The reader that was reading before this one was opened to read; a chain through
    /// the readers themselves, so that none outlives the list at exit.
    CScriptReader* openedBefore_ = nullptr;
};

/// The link pass over the titles.
using TitleLinker = void (*)();
/// The titles live above the data files: the realm installs their link pass while the
/// titles exist, and removes it (null) when they go.
void SetTitleLinker(TitleLinker linker);

/// Reads one dynasty's block and keeps the dynasty; 0 when kept.
using DynastyBlockReader = int (*)(CScriptReader& reader);
/// The dynasties live above the data files: the realm installs their reader while it
/// has a list to keep them in, and removes it (null) when the list goes.
void SetDynastyBlockReader(DynastyBlockReader reader);

/// Reads the statement "type = <keyword>" that opens a condition or an effect and
/// stores the right side's id. -2 when no complete statement stands there; a left
/// side other than "type" is a script error. 0 otherwise.
int ReadTypeToken(CScriptReader& reader, std::uint32_t& id);

/// A decimal text converted in double precision, then narrowed to single precision.
float StringToFloat(const char* text);
