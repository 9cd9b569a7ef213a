/** @file FileFunctions.cpp Win32 and C-runtime file calls for code that names files with backslashes. */
#include "platform/win32/FileFunctions.h"

#include "platform/shell/LogChannel.h"
#include "platform/shell/PathSeparators.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Lets code that writes backslash paths work on POSIX calls. Opening a file and making a folder go
// through a copy of the path with slashes, while GetFullPathName turns separators the other way by
// text alone and never asks the file system.
TARSK_FILE_LOG_CHANNEL(g_log);

namespace {

/// Files and folders the kit makes: the owner may do everything, the others read.
constexpr mode_t kCreationMode = 0744;

// Converts a copy, so the caller's string stays as it was; null becomes the empty path.
std::string WithSlashes(const char* path)
{
    std::string copy = path != nullptr ? path : "";
    Tarsk::ToSlashes(copy.data());
    return copy;
}

} // namespace

namespace Windows {

DWORD GetFullPathName(const char* path, DWORD bufferSize, char* buffer, char** filePart)
{
    if (filePart != nullptr) {
        *filePart = nullptr;
    }
    // Both outputs are cleared before anything can throw, so a failure leaves an empty string and
    // a null file part.
    if (buffer != nullptr && bufferSize > 0) {
        buffer[0] = '\0';
    }
    try {
        std::string result = path != nullptr ? path : "";
        // The added backslash also keeps the next test from putting ".\" in front.
        if (result == "." || result == "..") {
            result += '\\';
        }
        // "save" becomes ".\save", and an empty path ".\"; "dir/save" already has a separator and
        // is only converted.
        if (result.find_first_of("\\/") == std::string::npos) {
            result.insert(0, ".\\");
        }
        std::replace(result.begin(), result.end(), '/', '\\');
        if (buffer == nullptr || bufferSize == 0) {
            return static_cast<DWORD>(result.size());
        }
        // The size is at least 1 here, so the subtraction cannot wrap. A 10-character result in a
        // buffer of 8 copies 7 characters and still returns 10.
        const std::size_t copied = std::min<std::size_t>(result.size(), bufferSize - 1);
        std::memcpy(buffer, result.data(), copied);
        buffer[copied] = '\0';
        // By now the result holds a backslash, so rfind succeeds; when the path ends in one, the
        // file part is the empty string at the terminator.
        if (copied == result.size() && filePart != nullptr) {
            *filePart = buffer + result.rfind('\\') + 1;
        }
        return static_cast<DWORD>(result.size());
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "GetFullPathName: no memory for the path\n");
        return 0;
    }
}

} // namespace Windows

namespace Tarsk {

int OpenDescriptor(const char* path, int flags)
{
    return open(WithSlashes(path).c_str(), flags, kCreationMode);
}

int MakeDirectory(const char* path)
{
    return mkdir(WithSlashes(path).c_str(), kCreationMode) == 0 ? 0 : -1;
}

std::uint32_t DescriptorLength(int descriptor)
{
    const off_t position = lseek(descriptor, 0, SEEK_CUR);
    const off_t end = lseek(descriptor, 0, SEEK_END);
    lseek(descriptor, position, SEEK_SET);
    return static_cast<std::uint32_t>(end);
}

void AppendBackslashOrThrow(char* path, std::size_t capacity)
{
    const std::size_t length = std::strlen(path);
    if (length > 0 && path[length - 1] == '\\') {
        return;
    }
    // Room for the backslash and the zero: "abc" needs a capacity of 5.
    if (capacity < length + 2) {
        throw std::length_error(std::string("couldn't expand:") + path);
    }
    path[length] = '\\';
    path[length + 1] = '\0';
}

std::uint32_t NotDone(const void* pointer)
{
    g_log.Warning("Not done");
    if (pointer == nullptr) {
        return 0;
    }
    std::uint32_t word = 0;
    std::memcpy(&word, pointer, sizeof(word));
    return word;
}

} // namespace Tarsk
