/** @file WorldGrid.cpp The coarse grid the demo world is planned on: cells of 4 x 4 map pixels, wrapping east to west. */
#include "WorldGrid.h"

#include <algorithm>
#include <thread>

// One bucket more than the largest step, so the costs that can wait together, current_ up to
// current_ + largestStep, fall into different buckets.
CellQueue::CellQueue(int largestStep)
    : buckets_(static_cast<std::size_t>(largestStep) + 1), taken_(static_cast<std::size_t>(largestStep) + 1, 0)
{
}

void CellQueue::Push(std::uint32_t cost, int cell)
{
    // With a largest step of 10 there are 11 buckets: while current_ is 7, cost 17 goes to bucket
    // 6, but cost 18 would mix with cost 7. A cost below current_ would come out late and with the
    // wrong cost.
    buckets_[cost % buckets_.size()].push_back(cell);
    ++waiting_;
}

bool CellQueue::Pop(std::uint32_t& cost, int& cell)
{
    if (waiting_ == 0) {
        return false;
    }
    for (;;) {
        const std::size_t slot = current_ % buckets_.size();
        std::vector<int>& bucket = buckets_[slot];
        // Reading by position instead of removing keeps the order of entry, and lets a cell pushed
        // at the current cost join the bucket being read.
        if (taken_[slot] < bucket.size()) {
            cell = bucket[taken_[slot]++];
            cost = current_;
            --waiting_;
            return true;
        }
        bucket.clear();
        taken_[slot] = 0;
        ++current_;
    }
}

int LabelGroups(const std::vector<int>& classes, std::vector<int>& labels)
{
    labels.assign(classes.size(), -1);
    std::vector<int> pending;
    int groups = 0;
    for (int first = 0; first < kGridCells; ++first) {
        if (classes[first] == -1 || labels[first] != -1) {
            continue;
        }
        labels[first] = groups;
        pending.push_back(first);
        while (!pending.empty()) {
            const int cell = pending.back();
            pending.pop_back();
            const std::array<int, 8> neighbours = CellsAround(cell);
            for (int step = 0; step < 4; ++step) {
                const int next = neighbours[static_cast<std::size_t>(step)];
                if (next >= 0 && labels[next] == -1 && classes[next] == classes[first]) {
                    // Labelled when pushed, not when popped, so that no cell enters the list
                    // twice.
                    labels[next] = groups;
                    pending.push_back(next);
                }
            }
        }
        ++groups;
    }
    return groups;
}

std::vector<std::uint16_t> StepsToMarked(const std::vector<std::uint8_t>& marked, int cap)
{
    std::vector<std::uint16_t> steps(marked.size(), static_cast<std::uint16_t>(cap));
    std::vector<int> front;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (marked[cell] != 0) {
            steps[cell] = 0;
            front.push_back(cell);
        }
    }
    std::vector<int> next;
    // Distances stop at cap - 1, since cells not reached already hold cap: with a cap of 3, only 1
    // and 2 are written.
    for (int distance = 1; distance < cap && !front.empty(); ++distance) {
        next.clear();
        for (const int cell : front) {
            const std::array<int, 8> neighbours = CellsAround(cell);
            for (int step = 0; step < 8; ++step) {
                const int around = neighbours[static_cast<std::size_t>(step)];
                if (around >= 0 && steps[around] > distance) {
                    steps[around] = static_cast<std::uint16_t>(distance);
                    next.push_back(around);
                }
            }
        }
        front.swap(next);
    }
    return steps;
}

void ForRowBands(int rows, const std::function<void(int, int)>& work)
{
    constexpr int kBands = 8;
    // Rounded up: 20 rows give bands of 3, the last being rows 18 and 19. The calling thread takes
    // the first band itself. Bands run at the same time, so work must not write what another band
    // uses.
    const int band = (rows + kBands - 1) / kBands;
    std::vector<std::thread> workers;
    for (int first = band; first < rows; first += band) {
        workers.emplace_back(work, first, std::min(rows, first + band));
    }
    work(0, std::min(rows, band));
    for (std::thread& worker : workers) {
        worker.join();
    }
}
