/** @file main.cpp The entry of the brannoch program. */
#include "core/CConfig.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"

#include <cstdio>

namespace {

/// The part of start-up that exists so far: settings, texts and keywords.
void StartUp()
{
    CreateConfig()->ReadConfigFile();
    CreateTextDatabase()->LoadTextDatabase(0);
    BuildKeywordTree();
}

void ShutDown()
{
    FreeKeywordTree();
    DeleteTextDatabase();
    if (GetConfig() != nullptr) {
        GetConfig()->WriteConfigFile();
    }
    DeleteConfig();
}

} // namespace

int main()
{
    if (!EnterDataFolder()) {
        std::fprintf(stderr, "brannoch: the folder \"Brannoch Data Files\" must lie beside the program.\n");
        return 1;
    }
    try {
        StartUp();
        std::printf("brannoch: settings, %u texts and the keywords loaded.\n", GetTextDatabase()->GetCount());
        ShutDown();
        return 0;
    } catch (const CFatalDataError&) {
        ReportFatalDataError();
        return 1;
    }
}
