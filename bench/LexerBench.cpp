/** @file LexerBench.cpp Throughput of the tokenizer and the statement reader on a large text data file. */
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/DataPath.h"
#include "data/KeywordTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kFileName = "db\\bench.txt";
constexpr std::size_t kTargetBytes = 4 * 1024 * 1024;

/// Nested key = value blocks as scenario and save files hold them: keywords on the
/// left, numbers, dates, keywords, words and quoted names on the right, lists of
/// numbers and a comment now and then. The same text on every run.
std::string MakeScript()
{
    std::uint32_t seed = 20070104;
    auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7FFF) % bound;
    };
    const auto keywords = GetKeywordTable();
    auto keyword = [&] {
        return std::string(keywords[next(static_cast<std::uint32_t>(keywords.size()))].text);
    };

    std::string text;
    text.reserve(kTargetBytes + 4096);
    int depth = 0;
    while (text.size() < kTargetBytes || depth > 0) {
        const std::string indent(static_cast<std::size_t>(depth) * 4, ' ');
        const std::uint32_t kind = text.size() >= kTargetBytes ? 9 : next(10);
        if (kind == 0 && depth < 4) {
            text += indent + keyword() + " = {\n";
            ++depth;
        } else if (kind == 1 && depth > 0) {
            --depth;
            text += std::string(static_cast<std::size_t>(depth) * 4, ' ') + "}\n";
        } else if (kind == 9 && depth > 0) {
            --depth;
            text += std::string(static_cast<std::size_t>(depth) * 4, ' ') + "}\n";
        } else if (kind == 2) {
            text += indent + keyword() + " = \"Name " + std::to_string(next(10000)) + "\"\n";
        } else if (kind == 3) {
            text += indent + keyword() + " = { ";
            for (std::uint32_t i = 0, count = 1 + next(8); i < count; ++i) {
                text += std::to_string(next(1500)) + " ";
            }
            text += "}\n";
        } else if (kind == 4) {
            text += indent + "# " + keyword() + " note\n";
        } else if (kind == 5) {
            text += indent + keyword() + " = " + keyword() + "\n";
        } else if (kind == 6) {
            text += indent + keyword() + " = " + std::to_string(next(1454)) + "." + std::to_string(next(1000));
            text += "\n";
        } else if (kind != 9) {
            text += indent + keyword() + " = " + std::to_string(next(100000)) + "\n";
        }
    }
    return text;
}

/// Numbers in the lists of BM_ReadIntListWithZeros.
constexpr int kZeroListCounts[] = {8192, 32768, 131072};

std::string ZeroListName(int count)
{
    return "zeros" + std::to_string(count) + ".txt";
}

/// A list of count numbers, the first half non-zero and the second half zeros: the
/// zeros are the numbers the reader must not append twice.
std::string MakeZeroList(int count)
{
    std::string text = "list = { ";
    for (int i = 0; i < count; ++i) {
        text += i < count / 2 ? "7, " : "0, ";
    }
    return text + "}\n";
}

/// A data folder of its own holding the generated files, removed at exit.
class BenchDataFolder {
public:
    BenchDataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brannoch-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
        std::filesystem::create_directories(root_ / "db");
        const std::string script = MakeScript();
        std::ofstream file(root_ / "db" / "bench.txt", std::ios::binary);
        file.write(script.data(), static_cast<std::streamsize>(script.size()));
        for (const int count : kZeroListCounts) {
            std::ofstream list(root_ / "db" / ZeroListName(count), std::ios::binary);
            list << MakeZeroList(count);
        }
        bytes_ = static_cast<std::int64_t>(script.size());
        UseDataFolder(root_.string());
        BuildKeywordTree();
    }
    ~BenchDataFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    std::int64_t Bytes() const { return bytes_; }

private:
    std::filesystem::path root_;
    std::int64_t bytes_ = 0;
};

const BenchDataFolder& Folder()
{
    static const BenchDataFolder folder;
    return folder;
}

/// Every token of the same large data file, the file opened anew each time.
void BM_LexerGetToken(benchmark::State& state)
{
    const BenchDataFolder& folder = Folder();
    for (auto _ : state) {
        CLexer lexer(kFileName, "r");
        std::int64_t tokens = 0;
        while (lexer.GetToken() != 0) {
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * folder.Bytes());
}
BENCHMARK(BM_LexerGetToken)->Unit(benchmark::kMillisecond);

/// Reads every statement, entering blocks and taking their closing braces and
/// number lists as the game's readers do.
void BM_ScriptReaderReadStatement(benchmark::State& state)
{
    const BenchDataFolder& folder = Folder();
    for (auto _ : state) {
        CScriptReader reader;
        reader.Open(kFileName, "r");
        std::int64_t statements = 0;
        for (;;) {
            const int result = reader.ReadStatement();
            if (result == CScriptReader::kStatement) {
                ++statements;
                if (reader.GetRhs().id == kTokenOpen && reader.GetLexer()->PeekToken().id == kTokenNumber) {
                    CList<int> list;
                    reader.ReadIntList(list);
                }
            } else if (result == CScriptReader::kBlockEnd) {
                reader.GetLexer()->GetToken();
            } else {
                break;
            }
        }
        reader.Close();
        benchmark::DoNotOptimize(statements);
    }
    state.SetBytesProcessed(state.iterations() * folder.Bytes());
}
BENCHMARK(BM_ScriptReaderReadStatement)->Unit(benchmark::kMillisecond);

/// Reads a list of numbers of which half are zeros; the time grows with the list.
void BM_ReadIntListWithZeros(benchmark::State& state)
{
    Folder();
    const int count = static_cast<int>(state.range(0));
    const std::string path = "db\\" + ZeroListName(count);
    for (auto _ : state) {
        CScriptReader reader;
        reader.Open(path.c_str(), "r");
        reader.ReadStatement();
        CList<int> list;
        reader.ReadIntList(list);
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_ReadIntListWithZeros)->Arg(kZeroListCounts[0])->Arg(kZeroListCounts[1])->Arg(kZeroListCounts[2])
    ->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
