#include "StopSignal.hpp"

#include <gtest/gtest.h>

#include <csignal>

// The three ways a desktop or a terminal ends a program; each must only be noted, so that the
// game can save and leave by itself. Without the handler, raise() would end this test program.
class StopSignalTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        StopSignal::install();
        StopSignal::forget();
    }
    void TearDown() override { StopSignal::forget(); }
};

TEST_P(StopSignalTest, IsNotedAndTheProgramGoesOn) {
    EXPECT_FALSE(StopSignal::received());
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_TRUE(StopSignal::received());
}

INSTANTIATE_TEST_SUITE_P(LogoutCtrlCAndHangUp, StopSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP));
