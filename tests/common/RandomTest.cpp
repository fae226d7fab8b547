#include "Random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

using namespace kit;

namespace {

struct Range {
    int lo, hi;
};

void PrintTo(const Range& r, std::ostream* os) {
    *os << r.lo << ".." << r.hi;
}

class RandomRange : public ::testing::TestWithParam<Range> {};

// The games rely on both bounds: Random(0, 7) picks one of eight table entries, and a 0 from
// Random(0, 15) starts an event.
TEST_P(RandomRange, StaysInsideAndReachesBothBounds) {
    const Range range = GetParam();
    std::srand(1234);
    std::set<int> seen;
    for (int i = 0; i < 200000; ++i) {
        const int value = Random(range.lo, range.hi);
        ASSERT_GE(value, range.lo);
        ASSERT_LE(value, range.hi);
        seen.insert(value);
    }
    EXPECT_EQ(*seen.begin(), range.lo);
    EXPECT_EQ(*seen.rbegin(), range.hi);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.hi - range.lo + 1));
}

INSTANTIATE_TEST_SUITE_P(GamesRanges, RandomRange,
                         ::testing::Values(Range{-10, 10}, Range{-30, 30}, Range{-200, 200}, Range{-5, 5},
                                           Range{-2, 2}, Range{0, 7}, Range{0, 8}, Range{0, 15},
                                           Range{50, 60}, Range{3, 3}));

TEST(Random, AnEmptyRangeGivesTheLowerBound) {
    const Range empty[] = {{50, 49}, {50, 0}, {50, -7}, {0, -1}, {INT_MAX, INT_MIN}};
    for (const Range& range : empty)
        EXPECT_EQ(Random(range.lo, range.hi), range.lo) << range.lo << ".." << range.hi;
}

TEST(Random, TheWidestRangeDoesNotOverflow) {
    // hi - lo + 1 does not fit an int here; the sanitizer build watches the arithmetic.
    std::srand(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(Random(INT_MIN, INT_MAX));
    EXPECT_GT(seen.size(), 50u);
    std::set<int> edge;
    for (int i = 0; i < 100; ++i)
        edge.insert(Random(INT_MIN, INT_MIN + 1));
    EXPECT_EQ(edge, (std::set<int>{INT_MIN, INT_MIN + 1}));
}

TEST(Random, FollowsTheCLibrarySeed) {
    std::srand(99);
    const int first = Random(0, 20000), second = Random(0, 20000);
    std::srand(99);
    EXPECT_EQ(Random(0, 20000), first);
    EXPECT_EQ(Random(0, 20000), second);
}

} // namespace
