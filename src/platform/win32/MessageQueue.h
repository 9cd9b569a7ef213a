/** @file MessageQueue.h The one message queue: the view queues mouse and keyboard messages, the frame step drains them into the window procedure. */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Windows {

constexpr UINT WM_DESTROY = 2;
constexpr UINT WM_QUIT = 18;
constexpr UINT WM_SETICON = 0x80;
constexpr UINT PM_REMOVE = 1;

/// The input messages that the view queues.
constexpr UINT WM_KEYDOWN = 0x100;
constexpr UINT WM_KEYUP = 0x101;
constexpr UINT WM_CHAR = 0x102;
constexpr UINT WM_MOUSEMOVE = 0x200;
constexpr UINT WM_LBUTTONDOWN = 0x201;
constexpr UINT WM_LBUTTONUP = 0x202;
constexpr UINT WM_LBUTTONDBLCLK = 0x203;
constexpr UINT WM_RBUTTONDOWN = 0x204;
constexpr UINT WM_RBUTTONUP = 0x205;
constexpr UINT WM_RBUTTONDBLCLK = 0x206;
constexpr UINT WM_MOUSEWHEEL = 0x20A;
/// Button flags of the mouse messages' wParam.
constexpr WPARAM MK_LBUTTON = 1;
constexpr WPARAM MK_RBUTTON = 2;

/// One queued message. The queue writes 0 into time and point: the view's messages carry
/// their coordinates in lParam.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

/// The game window's message handler.
using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Queues the message and answers 1 at once: it is handled when the pump reaches it.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// Sets the quit flag, so that the next GetMessage answers 0, and queues a WM_QUIT record.
void PostQuitMessage(int exitCode);
/// The oldest record of any window and any message (the filters are ignored) into *msg
/// when msg is set, removed only when remove is PM_REMOVE; 1. An empty queue calls the
/// idle hook and answers 0, leaving *msg as it was.
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
/// 0 once after PostQuitMessage, leaving the queue alone; 0 on an empty queue (it never
/// waits); else the oldest record into *msg when msg is set, removed, and 1.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
/// Makes no further messages.
BOOL TranslateMessage(const MSG* msg);
/// Hands the record to the installed window procedure and answers its result; 0 while
/// none is installed.
LRESULT DispatchMessage(const MSG* msg);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace Windows

namespace Tarsk {

/// What an empty PeekMessage calls; its answer is ignored.
using IdleHook = int (*)();
/// What DrainMessages hands each record to.
using MessageCallback = void (*)(Windows::HWND window, Windows::UINT message, Windows::WPARAM wParam,
                                 Windows::LPARAM lParam);

/// Appends {window, message, wParam, lParam, 0, 0, 0}: how the view and the shell queue input.
void QueueMessage(Windows::HWND window, Windows::UINT message, Windows::WPARAM wParam, Windows::LPARAM lParam);
/// Drops the oldest record, if any.
void DiscardMessage();
/// Removes every record, oldest first, handing each to the callback with the queue locked:
/// a callback must not queue messages.
void DrainMessages(MessageCallback callback);

/// The game installs its window procedure here at start-up; null takes it back.
void SetWindowProcedure(Windows::WNDPROC procedure);
/// The window wrapper installs its idle hook here, which lets a thread waiting for the
/// wrapper's lock in. Null while none is installed.
void SetIdleHook(IdleHook hook);

} // namespace Tarsk
