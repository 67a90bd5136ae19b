// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over the cores and handed back in order: nothing lost, nothing
// out of order, memory bounded, and a failure on either side stops it all.
#include "common/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

// For each count, including zero, every item must be made once and handed to the consumer in index
// order. No item may be made more than 4 ahead of what has been taken, matching the second
// argument.
TEST(ParallelFor, OrderedItemsArriveInOrderWithinTheirWindow)
{
    for (const int count : {0, 1, 7, 1000}) {
        std::atomic<int> made{0};
        std::atomic<int> mostAhead{0};
        std::atomic<int> taken{0};
        std::vector<int> order;
        orderedParallel<std::string>(
            count, 4,
            [&](int i) {
                // Uneven work, so that later items are often done first.
                if (i % 3 == 0)
                    std::this_thread::yield();
                // ahead is how far this item runs past the items already taken. The loop raises
                // mostAhead to the largest value seen without losing a concurrent update. A failed
                // compare_exchange_weak reloads seen, and the loop stops once seen is at least
                // ahead.
                const int ahead = i - taken.load();
                for (int seen = mostAhead.load();
                     ahead > seen && !mostAhead.compare_exchange_weak(seen, ahead);) {
                }
                ++made;
                return std::to_string(i * i);
            },
            [&](int i, std::string item) {
                EXPECT_EQ(item, std::to_string(i * i));
                order.push_back(i);
                ++taken;
            });
        EXPECT_EQ(made.load(), count);
        ASSERT_EQ(static_cast<int>(order.size()), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(order[static_cast<size_t>(i)], i);
        EXPECT_LE(mostAhead.load(), 4) << "made further ahead than the window";
    }
}

// A throw in the maker at i == 50 must come out of orderedParallel. Fewer than 1000 of the 100000
// items may be made, so the workers stop soon after it.
TEST(ParallelFor, AFailureOnEitherSideStopsTheWorkAndIsThrownHere)
{
    std::atomic<int> made{0};
    EXPECT_THROW(orderedParallel<int>(
                     100000, 8,
                     [&](int i) {
                         ++made;
                         if (i == 50)
                             throw std::runtime_error("make");
                         return i;
                     },
                     [](int, int) {}),
                 std::runtime_error);
    EXPECT_LT(made.load(), 1000) << "the workers went on after the failure";

    made = 0;
    int taken = 0;
    try {
        orderedParallel<int>(
            100000, 8,
            [&](int i) {
                ++made;
                return i;
            },
            [&](int i, int) {
                ++taken;
                if (i == 20)
                    throw std::logic_error("take");
            });
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "take");
    }
    // Items 0 through 20 were taken in order, the throw came at 20, and nothing after it was
    // consumed.
    EXPECT_EQ(taken, 21);
    EXPECT_LT(made.load(), 1000);
}
