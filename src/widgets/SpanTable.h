/** @file SpanTable.h The screen rows' free spans of the window pass: what the windows painted so far leave uncovered. */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A stretch of one screen row that no window has covered yet in this window pass, as
/// byte offsets into the 16-bit row (pixel column c begins at 2c).
struct SSpan {
    std::int32_t start = 0;
    std::int32_t end = 0;
};

/// One record per screen row from the top.
constexpr std::int32_t kSpanRows = 1024;

/// 1024 empty rows; made by the window side of start-up, before the frame sets.
void CreateSpanTable();
/// Every row the single span from the first pixel's offset to the last pixel's,
/// (0, 2 x screen width - 2): the start of a window pass.
void ResetSpanTable();
/// Frees the table; no row holds a span afterwards.
void DeleteSpanTable();

/// The row's free spans in order; none for a row off the table or while there is no table.
std::span<const SSpan> GetRowSpans(std::int32_t row);
/// Puts the spans in place of the row's, handing the row's old list back in `spans`, so
/// that a pass that swaps a scratch list in and out allocates nothing once the lists have
/// grown; a row off the table, or no table, keeps `spans` as it was.
void SwapRowSpans(std::int32_t row, std::vector<SSpan>& spans);
