/** @file MessageFrameBench.cpp One 1024 x 768 frame of the interface with a full history band, three message boxes and the hints window open. */
#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "drawing/ImageTables.h"
#include "game/HistoryLog.h"
#include "graphics/SystemFonts.h"
#include "support/StandInVideo.h"
#include "widgets/CHints.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageBoxNormal.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CWindowFrameSet.h"
#include "widgets/GenericButtonSets.h"
#include "widgets/MessageTypeTable.h"
#include "widgets/SpanTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// The local player keeps no more lines than this.
constexpr int kHistoryLines = 100;
constexpr int kBoxes = 3;
/// A message type shown in a plain box.
constexpr std::int32_t kBoxType = 1;

/// The demo data's fonts, texts, frames and pictures on an off-screen 16-bit screen of
/// the stand-in device, a game running, the interface over it with a history of 100
/// lines, three message boxes and the hints window on its windows.
class MessageScreen {
public:
    MessageScreen()
    {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        BuildImageTables();
        LoadSystemFonts();
        CreateTextDatabase()->LoadTextDatabase(0);
        CreateSpanTable();
        CreateWindowFrameSets();
        LoadGenericButtonSets();
        ResetMessageTypes();
        SetGameRunning(true);
        CreateInterface();
        ResetMessageHistory();
        for (int line = 0; line < kHistoryLines; ++line) {
            const std::string text = "1066-00-" + std::to_string(line % 30) +
                                     " : The levies of the duchy gather at the castle, line " + std::to_string(line);
            GetMessageHistory()->AddEntry(text.c_str(), kBoxType);
        }
        // The boxes and the hints window belong to the interface's windows from their making.
        for (int box = 0; box < kBoxes; ++box) {
            auto* message = new CMessageBoxNormal(-1, kBoxType);
            message->SetText("War!;The king of the north declares war on our realm.;Our vassals call their levies.");
            message->BuildButtons("OK");
        }
        new CHints;
    }
    ~MessageScreen()
    {
        DeleteInterface();
        RemoveMessageHistory();
        ClearHistoryLog();
        SetWindowPause(false);
        SetGameRunning(false);
        FreeGenericButtonSets();
        DeleteWindowFrameSets();
        DeleteSpanTable();
        DeleteTextDatabase();
        FreeSystemFontPictures();
        FreeSystemFonts();
    }
    MessageScreen(const MessageScreen&) = delete;
    MessageScreen& operator=(const MessageScreen&) = delete;

private:
    StandInVideo video_{1024, 768, true};
};

void BM_MessageFrame(benchmark::State& state)
{
    MessageScreen screen;
    CInterface* ui = GetInterface();
    if (ui->GetWindows().GetCount() != kBoxes + 1 || GetMessageHistory()->GetCount() != kHistoryLines) {
        state.SkipWithError("the boxes, the hints window or the history lines are missing");
        return;
    }
    for (auto _ : state) {
        ui->Draw(CInterface::kPanelPass);
        ui->Draw(CInterface::kButtonPass);
        ui->Draw(CInterface::kWindowPass);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MessageFrame)->Unit(benchmark::kMicrosecond);

} // namespace
