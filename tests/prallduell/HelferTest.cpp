// The layer's helper threads: each round of work is done once on every thread, the caller's
// own part on the caller, and the caller goes on only when all parts are done.
#include "Helfer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

namespace {

unsigned coresToRunOn() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

TEST(PrallduellHelfer, EveryPartIsDoneOnceARoundAndTheCallerWaitsForAll) {
    for (const unsigned most : {1u, 2u, 4u}) {
        Helfer helpers(most);
        const unsigned threads = helpers.threads();
        EXPECT_GE(threads, 1u);
        EXPECT_LE(threads, std::min(most, std::max(1u, coresToRunOn()))) << "at most " << most;
        const auto caller = std::this_thread::get_id();
        const std::unique_ptr<std::atomic<int>[]> done(new std::atomic<int>[threads]);
        for (unsigned i = 0; i < threads; ++i)
            done[i] = 0;
        std::atomic<bool> onTheCaller{true};
        for (int round = 1; round <= 200; ++round) {
            auto part = [&](unsigned thread) {
                if ((thread == 0) != (std::this_thread::get_id() == caller))
                    onTheCaller = false;
                // The helpers finish after the caller, so a caller that does not wait is seen.
                if (thread != 0 && round % 50 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++done[thread];
            };
            helpers.together(part);
            for (unsigned thread = 0; thread < threads; ++thread)
                ASSERT_EQ(done[thread], round)
                    << "thread " << thread << " of " << threads << ", round " << round;
        }
        EXPECT_TRUE(onTheCaller) << "the first part is the caller's, the others its helpers'";
    }
}

TEST(PrallduellHelfer, WhatAPartThrowsReachesTheCallerOnceAllPartsAreDone) {
    Helfer helpers(2);
    const unsigned threads = helpers.threads();
    for (unsigned thrower = 0; thrower < threads; ++thrower) {
        std::atomic<int> others{0};
        auto part = [&](unsigned thread) {
            if (thread == thrower)
                throw std::runtime_error("part " + std::to_string(thread));
            std::this_thread::sleep_for(std::chrono::milliseconds(2)); // still at work as the other throws
            ++others;
        };
        try {
            helpers.together(part);
            ADD_FAILURE() << "nothing thrown by part " << thrower;
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), ("part " + std::to_string(thrower)).c_str());
        }
        EXPECT_EQ(others, static_cast<int>(threads) - 1) << "part " << thrower << " threw";
        // And the helpers still take the next round.
        std::atomic<int> all{0};
        auto count = [&](unsigned) {
            ++all;
        };
        helpers.together(count);
        EXPECT_EQ(all, static_cast<int>(threads));
    }
}

} // namespace
