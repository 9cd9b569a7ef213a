/** @file CFrontEndKelmar.h The online lobby page: a channel of the lobby, its chat, players and games, hosting and joining. */
#pragma once

#include "frontend/CFrontEndPageBase.h"
#include "frontend/CWindowsThreadSafeObject.h"
#include "platform/win32/Thread.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class CCurrentGamesListEntry;
class CDropDown;
class CEditBox;
class CFont;
class CNewListBox;
class CTQBtn;
class ClientLobby;
class Game;

/// The player picks a channel of the lobby's directory, chats there, sees its players
/// and games, then hosts a game (the host page opens) or joins one of his version (the
/// client page opens). The directory is read and each channel joined on worker threads,
/// which share the lists and the lobby client with the main thread under the page's
/// locks, always taken in this order: client, the client's records, games, info; the
/// chat lock alone, innermost. Only the main thread opens boxes: the workers queue them.
class CFrontEndKelmar : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr const char* kListFont = "gfx\\fonts\\proforma12.bmp";
    static constexpr const char* kHeadlineFont = "gfx\\fonts\\Lafayette30.bmp";
    static constexpr std::size_t kHost = 0;
    static constexpr std::size_t kJoin = 1;
    static constexpr std::size_t kBack = 2;
    /// What the page answers as its id; the front end builds it under 13.
    static constexpr std::int32_t kPageId = 5;
    /// The port when the settings give none.
    static constexpr std::uint32_t kFallbackPort = 3943;
    /// How long a channel's server may take to confirm the log-in.
    static constexpr std::uint32_t kLoginWaitMs = 10000;
    /// The status thread's pause between its lines.
    static constexpr Windows::DWORD kStatusPause = 800;
    /// The longest header and text a queued box keeps, with their closing NUL.
    static constexpr std::size_t kHeaderSize = 256;
    static constexpr std::size_t kTextSize = 4096;

    /// One box a thread asked the main thread to open.
    struct PendingMessageBox {
        std::array<char, kHeaderSize> header{};
        std::array<char, kTextSize> text{};
        std::uint32_t id = 0;
    };

    /// Stops the game clock, starts a fresh TCP/IP session object, makes the widgets and
    /// starts the thread that reads the channel directory.
    explicit CFrontEndKelmar(const char* background);
    /// Waits for the worker threads, then lets go of the lobby and the queued boxes.
    ~CFrontEndKelmar() override;
    CFrontEndKelmar(const CFrontEndKelmar&) = delete;
    CFrontEndKelmar& operator=(const CFrontEndKelmar&) = delete;

    /// 1 when the page is done (back, or the game it led to started), 3 when it used the
    /// event, 0 when not.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    /// 6 after a join, 7 after hosting.
    std::int32_t GetNextPage() const override;

    /// Applies the notice and every one queued after it; -1 when it dropped the lobby
    /// client (the rest stay unread), else 0.
    int DecodeMessage(std::int32_t kind, std::uint32_t value);

    /// Any thread: the box (no header for null or empty) for the main thread's next event.
    void QueueMessageBox(const char* header, const char* text, std::uint32_t id);
    /// Main thread: opens every queued box in the order queued.
    void ShowPendingMessageBoxes();
    /// Any thread: a white line at the end of the chat; nothing for a null text.
    void AddStatusLine(const char* text);

    /// The directory's channels into the drop-down, after the no-channel entry; how many
    /// it listed (0 also without a lobby client).
    std::int32_t FetchChannelList();
    void RefreshPlayerList();
    void RefreshGamesList();
    void ShowGameInfo();
    /// 1 when the selected game is of this program's version; another version's opens a box.
    std::int32_t CheckSelectedGameVersion();
    void JoinSelectedGameInLobby();
    void AnnounceHostedGame();

    // What the tests look at; the lists are read under their locks by the caller.
    CTQBtn& GetButton(std::size_t index) const { return *buttons_.at(index); }
    CNewListBox* GetChatList() const { return chatList_.get(); }
    CNewListBox* GetPlayerList() const { return playerList_.get(); }
    CNewListBox* GetGamesList() const { return gamesList_.get(); }
    CNewListBox* GetInfoList() const { return infoList_.get(); }
    CEditBox& GetChatInput() const { return *chatInput_; }
    CDropDown& GetChannelDropDown() const { return *channels_; }
    ClientLobby* GetClient() const { return client_.get(); }
    CThreadSafeObject& GetClientLock() { return clientLock_; }
    CThreadSafeObject& GetChatLock() { return chatLock_; }
    /// A copy of the boxes queued and not yet shown, oldest first.
    std::deque<PendingMessageBox> GetPendingBoxes();
    const std::string& GetCurrentChannel() const { return currentChannel_; }
    std::int32_t GetSelectedGameId() const { return selectedGameId_; }
    bool IsFetching() const { return fetching_ != 0; }
    bool IsConnectThreadRunning() const { return connectThread_ != nullptr; }
    bool IsStatusThreadRunning() const { return statusThread_ != nullptr; }
    bool IsChangeThreadRunning() const { return changeThread_ != nullptr; }

private:
    static Windows::DWORD ConnectThreadEntry(void* page);
    static Windows::DWORD StatusThreadEntry(void* page);
    static Windows::DWORD ChangeChannelThreadEntry(void* page);
    /// Starts the routine on a thread whose running mark is the handle: set before the
    /// thread can clear it, so that a thread that ends at once is never seen running.
    bool StartThread(std::atomic<Windows::HANDLE>& handle, Windows::LPTHREAD_START_ROUTINE routine);
    void ConnectThread();
    void StatusThread();
    void ChangeChannelThread(const std::string& channel);
    /// The client and its player list go, Host is disabled.
    void DropClient();

    /// What the input step under the client lock leaves to do after it.
    enum InputOutcome { kAnswered, kBackClicked, kChannelChosen };
    /// The buttons, lists, chat input and drop-down under the client lock: the answer,
    /// unless `then` names what is left to do.
    int HandleInput(CTQEvent* event, InputOutcome& then);
    int Host();
    int Join();
    int Back();
    void SendChatLine();
    int ChooseChannel();
    /// The games list's answer to the event, or -1 when it did not use it.
    int HandleGamesList(CTQEvent* event);
    /// The game of the client's table named as the selected entry; under the records' lock.
    const Game* FindSelectedGame() const;
    /// The box of another version's game.
    void OpenWrongVersionBox();
    void OpenBox(const char* header, const char* text, std::uint32_t id);
    void MakePlayerList();
    void MakeGamesList();
    void MakeInfoList();

    std::string lobbyHost_;
    std::string gameName_;
    std::string title_;
    std::string noChannel_;
    std::uint32_t port_ = 0;
    std::array<std::unique_ptr<CTQBtn>, 3> buttons_;
    std::unique_ptr<ClientLobby> client_;
    CWindowsThreadSafeObject clientLock_;
    CWindowsThreadSafeObject gamesLock_;
    CWindowsThreadSafeObject infoLock_;
    /// The host address of the game chosen last, for the join.
    std::string selectedHostAddress_;
    std::string currentChannel_;
    std::string requestedChannel_;
    CCurrentGamesListEntry* selectedEntry_ = nullptr;
    std::atomic<std::int32_t> selectedGameId_{-1};
    std::unique_ptr<CNewListBox> playerList_;
    std::unique_ptr<CNewListBox> chatList_;
    std::unique_ptr<CNewListBox> gamesList_;
    std::unique_ptr<CNewListBox> infoList_;
    std::unique_ptr<CEditBox> chatInput_;
    std::unique_ptr<CDropDown> channels_;
    CFont* listFont_ = nullptr;
    CFont* headlineFont_ = nullptr;
    std::atomic<std::uint32_t> fetching_{0};
    /// The status thread's lines so far: the directory's answer waits for its first.
    std::atomic<std::int32_t> statusLines_{0};
    std::atomic<Windows::HANDLE> connectThread_{nullptr};
    std::atomic<Windows::HANDLE> statusThread_{nullptr};
    std::atomic<Windows::HANDLE> changeThread_{nullptr};
    CWindowsThreadSafeObject chatLock_;
    std::deque<PendingMessageBox> pendingBoxes_;
    std::uint16_t statusColour_ = 0;
    std::int32_t nextPage_ = -1;
};
