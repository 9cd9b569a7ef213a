/** @file CBzip.cpp The compressed copy of a save: bzip2 streams over files of the data folder. */
#include "scenario/CBzip.h"

#include "data/DataPath.h"

#include <bzlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kChunk = 4096;

/// Closes a stdio file on every way out; Close reports whether the last writes reached it.
class FileGuard {
public:
    explicit FileGuard(std::FILE* file) : file_(file) {}
    ~FileGuard()
    {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;

    std::FILE* Get() const { return file_; }
    bool Close()
    {
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return closed;
    }

private:
    std::FILE* file_;
};

/// Opens a game path; a path that names nothing reports "no such file", as fopen would.
std::FILE* OpenReporting(const std::string& path, const char* mode)
{
    errno = 0;
    std::FILE* file = OpenDataFile(path.c_str(), mode);
    if (file == nullptr && errno == 0) {
        errno = ENOENT;
    }
    return file;
}

void ReportCannotOpen(const std::string& name)
{
    const int reason = errno;
    std::printf("can't open [%s]\n", name.c_str());
    std::fflush(stdout);
    errno = reason;
    std::perror("reason:");
}

void ReportNoStream()
{
    std::printf("can't bz2openstream\n");
    std::fflush(stdout);
}

/// The modification time of a game path to the nanosecond; nothing when it is not there.
std::optional<timespec> ModificationTime(const std::string& path)
{
    const std::optional<std::string> resolved = ResolveDataPath(path, DataPathUse::Read);
    struct stat info {};
    if (!resolved || ::stat(resolved->c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info.st_mtim;
}

bool IsLater(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

void DeleteDataFile(const std::string& path)
{
    if (const std::optional<std::string> resolved = ResolveDataPath(path, DataPathUse::Read)) {
        std::remove(resolved->c_str());
    }
}

/// Finishes the stream, or throws it away; false when its last bytes did not reach the
/// file. The library keeps its stream when the file reports an error, so the error is
/// cleared and the stream thrown away then.
bool CloseWriteStream(BZFILE* stream, std::FILE* file, bool abandon)
{
    int error = BZ_OK;
    if (!abandon) {
        BZ2_bzWriteClose(&error, stream, 0, nullptr, nullptr);
        if (error == BZ_OK) {
            return true;
        }
    }
    std::clearerr(file);
    BZ2_bzWriteClose(&error, stream, 1, nullptr, nullptr);
    return false;
}

/// Copies the source file into a bzip2 stream on the target file; false on any failed
/// read, write or close.
bool CompressInto(std::FILE* source, FileGuard& target, int level)
{
    int error = BZ_OK;
    BZFILE* stream = BZ2_bzWriteOpen(&error, target.Get(), level, 0, 0);
    if (error != BZ_OK) {
        CloseWriteStream(stream, target.Get(), true);
        ReportNoStream();
        return false;
    }
    char buffer[kChunk];
    bool copied = true;
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof(buffer), source);
        if (got > 0) {
            BZ2_bzWrite(&error, stream, buffer, static_cast<int>(got));
            if (error != BZ_OK) {
                copied = false;
                break;
            }
        }
        if (got < sizeof(buffer)) {
            copied = std::ferror(source) == 0;
            break;
        }
    }
    return CloseWriteStream(stream, target.Get(), !copied) && copied && target.Close();
}

/// Whether nothing is left to read; the byte peeked at goes back.
bool AtEnd(std::FILE* source)
{
    const int c = std::fgetc(source);
    if (c == EOF) {
        return true;
    }
    std::ungetc(c, source);
    return false;
}

/// Expands one bzip2 stream that starts with the bytes `unused` and goes on in the source
/// file; `unused` then holds the bytes read past its end. false on a damaged stream, a
/// failed read or write, or a total beyond CBzip::kMaxExpandedSize.
bool ExpandStream(std::FILE* source, std::vector<char>& unused, FileGuard& target, std::uint64_t& total)
{
    int error = BZ_OK;
    BZFILE* stream = BZ2_bzReadOpen(&error, source, 0, 0, unused.data(), static_cast<int>(unused.size()));
    if (error != BZ_OK) {
        BZ2_bzReadClose(&error, stream);
        ReportNoStream();
        return false;
    }
    char buffer[kChunk];
    bool ended = false;
    for (;;) {
        const int got = BZ2_bzRead(&error, stream, buffer, static_cast<int>(sizeof(buffer)));
        if (error != BZ_OK && error != BZ_STREAM_END) {
            break;
        }
        total += static_cast<std::uint64_t>(got);
        if (total > CBzip::kMaxExpandedSize ||
            std::fwrite(buffer, 1, static_cast<std::size_t>(got), target.Get()) != static_cast<std::size_t>(got)) {
            break;
        }
        if (error == BZ_STREAM_END) {
            ended = true;
            break;
        }
    }
    if (ended) {
        void* rest = nullptr;
        int restCount = 0;
        BZ2_bzReadGetUnused(&error, stream, &rest, &restCount);
        const char* bytes = static_cast<const char*>(rest);
        unused.assign(bytes, bytes + (error == BZ_OK ? restCount : 0));
        ended = error == BZ_OK;
    }
    BZ2_bzReadClose(&error, stream);
    return ended;
}

/// Expands every bzip2 stream of the source file, one after the other as bzip2 itself
/// does, into the target file, at most CBzip::kMaxExpandedSize bytes; false on a
/// damaged stream, bytes after the last stream that begin no other, a failed read,
/// write or close, or a save beyond the limit.
bool ExpandInto(std::FILE* source, FileGuard& target)
{
    std::vector<char> unused;
    std::uint64_t total = 0;
    do {
        if (!ExpandStream(source, unused, target, total)) {
            return false;
        }
    } while (!unused.empty() || !AtEnd(source));
    return std::ferror(source) == 0 && target.Close();
}

} // namespace

int CBzip::Compress(const char* base, int skipCurrent)
{
    const std::string source = std::string(base) + ".tqg";
    const std::string target = std::string(base) + ".bz2";
    if (skipCurrent == 1) {
        // A copy made in the same instant as the save may predate its last write, so
        // only a strictly later copy counts as current.
        const std::optional<timespec> saved = ModificationTime(source);
        const std::optional<timespec> copied = ModificationTime(target);
        if (saved && copied && IsLater(*copied, *saved)) {
            return 1;
        }
        DeleteDataFile(target);
    }
    FileGuard input(OpenReporting(source, "rb"));
    if (input.Get() == nullptr) {
        ReportCannotOpen(source);
        return 0;
    }
    FileGuard output(OpenReporting(target, "wb"));
    if (output.Get() == nullptr) {
        ReportNoStream();
        return 0;
    }
    if (!CompressInto(input.Get(), output, level_)) {
        // A short copy must never pass for the save.
        DeleteDataFile(target);
        return 0;
    }
    return 1;
}

int CBzip::Decompress(const char* base)
{
    const std::string compressed = std::string(base) + ".bz2";
    const std::string target = std::string(base) + ".tqg";
    FileGuard output(OpenReporting(target, "wb"));
    if (output.Get() == nullptr) {
        ReportCannotOpen(target);
        return 0;
    }
    FileGuard input(OpenReporting(compressed, "rb"));
    bool expanded = false;
    if (input.Get() == nullptr) {
        ReportNoStream();
    } else {
        expanded = ExpandInto(input.Get(), output);
    }
    if (!expanded) {
        if (output.Get() != nullptr) {
            output.Close();
        }
        DeleteDataFile(target);
        return 0;
    }
    input.Close();
    DeleteDataFile(compressed);
    return 1;
}
