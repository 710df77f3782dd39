/*
 * Pins down the collection, random and enum helpers by scripting the random numbers they receive.
 * Two fake generators hand out queued values and log the bounds of each integer request, so tests
 * can check both the result and exactly how many draws were made and over which range.
 * SharedRandomTest installs one fake as the engine-wide source, while the seeded helpers get the
 * other passed in directly. Tests that use real generators check only properties that hold for any
 * order, or compare equal seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Random.h"
#include "Modules/Utility/Extensions/EnumExtensions.h"
#include "Modules/Utility/Extensions/IEnumerableExtensions.h"
#include "Modules/Utility/Extensions/IListExtensions.h"
#include "Modules/Utility/Extensions/RandomExtensions.h"
#include "Modules/Utility/Extensions/WeightedRandomBag.h"

namespace {

using Game::EnumExtensions;
using Game::IEnumerableExtensions;
using Game::IListExtensions;
using Game::RandomExtensions;
using Strings = std::vector<std::string>;
using Requests = std::vector<std::pair<int, int>>;

// The shared generator answering scripted draws.
class ScriptedSource final : public Engine::IRandomSource {
public:
    // Answers are taken from the front, one for each draw, so the order in the queue is the order
    // of the draws.
    std::deque<int> ints;
    // Bounds as asked for, with the upper one exclusive: a pick from three elements logs 0 and 3.
    Requests requests;

    int NextInt(int min, int max) override {
        requests.emplace_back(min, max);
        // A draw beyond the script throws, so a helper that draws too often fails its test instead
        // of getting a made-up number. The request is logged before the throw.
        if (ints.empty()) throw std::logic_error("unscripted draw");
        int value = ints.front();
        ints.pop_front();
        return value;
    }
    double NextDouble() override { throw std::logic_error("unscripted draw"); }
};

// A seeded generator answering scripted draws.
class ScriptedSeededRandom final : public Engine::SeededRandom {
public:
    std::deque<int> ints;
    std::deque<double> doubles;
    Requests requests;

    // Precondition: ints holds a value for this draw, since there is no check for an empty queue
    // here.
    int Next(int min, int max) override {
        requests.emplace_back(min, max);
        int value = ints.front();
        ints.pop_front();
        return value;
    }
    double NextDouble() override {
        double value = doubles.front();
        doubles.pop_front();
        return value;
    }
};

class SharedRandomTest : public ::testing::Test {
protected:
    // The source is global state, so it is installed before each test and taken out again
    // afterwards; otherwise later tests would draw from a used-up script.
    void SetUp() override { Engine::Random::SetSource(source); }
    void TearDown() override { Engine::Random::SetSource(nullptr); }
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
};

// ---------------------------------------------------------------- MaxBy / MinBy

struct Keyed {
    int key = 0;
    // Tells elements with equal keys apart, and its empty default identifies the value returned
    // for an empty sequence.
    std::string tag;
};

// Three elements must cost exactly three key calls, so the best key so far has to be remembered
// rather than computed again at each comparison.
TEST(SelectByKeyTest, FirstOfEqualKeysWinsAndEachKeyIsComputedOnce) {
    int evaluations = 0;
    auto key = [&evaluations](const Keyed& k) {
        ++evaluations;
        return k.key;
    };
    const std::vector<Keyed> maxCase{{3, "a"}, {7, "first"}, {7, "second"}};
    EXPECT_EQ(IEnumerableExtensions::MaxBy(maxCase, key).tag, "first");
    EXPECT_EQ(evaluations, 3);

    const std::vector<Keyed> minCase{{2, "first"}, {2, "second"}, {5, "c"}};
    EXPECT_EQ(IEnumerableExtensions::MinBy(minCase, key).tag, "first");
}

// Empty means a default-constructed element: a Keyed with an empty tag for values, a null pointer
// for pointers.
TEST(SelectByKeyTest, EmptySequenceGivesTheEmptyValue) {
    const std::vector<Keyed> none;
    EXPECT_EQ(IEnumerableExtensions::MaxBy(none, [](const Keyed& k) { return k.key; }).tag, "");
    const std::vector<const Keyed*> pointers;
    EXPECT_EQ(IEnumerableExtensions::MinBy(pointers, [](const Keyed* k) { return k->key; }), nullptr);
}

// ---------------------------------------------------------------- ShuffleInPlace

TEST_F(SharedRandomTest, ShuffleInPlaceDrawsOneIndexPerPosition) {
    struct Case {
        Strings list;
        std::deque<int> draws;
        Requests expectedRequests;
        Strings expected;
    };
    // The shuffle walks down from the last position and swaps it with the drawn index. For a, b, c
    // with draws 1, 0: swapping positions 1 and 2 gives a, c, b, then swapping 0 and 1 gives c, a,
    // b. Position 0 needs no draw, so n elements cost n - 1 draws and lists of zero or one cost
    // none.
    const Case cases[] = {
        {{}, {}, {}, {}},
        {{"a"}, {}, {}, {"a"}},
        {{"a", "b"}, {0}, {{0, 2}}, {"b", "a"}},
        {{"a", "b"}, {1}, {{0, 2}}, {"a", "b"}},
        {{"a", "b", "c"}, {0, 1}, {{0, 3}, {0, 2}}, {"c", "b", "a"}},
        {{"a", "b", "c"}, {1, 0}, {{0, 3}, {0, 2}}, {"c", "a", "b"}},
    };
    for (const auto& c : cases) {
        // One source serves all the cases, so the log of the previous case has to go first.
        source->requests.clear();
        source->ints = c.draws;
        Strings list = c.list;
        IListExtensions::ShuffleInPlace(list);
        EXPECT_EQ(source->requests, c.expectedRequests);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(SeededShuffleTest, EqualSeedsGiveEqualPermutations) {
    std::vector<int> original(12);
    for (int i = 0; i < 12; ++i) original[static_cast<size_t>(i)] = i;
    auto first = original, second = original, other = original;
    IListExtensions::ShuffleInPlace(first, 42);
    IListExtensions::ShuffleInPlace(second, 42);
    IListExtensions::ShuffleInPlace(other, 43);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_NE(first, original);
    // Sorting brings back the original, which shows the shuffle neither lost nor repeated an
    // element.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, original);
}

// ---------------------------------------------------------------- lazy shuffle

Strings ReadAll(const Game::ShuffleSequence<std::string>& sequence) {
    // Iterating is what performs the shuffle: draws are consumed and the list is changed inside
    // this loop, not when the sequence is created.
    Strings out;
    for (const auto& s : sequence) out.push_back(s);
    return out;
}

// Draw 1 yields b and swaps it to the end, giving a, c, b; draw 0 yields a and gives c, a, b; the
// remaining c comes without a draw. Yielded elements collect at the back, so the list ends as the
// reverse of what was read.
TEST_F(SharedRandomTest, LazyShuffleYieldsInDrawOrderAndLeavesReverseOrder) {
    Strings list{"a", "b", "c"};
    source->ints = {1, 0};
    auto sequence = IEnumerableExtensions::ShuffleModifying(list);
    EXPECT_EQ(ReadAll(sequence), (Strings{"b", "a", "c"}));
    EXPECT_EQ(source->requests, (Requests{{0, 3}, {0, 2}}));
    EXPECT_EQ(list, (Strings{"c", "a", "b"}));

    // A second enumeration shuffles the permuted list again.
    source->ints = {0, 0};
    // Starting from c, a, b, draw 0 yields c and leaves b, a, c; draw 0 yields b and leaves a, b,
    // c; a comes last.
    EXPECT_EQ(ReadAll(sequence), (Strings{"c", "b", "a"}));
}

// The swap for an element waits until the next MoveNext. Code that stops early therefore leaves
// the list without the swap for the last element it read.
TEST_F(SharedRandomTest, LazyShuffleSwapsOnlyWhenTheNextElementIsRequested) {
    Strings list{"a", "b", "c"};
    source->ints = {1, 0};
    auto enumerator = IEnumerableExtensions::ShuffleModifying(list).GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), "b");
    EXPECT_EQ(list, (Strings{"a", "b", "c"}));
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), "a");
    EXPECT_EQ(list, (Strings{"a", "c", "b"}));
    // An enumeration cannot be rewound, because its swaps have already changed the list; starting
    // over takes a new enumerator.
    EXPECT_THROW(enumerator.Reset(), std::logic_error);
    enumerator.Dispose();
}

TEST_F(SharedRandomTest, ShuffleWorksOnACopy) {
    const Strings original{"a", "b", "c"};
    source->ints = {0, 0};
    // On the copy, draw 0 yields a and leaves c, b, a, then draw 0 yields c, and b is left.
    EXPECT_EQ(ReadAll(IEnumerableExtensions::Shuffle(original)), (Strings{"a", "c", "b"}));
    EXPECT_EQ(original, (Strings{"a", "b", "c"}));
}

// No draws are scripted, so any request would throw as well as show up in the log.
TEST_F(SharedRandomTest, LazyShuffleOfShortListsDrawsNothing) {
    Strings empty;
    Strings single{"only"};
    EXPECT_EQ(ReadAll(IEnumerableExtensions::ShuffleModifying(empty)), Strings{});
    EXPECT_EQ(ReadAll(IEnumerableExtensions::ShuffleModifying(single)), Strings{"only"});
    EXPECT_TRUE(source->requests.empty());
}

// Nothing enumerates the result, so the null check has to happen in the call itself and not at the
// first element.
TEST(LazyShuffleTest, NullSourceIsRejected) {
    EXPECT_THROW(IEnumerableExtensions::Shuffle(static_cast<const Strings*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(IEnumerableExtensions::ShuffleModifying(static_cast<Strings*>(nullptr)), std::invalid_argument);
}

// No scripted source is installed, so the order is unknown and the values are sorted before
// comparing. The list itself stays sorted because Shuffle works on a copy.
TEST(LazyShuffleTest, YieldsEveryElementOnce) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[static_cast<size_t>(i)] = i;
    std::vector<int> seen;
    for (int v : IEnumerableExtensions::Shuffle(list)) seen.push_back(v);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, list);
}

// ---------------------------------------------------------------- picks, cuts, indices

TEST_F(SharedRandomTest, TakeRandomUsesAnIndexBelowTheCount) {
    const Strings list{"a", "b", "c"};
    source->ints = {2};
    EXPECT_EQ(IListExtensions::TakeRandom(list), "c");
    EXPECT_EQ(source->requests, (Requests{{0, 3}}));

    const std::array<int, 2> array{5, 6};
    source->ints = {0};
    EXPECT_EQ(IListExtensions::TakeRandom(array), 5);

    // Empty collections give the default element without drawing; the request count below stays at
    // the two made by the earlier picks.
    EXPECT_EQ(IListExtensions::TakeRandom(Strings{}), "");
    EXPECT_EQ(IListExtensions::TakeRandom(std::vector<const int*>{}), nullptr);
    EXPECT_EQ(source->requests.size(), 2u);
}

TEST(TakeRandomTest, SeededFormDrawsFromTheGivenGenerator) {
    ScriptedSeededRandom rnd;
    rnd.ints = {1};
    EXPECT_EQ(IListExtensions::TakeRandom(Strings{"a", "b"}, rnd), "b");
    EXPECT_EQ(rnd.requests, (Requests{{0, 2}}));
    // The script is used up by now, so the empty list has to return before it asks the generator.
    EXPECT_EQ(IListExtensions::TakeRandom(Strings{}, rnd), "");
}

TEST_F(SharedRandomTest, CutRandomRemovesThePickedElement) {
    Strings list{"a", "b", "c"};
    source->ints = {1};
    EXPECT_EQ(IListExtensions::CutRandom(list), "b");
    EXPECT_EQ(list, (Strings{"a", "c"}));

    // Cutting the only element leaves an empty list, and a further cut returns the default value,
    // with no scripted draw left to use.
    Strings single{"x"};
    source->ints = {0};
    EXPECT_EQ(IListExtensions::CutRandom(single), "x");
    EXPECT_TRUE(single.empty());
    EXPECT_EQ(IListExtensions::CutRandom(single), "");
}

// For an empty list the returned 0 is not a valid index, so callers must check for emptiness
// before indexing with it.
TEST_F(SharedRandomTest, GetRandomIndexIsZeroForAnEmptyList) {
    EXPECT_EQ(IListExtensions::GetRandomIndex(Strings{}), 0);
    EXPECT_TRUE(source->requests.empty());
    source->ints = {3};
    EXPECT_EQ(IListExtensions::GetRandomIndex(std::vector<int>(4)), 3);
    EXPECT_EQ(source->requests, (Requests{{0, 4}}));
}

// The value 7 sits at 1 and 3, and the lower index is expected.
TEST(FindIndexTest, FirstMatchOrMinusOne) {
    const std::vector<int> list{4, 7, 9, 7};
    struct Case { int wanted; int expected; };
    for (const auto& c : {Case{7, 1}, Case{4, 0}, Case{5, -1}}) {
        EXPECT_EQ(IListExtensions::FindIndex(list, [&](int v) { return v == c.wanted; }), c.expected) << c.wanted;
    }
    EXPECT_EQ(IListExtensions::FindIndex(std::vector<int>{}, [](int) { return true; }), -1);
}

// ---------------------------------------------------------------- Resize

TEST(ResizeTest, GrowsWithTheFillValueOrCutsTheTail) {
    struct Case { int newSize; Strings expected; };
    const Case cases[] = {
        {5, {"a", "b", "c", "x", "x"}},
        {1, {"a"}},
        {3, {"a", "b", "c"}},
        {0, {}},
    };
    // The fill value shows up only in added slots; cutting or keeping the size leaves the
    // surviving elements as they were.
    for (const auto& c : cases) {
        Strings list{"a", "b", "c"};
        IListExtensions::Resize(list, c.newSize, std::string("x"));
        EXPECT_EQ(list, c.expected) << c.newSize;
    }
}

// Growth by repeated doubling would go 2, 4, 8 and overshoot, so the capacity check demands an
// exact reservation. Without a fill argument the new slots are zero.
TEST(ResizeTest, RaisesTheCapacityToExactlyTheNewSize) {
    std::vector<int> list;
    list.reserve(2);
    list = {1, 2};
    IListExtensions::Resize(list, 7);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(list.capacity(), 7u);
}

// The list is intact after the throw, so the size must be checked before anything is changed.
TEST(ResizeTest, NegativeSizeThrows) {
    std::vector<int> list{1};
    EXPECT_THROW(IListExtensions::Resize(list, -1), std::out_of_range);
    EXPECT_EQ(list, std::vector<int>{1});
}

// ---------------------------------------------------------------- RandomExtensions

TEST(RandomExtensionsTest, ShortcutsOverTheUniformDouble) {
    ScriptedSeededRandom rnd;
    // Used in order: 0.5 in the range 2 to 4 gives 3; 0.25 passes straight through; 0.0 and 0.75
    // map to -1 and 0.5 by 2r - 1; the coin is true from 0.5 upwards, so 0.5 is true and 0.4999 is
    // false.
    rnd.doubles = {0.5, 0.25, 0.0, 0.75, 0.5, 0.4999};
    EXPECT_FLOAT_EQ(RandomExtensions::NextRange(rnd, 2.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(RandomExtensions::NextFloat(rnd), 0.25f);
    const Engine::Vector2 point = RandomExtensions::NextCircleVector2(rnd, 1.0f);  // x from the first draw
    EXPECT_FLOAT_EQ(point.x, -1.0f);
    EXPECT_FLOAT_EQ(point.y, 0.5f);
    EXPECT_TRUE(RandomExtensions::NextCoinFlip(rnd));
    EXPECT_FALSE(RandomExtensions::NextCoinFlip(rnd));
}

// Despite the name, points fill a square. With both coordinates above 0.9 the squared length
// exceeds 1.62, which no point of the unit circle reaches. Such corners take up 1% of the square,
// so about 20 of the 2000 points are expected there.
TEST(RandomExtensionsTest, CircleVectorCoversTheWholeSquare) {
    Engine::SeededRandom rnd(5);
    bool nearCorner = false;
    for (int i = 0; i < 2000; ++i) {
        const Engine::Vector2 p = RandomExtensions::NextCircleVector2(rnd, 1.0f);
        ASSERT_LE(std::abs(p.x), 1.0f);
        ASSERT_LE(std::abs(p.y), 1.0f);
        if (std::abs(p.x) > 0.9f && std::abs(p.y) > 0.9f) nearCorner = true;
    }
    EXPECT_TRUE(nearCorner);
}

// ---------------------------------------------------------------- WeightedRandomBag

TEST(WeightedRandomBagTest, PicksTheFirstEntryReachingTheScaledDraw) {
    auto rnd = std::make_shared<ScriptedSeededRandom>();
    Game::WeightedRandomBag<std::string> bag(rnd);
    bag.Add("A", 1);
    bag.Add("B", 3);
    struct Case { double r; const char* expected; };
    // Weights 1 and 3 total 4, and the draw is scaled by that total. 0.2499 becomes 0.9996, which
    // A's running sum of 1 still covers; 0.2501 becomes 1.0004 and passes on to B, whose running
    // sum is 4.
    const Case cases[] = {{0.0, "A"}, {0.2, "A"}, {0.2499, "A"}, {0.2501, "B"}, {0.99, "B"}};
    for (const auto& c : cases) {
        rnd->doubles = {c.r};
        EXPECT_EQ(bag.GetRandom(), c.expected) << c.r;
    }
}

// An entry of weight 0.00005 is dropped on Add, so the bag still counts as empty and GetRandom
// gives the default value, here a null pointer.
TEST(WeightedRandomBagTest, NegligibleWeightsAreIgnored) {
    auto rnd = std::make_shared<ScriptedSeededRandom>();
    Game::WeightedRandomBag<const char*> bag(rnd);
    bag.Add("tiny", 0.00005f);
    EXPECT_TRUE(bag.isEmpty());
    rnd->doubles = {0.0};
    EXPECT_EQ(bag.GetRandom(), nullptr);

    bag.Add("kept", 0.5f);
    EXPECT_FALSE(bag.isEmpty());
    bag.Clear();
    EXPECT_TRUE(bag.isEmpty());
}

// Each bag has its own generator made from seed 7. The calls alternate, so the bags stay equal
// only if neither advances the other's generator and both got the same entries in the same order.
TEST(WeightedRandomBagTest, EqualSeedsDrawEqually) {
    Game::WeightedRandomBag<int> first(7), second(7);
    for (int v = 0; v < 5; ++v) {
        first.Add(v, static_cast<float>(v + 1));
        second.Add(v, static_cast<float>(v + 1));
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(first.GetRandom(), second.GetRandom());
}

}  // namespace

// ---------------------------------------------------------------- EnumExtensions

namespace {
// Declaration order differs from numeric order, and 3 and 4 are unused, so stepping by position or
// by adding one would both give wrong answers.
enum class Heading { North = 2, East = 0, South = 5, West = 1 };
}

// A specialisation has to stand in a namespace enclosing the template, hence the break in the
// unnamed namespace. It must also come before the first use of the helper with Heading.
template <>
struct Game::EnumValues<Heading> {
    static constexpr std::array values{Heading::North, Heading::East, Heading::South, Heading::West};
};

namespace {

TEST(EnumExtensionsTest, NextValueFollowsNumericOrderAndWraps) {
    struct Case { Heading from, expected; };
    // By number the cycle is East 0, West 1, North 2, South 5, then East again. The undeclared
    // value 3 goes to the first entry, not to the next larger one, South.
    const Case cases[] = {
        {Heading::East, Heading::West},
        {Heading::West, Heading::North},
        {Heading::North, Heading::South},
        {Heading::South, Heading::East},
        {static_cast<Heading>(3), Heading::East},
    };
    for (const auto& c : cases) EXPECT_EQ(EnumExtensions::NextValue(c.from), c.expected);
}

}  // namespace
