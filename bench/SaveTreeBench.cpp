/** @file SaveTreeBench.cpp Timing of building and writing a save tree of about 10 MB. */
#include "core/CLID.h"
#include "data/CLIdentifier.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/DataPath.h"
#include "data/Keywords.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// Blocks shaped like a saved character: about 500 bytes each, so 20,000 make 10 MB.
constexpr int kBlockCount = 20000;


// The remainders keep every field in range whatever n is: years 1066 to 1365, months 0 to 11, days
// 0 to 29. For n = 301 the date is year 1067, month 1, day 1.
CLSList* MakeDate(int n)
{
    CLSList* date = new CLSList;
    date->Add(new CLSymbol(kw_year, new CLInteger(1066 + n % 300)));
    date->Add(new CLSymbol(kw_month, new CLInteger(n % 12)));
    date->Add(new CLSymbol(kw_day, new CLInteger(n % 30)));
    date->Add(new CLSymbol(kw_hour, new CLInteger(0)));
    return date;
}

// Derives nearly every value from n, so that neighbouring blocks differ while each run builds the
// same tree. Seven blocks in a row share a dynasty id (n / 7), and the country id stays within 1
// to 999.
CLSList* MakeBlock(int n)
{
    CLSList* block = new CLSList;
    block->Add(new CLSymbol(kw_id, new CLID(CTQID{10, n})));
    block->Add(new CLSymbol(kw_name, new CLString("Aelfric the Younger of Brannoch")));
    block->Add(new CLSymbol(kw_dynasty, new CLID(CTQID{12, n / 7})));
    block->Add(new CLSymbol(kw_country, new CLID(CTQID{3, 1 + n % 999})));
    block->Add(new CLSymbol(kw_loyalty, new CLFloat(0.25f * static_cast<float>(n % 9))));
    block->Add(new CLSymbol(kw_gold, new CLFloat(123.5f + static_cast<float>(n))));
    block->Add(new CLSymbol(kw_prestige, new CLInteger(n * 3)));
    block->Add(new CLSymbol(kw_active, new CLBool(n % 2)));
    block->Add(new CLSymbol(kw_date, MakeDate(n)));
    CLSList* values = new CLSList;
    // Twelve numbers in steps of 17: block 0 holds 0, 17, 34 and so on up to 187.
    for (int i = 0; i < 12; ++i) {
        values->Add(new CLInteger(n + i * 17));
    }
    block->Add(new CLSymbol(kw_values, values));
    block->Add(new CLSymbol(new CLIdentifier("custom_flag_name"), new CLInteger(n % 5)));
    return block;
}

// The blocks all sit under the same key, one after another, so the section is a list with a
// repeated name. The caller owns the returned symbol and must delete it.
CLSymbol* MakeSection()
{
    CLSList* section = new CLSList;
    for (int n = 0; n < kBlockCount; ++n) {
        section->Add(new CLSymbol(new CLIdentifier("character"), MakeBlock(n)));
    }
    return new CLSymbol(kw_globaldata, section);
}

/// A fresh data folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and
        // not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "brannoch-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        UseDataFolder(root_.string());
    }
    ~TempFolder()
    {
        // The overloads that take an error code report failure through it instead of throwing,
        // which matters in a destructor.
        std::error_code ignored;
        // Leaves the folder before deleting it, so that the process does not keep a removed
        // directory as its working directory.
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Throws when the file does not exist, so it is called only after the timed loop.
    std::uintmax_t SizeOf(const char* name) const { return std::filesystem::file_size(root_ / name); }

private:
    std::filesystem::path root_;
};

/// Writing one built tree to a file, as the save writer does with each section.
void BM_WriteSaveTree(benchmark::State& state)
{
    TempFolder folder;
    // Built once, outside the loop, so that neither building nor destroying the tree counts in the
    // time.
    CLSymbol* section = MakeSection();
    for (auto _ : state) {
        CScriptReader writer;
        writer.Open("save.txt", "w");
        if (section->Write(writer, 0) != 0) {
            // This marks the run as failed but does not leave the loop body, so the writer is
            // still closed below.
            state.SkipWithError("the save tree did not write");
        }
        writer.Close();
    }
    delete section;
    // Each iteration writes the same tree under the same name, so the size of the final file
    // stands for every iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(folder.SizeOf("save.txt")));
}
BENCHMARK(BM_WriteSaveTree)->Unit(benchmark::kMillisecond);

/// A whole save of the section: building the tree, writing it and destroying it.
void BM_BuildWriteDestroySaveTree(benchmark::State& state)
{
    TempFolder folder;
    for (auto _ : state) {
        // Building belongs to the timed work here, as does the delete at the end; the gap to the
        // benchmark above is the cost of both.
        CLSymbol* section = MakeSection();
        CScriptReader writer;
        writer.Open("save.txt", "w");
        if (section->Write(writer, 0) != 0) {
            state.SkipWithError("the save tree did not write");
        }
        writer.Close();
        delete section;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(folder.SizeOf("save.txt")));
}
BENCHMARK(BM_BuildWriteDestroySaveTree)->Unit(benchmark::kMillisecond);

} // namespace
