/** @file SpanTable.cpp The screen rows' free spans of the window pass. */
#include "widgets/SpanTable.h"

#include "drawing/CVideo.h"

#include <memory>
#include <utility>

namespace {

/// Room for a few windows side by side on one row before a row's list grows.
constexpr std::size_t kSpansReserved = 8;

std::unique_ptr<std::vector<SSpan>[]> g_rows;

std::vector<SSpan>* Row(std::int32_t row)
{
    if (!g_rows || row < 0 || row >= kSpanRows) {
        return nullptr;
    }
    return &g_rows[static_cast<std::size_t>(row)];
}

} // namespace

void CreateSpanTable()
{
    g_rows = std::make_unique<std::vector<SSpan>[]>(kSpanRows);
    for (std::int32_t row = 0; row < kSpanRows; ++row) {
        g_rows[static_cast<std::size_t>(row)].reserve(kSpansReserved);
    }
}

void ResetSpanTable()
{
    if (!g_rows) {
        return;
    }
    const SSpan whole{0, 2 * CVideo::GetWidth() - 2};
    for (std::int32_t row = 0; row < kSpanRows; ++row) {
        std::vector<SSpan>& spans = g_rows[static_cast<std::size_t>(row)];
        spans.clear();
        spans.push_back(whole);
    }
}

void DeleteSpanTable()
{
    g_rows.reset();
}

std::span<const SSpan> GetRowSpans(std::int32_t row)
{
    const std::vector<SSpan>* spans = Row(row);
    if (spans == nullptr) {
        return {};
    }
    return *spans;
}

void SwapRowSpans(std::int32_t row, std::vector<SSpan>& spans)
{
    if (std::vector<SSpan>* kept = Row(row)) {
        kept->swap(spans);
    }
}
