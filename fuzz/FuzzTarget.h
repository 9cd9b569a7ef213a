/** @file FuzzTarget.h What every fuzz target shares: its entry, its data folder and its checks. */
#pragma once

#include "data/FatalError.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// A target's entry: takes one input, answers 0.
using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);

/// Lists a target's entry under its name, so that the tests replay its corpus
/// (tests/fixtures/fuzz/<name>) through the same entry in the ordinary build.
struct FuzzTargetRegistration {
    FuzzTargetRegistration(const char* name, FuzzEntry entry);
};
/// Every target linked into the program, by name.
const std::map<std::string, FuzzEntry>& GetFuzzTargets();

/// Declares a target's entry. In a fuzzer build (BRANNOCH_FUZZ_MAIN) the entry is
/// also libFuzzer's, and it runs once on the empty input before the fuzzing starts, so
/// that what a target makes on first use (the province table and its sprites) is not
/// timed as an input; elsewhere it is only listed for the corpus replay.
#ifdef BRANNOCH_FUZZ_MAIN
#define BRANNOCH_FUZZ_ENTRY(name)                                                                                     \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                                                \
    {                                                                                                                 \
        static const std::uint8_t none = 0;                                                                           \
        return name(&none, 0);                                                                                        \
    }                                                                                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return name(data, size); }
#else
#define BRANNOCH_FUZZ_ENTRY(name)
#endif
#define BRANNOCH_FUZZ_TARGET(name)                                                                                    \
    static int name(const std::uint8_t* data, std::size_t size);                                                      \
    static const FuzzTargetRegistration name##Registration(#name, name);                                              \
    BRANNOCH_FUZZ_ENTRY(name)                                                                                         \
    static int name(const std::uint8_t* data, std::size_t size)

/// The input as text.
inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Writes bytes as the file of a game path ("db\\terrain.csv") in the fuzz data folder,
/// creating its folders. The first use of the folder makes a fresh temporary folder the
/// data folder (removed when the program ends) and builds the keyword table that the
/// text readers need.
void WriteFuzzFile(const char* gamePath, std::string_view bytes);
/// The whole content of a file of the fuzz data folder.
std::string ReadFuzzFile(const char* gamePath);
/// Removes a file of the fuzz data folder, if it is there.
void RemoveFuzzFile(const char* gamePath);

/// Runs a read. The fatal data error is the specified answer to a bad file: it gives
/// false. Anything else passes on, and the fuzzer reports it.
template <typename Read>
bool ReadsWithoutFatalError(Read read)
{
    try {
        read();
        return true;
    } catch (const CFatalDataError&) {
        return false;
    }
}

/// A property of what a reader accepted. When it fails, the failure handler runs: by
/// default it names the property and aborts, so that the fuzzer keeps the input.
void FuzzRequire(bool holds, const char* property);
using FuzzFailureHandler = void (*)(const char* property);
/// Replaces the failure handler (the corpus replay turns failures into test failures).
void SetFuzzFailureHandler(FuzzFailureHandler handler);
