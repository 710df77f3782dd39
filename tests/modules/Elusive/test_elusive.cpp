/*
 * Tests integers that are held in a concealed form, from the concealer through the Elusive wrapper
 * to the JSON converter. A write refreshes the concealer and then conceals the value, and a read
 * reveals it again without changing anything. The value is readable only with the offset it was
 * written under, so the tests pay most attention to the order of calls and to independent copies.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Serialization/Json.h"
#include "Modules/Elusive/ElusiveInt.h"
#include "Modules/Elusive/ElusiveIntJsonConverter.h"

namespace {

using Game::Elusive;
using Game::ElusiveInt;
using Game::IntConcealer;

TEST(IntConcealer, ConcealsWithTheCurrentOffsetAndWrapsAround) {
    IntConcealer concealer;
    // The extremes make the sum with an offset leave the int range, so concealing and revealing
    // must wrap in the same way.
    for (int value : {0, 1, -1, INT_MAX, INT_MIN}) {
        // Eight refreshes visit all eight table positions, and the index is back at its start for
        // the next value.
        for (int step = 0; step < 8; ++step) {
            const int concealed = concealer.Conceal(value);
            EXPECT_EQ(concealer.Reveal(concealed), value);
            if (value == 0) {
                // Zero plus an offset is the offset itself, so this shows directly which table
                // entry was used.
                EXPECT_EQ(concealed, IntConcealer::kOffsets[concealer.OffsetIndex()]);
            }
            concealer.Refresh();
        }
    }
}

TEST(Elusive, NineWritesCycleThroughTheTablePositions) {
    auto concealer = std::make_shared<IntConcealer>();
    Elusive<int> value(concealer);  // the first write
    // The constructor's write has already refreshed once, so the list begins with 1 and not 0. The
    // eighth write wraps to 0 and the ninth is at 1 again.
    std::vector<int> positions{concealer->OffsetIndex()};
    for (int i = 2; i <= 9; ++i) {
        value.Set(i);
        positions.push_back(concealer->OffsetIndex());
        EXPECT_EQ(value.Get(), i);
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
}

// Records the calls made to it.
class SpyConcealer : public Game::IConcealer<int> {
public:
    std::string calls;
    int Conceal(int v) override {
        calls += 'C';
        // XOR with the same number undoes itself: 5 becomes 80, and 80 becomes 5 again in Reveal.
        return v ^ 0x55;
    }
    int Reveal(int v) override {
        calls += 'R';
        return v ^ 0x55;
    }
    void Refresh() override { calls += 'F'; }
};

TEST(Elusive, RefreshesBeforeConcealingAndRevealsOnEveryRead) {
    auto spy = std::make_shared<SpyConcealer>();
    Elusive<int> value(5, spy);
    EXPECT_EQ(value.Get(), 5);
    EXPECT_EQ(value.Get(), 5);
    // F and C come from the constructor's write, in that order, and one R from each read, so the
    // plain value is not cached between reads.
    EXPECT_EQ(spy->calls, "FCRR");

    // A null concealer is allowed; the value must still survive writing and reading.
    Elusive<int> plain(7, nullptr);
    EXPECT_EQ(plain.Get(), 7);
    plain.Set(-3);
    EXPECT_EQ(plain.Get(), -3);
}

TEST(ElusiveInt, HoldsExtremesAndCopiesAreIndependent) {
    ElusiveInt big(INT_MAX);
    EXPECT_EQ(big.Get(), INT_MAX);
    big.Set(INT_MIN);
    EXPECT_EQ(big.Get(), INT_MIN);
    EXPECT_EQ(ElusiveInt().Get(), 0);

    ElusiveInt copy = big;
    // Two writes move the copy's offset on. If both objects shared one concealer, big would now be
    // revealed with the wrong offset.
    copy.Set(1);
    copy.Set(2);
    EXPECT_EQ(big.Get(), INT_MIN);
    EXPECT_EQ(copy.Get(), 2);
    big = copy;
    EXPECT_EQ(big.Get(), 2);
}

// Covers the three ways a value can be held: directly, through a pointer that may be null, and in
// a list of such pointers.
struct Wallet {
    ElusiveInt money{11};
    std::shared_ptr<ElusiveInt> bonus;
    std::vector<std::shared_ptr<ElusiveInt>> history;
    template <class V> void VisitFields(V& v) {
        v.Field("money", money);
        v.Field("bonus", bonus);
        v.Field("history", history);
    }
};

Engine::JsonSettings WithConverter() {
    Engine::JsonSettings settings;
    settings.converters.push_back(std::make_shared<Game::ElusiveIntJsonConverter>());
    return settings;
}

TEST(ElusiveIntJsonConverter, WritesPlainIntegers) {
    Wallet wallet;
    wallet.money.Set(-7);
    wallet.history = {std::make_shared<ElusiveInt>(3), nullptr};
    // A null pointer is left out as a field, so bonus is missing, but in a list it is written as 0
    // to keep its place.
    EXPECT_EQ(Engine::Json::Write(wallet, WithConverter()), R"({"money":-7,"history":[3,0]})");
}

TEST(ElusiveIntJsonConverter, ReadsIntegersAndIntegerTextElseKeepsOrZeroes) {
    // A token that is no whole number in int range leaves an existing value alone and gives 0 for
    // a new one. So 4.5 and 3000000000 keep money at 11, while " -5 " is accepted despite its
    // spaces.
    struct Case {
        const char* token;
        int withExisting;  // money starts at 11
        int withoutExisting;
    };
    const Case cases[] = {
        {"42", 42, 42},       {R"("42")", 42, 42},  {R"(" -5 ")", -5, -5}, {"4.5", 11, 0},
        {"null", 11, 0},      {R"("4x")", 11, 0},   {"3000000000", 11, 0}, {"true", 11, 0},
        {R"("")", 11, 0},     {"[1]", 11, 0},
    };
    for (const Case& c : cases) {
        Wallet wallet;
        // The same token is read into both places; 42 gives {"money":42,"history":[42]}.
        const std::string text = std::string(R"({"money":)") + c.token + R"(,"history":[)" + c.token + "]}";
        Engine::Json::Read(text, wallet, WithConverter());
        EXPECT_EQ(wallet.money.Get(), c.withExisting) << c.token;
        if (std::string(c.token) == "null") {
            EXPECT_TRUE(wallet.history.size() == 1 && !wallet.history[0]) << "a null pointer stays null";
        } else {
            ASSERT_EQ(wallet.history.size(), 1u) << c.token;
            // List elements are created while reading, so there is no earlier value to keep and a
            // refused token ends as 0.
            EXPECT_EQ(wallet.history[0]->Get(), c.withoutExisting) << c.token;
        }
    }
}

}  // namespace
