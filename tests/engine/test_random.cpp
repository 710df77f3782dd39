#include "Engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Engine::Random;
using Engine::SeededRandom;

// Answers scripted draws and records the integer requests.
class ScriptedSource final : public Engine::IRandomSource {
public:
    std::deque<int> ints;
    std::deque<double> doubles;
    std::vector<std::pair<int, int>> intRequests;
    int doubleRequests = 0;

    int NextInt(int min, int max) override {
        intRequests.emplace_back(min, max);
        int value = ints.front();
        ints.pop_front();
        return value;
    }
    double NextDouble() override {
        ++doubleRequests;
        double value = doubles.front();
        doubles.pop_front();
        return value;
    }
};

class GlobalRandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SetSource(source); }
    void TearDown() override { Random::SetSource(nullptr); }
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
};

TEST(SeededRandomTest, SequencesArePinnedPerSeed) {
    SeededRandom a(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(a.Next(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{8, 37, 68, 92, 99, 76, 71, 85}));

    SeededRandom b(42);
    EXPECT_DOUBLE_EQ(b.NextDouble(), 0.08386297105988216);
    EXPECT_DOUBLE_EQ(b.NextDouble(), 0.3789802506626686);

    SeededRandom c(0);
    EXPECT_EQ(c.Next(-1000, 1000), 202);
    EXPECT_EQ(c.Next(-1000, 1000), 495);
    EXPECT_EQ(c.Next(-1000, 1000), -794);

    SeededRandom d(12345);
    EXPECT_EQ(d.Next(INT_MIN, INT_MAX), 1047148086);
    EXPECT_EQ(d.Next(INT_MIN, INT_MAX), -1588942331);
}

TEST(SeededRandomTest, EqualSeedsGiveEqualSequencesAndReseedingRestarts) {
    SeededRandom a(7), b(7), other(8);
    std::vector<double> first, second, third;
    for (int i = 0; i < 16; ++i) {
        first.push_back(a.NextDouble());
        second.push_back(b.NextDouble());
        third.push_back(other.NextDouble());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);

    a.SetSeed(7);
    for (double expected : first) EXPECT_EQ(a.NextDouble(), expected);
}

TEST(SeededRandomTest, NextStaysInHalfOpenRange) {
    struct Case { int min, max; };
    const Case cases[] = {{0, 1}, {-5, 5}, {10, 13}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 1, INT_MAX}};
    SeededRandom rnd(3);
    for (const auto& c : cases) {
        for (int i = 0; i < 500; ++i) {
            int value = rnd.Next(c.min, c.max);
            EXPECT_GE(value, c.min) << c.min << ".." << c.max;
            EXPECT_LT(value, c.max) << c.min << ".." << c.max;
        }
    }
}

TEST(SeededRandomTest, NextReachesEveryValueOfSmallRange) {
    SeededRandom rnd(11);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(rnd.Next(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(SeededRandomTest, EmptyRangeGivesMinAndReversedRangeThrows) {
    SeededRandom rnd(1);
    EXPECT_EQ(rnd.Next(4, 4), 4);
    EXPECT_THROW(rnd.Next(5, 4), std::invalid_argument);
}

TEST(SeededRandomTest, NextDoubleStaysInUnitInterval) {
    SeededRandom rnd;  // unseeded
    for (int i = 0; i < 1000; ++i) {
        double d = rnd.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST_F(GlobalRandomTest, IntRangeAsksTheSourceForTheHalfOpenRange) {
    source->ints = {3};
    EXPECT_EQ(Random::Range(0, 5), 3);
    EXPECT_EQ(source->intRequests, (std::vector<std::pair<int, int>>{{0, 5}}));
}

TEST_F(GlobalRandomTest, EmptyOrReversedIntRangeGivesMinWithoutDrawing) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_TRUE(source->intRequests.empty());
}

TEST_F(GlobalRandomTest, FloatRangeIncludesBothEnds) {
    // The top double below 1 narrows to 1.0f: the upper end is reachable.
    source->doubles = {0.0, 0.5, 1.0 - 0x1.0p-53, 0.25};
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.25f);
}

TEST_F(GlobalRandomTest, NullSourceRestoresTheSeedableDefault) {
    Random::SetSource(nullptr);
    Random::SetSeed(99);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    Random::SetSeed(99);
    for (int expected : first) EXPECT_EQ(Random::Range(0, 1000), expected);
    EXPECT_TRUE(source->intRequests.empty());

    for (int i = 0; i < 200; ++i) {
        float value = Random::Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
}

}  // namespace
