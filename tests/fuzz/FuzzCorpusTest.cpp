/** @file FuzzCorpusTest.cpp Replays every fuzz target's corpus through its entry, under the sanitizers of the normal build. */
#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kCorpora = BRANNOCH_FIXTURES "/fuzz";

/// A property of accepted input that did not hold, for the test to report.
struct BrokenProperty : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> BytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every target has a corpus and every corpus a target, so that no reader goes
// unreplayed and no corpus is left behind by a renamed target.
TEST(FuzzCorpusTest, EveryTargetHasItsCorpus)
{
    std::set<std::string> corpora;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpora)) {
        corpora.insert(entry.path().filename().string());
    }
    std::set<std::string> targets;
    for (const auto& [name, entry] : GetFuzzTargets()) {
        targets.insert(name);
        EXPECT_FALSE(FilesOf(kCorpora / name).empty()) << name;
    }
    EXPECT_EQ(corpora, targets);
}

// No input of a corpus crashes, touches memory it must not, or breaks a property of
// what its reader accepted.
TEST(FuzzCorpusTest, EveryCorpusFileReplaysClean)
{
    SetFuzzFailureHandler([](const char* property) { throw BrokenProperty(property); });
    for (const auto& [name, entry] : GetFuzzTargets()) {
        for (const std::filesystem::path& file : FilesOf(kCorpora / name)) {
            const std::vector<std::uint8_t> bytes = BytesOf(file);
            try {
                EXPECT_EQ(entry(bytes.data(), bytes.size()), 0) << file;
            } catch (const BrokenProperty& broken) {
                ADD_FAILURE() << file << ": " << broken.what();
            }
        }
    }
    SetFuzzFailureHandler(nullptr);
}

} // namespace
