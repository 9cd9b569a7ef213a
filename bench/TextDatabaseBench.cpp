/** @file TextDatabaseBench.cpp Timing of loading the whole text database and of text lookups. */
#include "data/CNewText.h"
#include "data/DataPath.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kKeyCount = 20000;

/// Key shapes of a full text database: event texts, province and unit names, labels.
const char* const kPrefixes[] = {"EVENTNAME", "EVENTHIST", "PROV", "UNITNAME", "LAW_", "TRAIT_", "BUTTON_"};

/// A data folder holding kKeyCount keys spread over the thirteen text tables, the same
/// on every run, removed when the program ends.
class SyntheticTextFolder {
public:
    SyntheticTextFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brannoch-textbench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ / "config");

        std::uint32_t state = 2024;
        auto next = [&state] {
            state = state * 1103515245u + 12345u;
            return (state >> 16) & 0x7FFF;
        };
        std::vector<std::string> tables(CNewText::kTextFiles.size());
        for (std::string& table : tables) {
            table = "#KEY;ENGLISH;;;;;;;;;;x\r\n";
        }
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            std::string key = kPrefixes[next() % std::size(kPrefixes)] + std::to_string(i);
            std::string line = key;
            for (int language = 0; language < CNewText::kLanguages; ++language) {
                line += ";Text " + std::to_string(i) + " of language " + std::to_string(language);
                if (next() % 4 == 0) {
                    line += "\\nwith a second line that runs on for a while";
                }
            }
            tables[next() % tables.size()] += line + ";x\r\n";
            keys_.push_back(std::move(key));
        }
        for (std::size_t i = 0; i < tables.size(); ++i) {
            std::string name = CNewText::kTextFiles[i];
            name.replace(name.find('\\'), 1, "/");
            std::ofstream(root_ / name, std::ios::binary) << tables[i] << "#EOF;;;;;;;;;;;x\r\n";
        }
        UseDataFolder(root_.string());
    }
    ~SyntheticTextFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    const std::vector<std::string>& Keys() const { return keys_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> keys_;
};

const SyntheticTextFolder& Folder()
{
    static const SyntheticTextFolder folder;
    return folder;
}

/// Loading the same text tables into one database, in the language of the argument.
void BM_LoadTextDatabase(benchmark::State& state)
{
    Folder();
    CNewText database;
    for (auto _ : state) {
        database.LoadTextDatabase(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(database.GetCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kKeyCount));
}
BENCHMARK(BM_LoadTextDatabase)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);

/// Looking up the same keys in the loaded text database.
void BM_GetText(benchmark::State& state)
{
    // The folder first: the database is read from it.
    const std::vector<std::string>& keys = Folder().Keys();
    CNewText database;
    database.LoadTextDatabase(0);
    if (database.GetCount() < keys.size()) {
        state.SkipWithError("the texts were not loaded");
        return;
    }
    // Keys asked in a scattered order and in lower case, as call sites ask them.
    std::vector<std::string> asked;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string key = keys[(i * 7919) % keys.size()];
        for (char& c : key) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        asked.push_back(std::move(key));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.GetText(asked[i].c_str()));
        i = i + 1 == asked.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GetText);

} // namespace
