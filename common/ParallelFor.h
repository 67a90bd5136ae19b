// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// As many threads as the processor has cores, and no more than the items.
inline int threadsFor(int count)
{
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(count, 1));
}

// Runs job(i) for every i in [0, count) on the processor's cores, the
// calling thread among them, and returns once all are done. Jobs must be
// independent of each other. The first exception a job throws is thrown
// again here, after every thread has stopped; jobs not yet begun by then are
// skipped.
template <typename Job> void parallelFor(int count, const Job& job)
{
    const int threads = threadsFor(count);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        for (int i = next++; i < count && !failed; i = next++) {
            try {
                job(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work);
    } catch (...) {
        // No thread to be had: the calling thread does the rest alone.
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Makes item i for every i in [0, count) on the processor's cores, and
// hands each to take(i, item) on the calling thread in order, as soon as it
// and those before it are made. At most `window` items are made ahead of the
// one being taken, so memory stays bounded whatever the count. The first
// exception of make or take stops the workers and is thrown again here once
// they have stopped.
template <typename Item, typename Make, typename Take>
void orderedParallel(int count, int window, const Make& make, const Take& take)
{
    window = std::max(window, 1);
    std::vector<std::optional<Item>> slots(static_cast<size_t>(window));
    std::mutex mutex;
    std::condition_variable changed;
    int nextToMake = 0;
    int nextToTake = 0;
    bool stopping = false;
    std::exception_ptr failure;
    const auto fail = [&](std::exception_ptr error) {
        const std::lock_guard lock(mutex);
        if (!failure)
            failure = error;
        stopping = true;
    };
    auto work = [&] {
        for (;;) {
            int place = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] {
                    return stopping || nextToMake >= count || nextToMake < nextToTake + window;
                });
                if (stopping || nextToMake >= count)
                    return;
                place = nextToMake++;
            }
            try {
                Item item = make(place);
                const std::lock_guard lock(mutex);
                slots[static_cast<size_t>(place % window)].emplace(std::move(item));
            } catch (...) {
                fail(std::current_exception());
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        for (std::thread& worker : workers)
            worker.join();
    };
    try {
        const int threads = threadsFor(count);
        for (int t = 0; t < threads; ++t)
            workers.emplace_back(work);
    } catch (...) {
        // No thread to be had: the calling thread makes what it takes.
    }
    try {
        for (int place = 0; place < count; ++place) {
            std::optional<Item> item;
            if (workers.empty()) {
                take(place, make(place));
                continue;
            }
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return failure || slots[static_cast<size_t>(place % window)]; });
                if (failure)
                    break;
                item = std::move(slots[static_cast<size_t>(place % window)]);
                slots[static_cast<size_t>(place % window)].reset();
                ++nextToTake;
            }
            changed.notify_all();
            take(place, std::move(*item));
        }
    } catch (...) {
        fail(std::current_exception());
    }
    stop();
    if (failure)
        std::rethrow_exception(failure);
}
