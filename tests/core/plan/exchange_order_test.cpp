#include "core/plan/exchange_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace velloran {
namespace {

// The sort's steps exactly as written, O(n^2): the reference for the fast one.
std::vector<std::size_t> OrderByPlainSteps(const std::vector<double>& keys) {
    std::vector<std::pair<double, std::size_t>> records;
    for (std::size_t i = 0; i < keys.size(); ++i) records.emplace_back(keys[i], i);
    for (std::size_t k = 0; k + 1 < records.size(); ++k) {
        for (std::size_t j = records.size() - 1; j > k; --j) {
            if (records[k].first > records[j].first) std::swap(records[k], records[j]);
        }
    }
    std::vector<std::size_t> order;
    for (const auto& record : records) order.push_back(record.second);
    return order;
}

TEST(ExchangeOrder, MovedRecordsPassEqualOnes) {
    // a4 b2 c4 d1 e2: the steps give d1 b2 e2 c4 a4, which no stable sort does.
    EXPECT_EQ(ExchangeOrder({4, 2, 4, 1, 2}), (std::vector<std::size_t>{3, 1, 4, 2, 0}));
    EXPECT_EQ(ExchangeOrder({}), std::vector<std::size_t>{});
    EXPECT_EQ(ExchangeOrder({7}), std::vector<std::size_t>{0});
}

// Every sequence of up to eight keys drawn from three or four values: all
// patterns of smaller, equal and greater neighbours that short inputs have.
TEST(ExchangeOrder, MatchesPlainStepsOnEveryShortSequence) {
    for (const std::size_t values : {3, 4}) {
        for (std::size_t n = 0; n <= (values == 3 ? 8u : 7u); ++n) {
            std::vector<double> keys(n, 0);
            while (true) {
                ASSERT_EQ(ExchangeOrder(keys), OrderByPlainSteps(keys))
                    << ::testing::PrintToString(keys);
                std::size_t i = 0;
                while (i < n && keys[i] == static_cast<double>(values - 1)) keys[i++] = 0;
                if (i == n) break;
                keys[i] += 1;
            }
        }
    }
}

TEST(ExchangeOrder, MatchesPlainStepsOnRandomInputsFullOfEqualKeys) {
    std::mt19937_64 random(20261215);
    const double infinity = std::numeric_limits<double>::infinity();
    struct Shape {
        std::size_t size;
        std::size_t distinctValues;
        int rounds;
    };
    // Few values give long runs of equals; many values give small groups among
    // long stretches of smaller and greater keys.
    const Shape shapes[] = {{20, 2, 2000},  {40, 3, 2000}, {60, 6, 1000},  {200, 5, 200},
                            {200, 60, 200}, {1000, 3, 20}, {1000, 40, 20}, {1500, 700, 10}};
    for (const Shape& shape : shapes) {
        std::uniform_int_distribution<std::size_t> pick(0, shape.distinctValues - 1);
        // Values include huge doubles and infinity: only their order counts.
        std::vector<double> values;
        for (std::size_t v = 0; v < shape.distinctValues; ++v) {
            values.push_back(v + 1 == shape.distinctValues ? infinity : 1e300 * (v % 2) + v);
        }
        for (int round = 0; round < shape.rounds; ++round) {
            std::vector<double> keys(shape.size);
            for (double& key : keys) key = values[pick(random)];
            ASSERT_EQ(ExchangeOrder(keys), OrderByPlainSteps(keys))
                << "size " << shape.size << ", values " << shape.distinctValues << ", round "
                << round;
        }
    }
}

TEST(ExchangeOrder, MatchesPlainStepsOnBenchmarkPatterns) {
    const std::size_t n = 3000;
    std::vector<double> ascending(n), twoSeries(n);
    std::iota(ascending.begin(), ascending.end(), 1.0);
    for (std::size_t i = 0; i < n; ++i) twoSeries[i] = static_cast<double>(i % (n / 2) + 1);
    std::vector<double> descending(ascending.rbegin(), ascending.rend());
    std::vector<double> shuffled = ascending;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937_64(7));
    for (const auto* keys : {&ascending, &descending, &shuffled, &twoSeries}) {
        EXPECT_EQ(ExchangeOrder(*keys), OrderByPlainSteps(*keys));
    }
}

}  // namespace
}  // namespace velloran
