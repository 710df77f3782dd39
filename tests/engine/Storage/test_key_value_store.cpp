/*
 * Tests a store of typed values, first in memory and then backed by a JSON file. Setters change
 * the store in memory, Flush writes it to the file, and a second store built on the same path
 * shows what was really saved. Each value is kept with its type, which decides what a getter
 * answers and how the value is written. The tests of damaged files also look at the captured log
 * and at the files left beside the store.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "support/StoreFolder.h"

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

using TestSupport::ReadFile;
using TestSupport::WriteFile;

class KeyValueStoreTest : public TestSupport::StoreFolderTest {};

TEST(KeyValueStoreMemory, ValuesRoundTripAndAnswerDefaultsWhenMissing) {
    // An empty path makes a store without a file.
    KeyValueStore store("");
    EXPECT_EQ(store.GetInt("i", 7), 7);
    EXPECT_EQ(store.GetFloat("f", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("s", "d"), "d");
    EXPECT_FALSE(store.HasKey("i"));

    store.SetInt("i", -42);
    store.SetFloat("f", 0.25f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i", 7), -42);
    EXPECT_EQ(store.GetFloat("f", 1.5f), 0.25f);
    EXPECT_EQ(store.GetString("s", "d"), "text");
    EXPECT_TRUE(store.HasKey("i"));
    EXPECT_TRUE(store.Flush());  // nothing to write for an in-memory store
}

// Getters don't convert: the string "7" is not read as the int 7, and an int is not read as a
// float. The caller's default comes back instead.
TEST(KeyValueStoreMemory, ReadingAsAnotherTypeAnswersTheDefault) {
    KeyValueStore store("");
    store.SetInt("int", 3);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "7");

    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "none"), "none");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);

    // Setting another type replaces the value.
    store.SetString("int", "now text");
    // A key holds one value whatever its type, so the int is gone once the string is set.
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST(KeyValueStoreMemory, DeleteKeyAndDeleteAll) {
    KeyValueStore store("");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting an unknown key is allowed and changes nothing.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(KeyValueStoreMemory, KeyThatIsNotUtf8IsRefused) {
    KeyValueStore store("");
    // Keys become JSON member names, which must be valid UTF-8, so a bad one is refused when it is
    // set and not later at Flush. String values have no such limit, as StringsReloadByteExact
    // shows.
    EXPECT_THROW(store.SetInt("bad\xff", 1), std::invalid_argument);
    EXPECT_FALSE(store.HasKey("bad\xff"));
}

TEST(KeyValueStoreDefault, InMemoryWhenNoneWasSet) {
    // Clears any default set earlier, so the fallback is what Default answers.
    KeyValueStore::SetDefault(nullptr);
    KeyValueStore& fallback = KeyValueStore::Default();
    EXPECT_TRUE(fallback.FilePath().empty());
    fallback.SetInt("k", 5);
    // The fallback has to be one lasting store: a new one for each call would answer 0 here and
    // not 5.
    EXPECT_EQ(KeyValueStore::Default().GetInt("k"), 5);
    EXPECT_TRUE(KeyValueStore::Default().Flush());

    auto mine = std::make_shared<KeyValueStore>("");
    KeyValueStore::SetDefault(mine);
    EXPECT_EQ(&KeyValueStore::Default(), mine.get());
    // Keeps this test's store from staying the default for later tests.
    KeyValueStore::SetDefault(nullptr);
}

TEST_F(KeyValueStoreTest, MissingFileStartsEmptyWithoutWarnings) {
    // Must exist before the store, because the constructor is what reads the file and would log.
    LogCapture log;
    KeyValueStore store(m_path);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_FALSE(fs::exists(m_path));  // nothing written before a flush
}

TEST_F(KeyValueStoreTest, FlushedValuesReloadAndDeletionsStick) {
    {
        KeyValueStore store(m_path);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        // Is flushed once before it is deleted, so the second Flush has to remove it from a file
        // that already holds it.
        store.SetString("gone", "x");
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("gone");
        // Despite its name this key reaches the file through the second Flush. The key "never
        // flushed" is set after the last one, and destroying the store must not save it.
        store.SetInt("unflushed", 1);
        ASSERT_TRUE(store.Flush());
        store.SetInt("never flushed", 1);
    }
    KeyValueStore reloaded(m_path);
    EXPECT_EQ(reloaded.GetInt("min"), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("max"), INT_MAX);
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_TRUE(reloaded.HasKey("unflushed"));
    EXPECT_FALSE(reloaded.HasKey("never flushed"));
    EXPECT_FALSE(fs::exists(m_path + ".tmp"));
}

// The cases cover both zeros, the smallest and largest magnitudes, a neighbour of 1 that differs
// in the last bit, and infinities, which JSON numbers can't express. 16777217 is 2^24 + 1, which a
// float can't hold, so the literal is already rounded to 16777216 before it is stored.
TEST_F(KeyValueStoreTest, FloatsReloadBitExact) {
    const float cases[] = {0.1f,
                           1.0f / 3.0f,
                           -0.0f,
                           0.0f,
                           FLT_MIN,
                           std::numeric_limits<float>::denorm_min(),
                           FLT_MAX,
                           -FLT_MAX,
                           16777217.0f,
                           std::nextafter(1.0f, 2.0f),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    {
        KeyValueStore store(m_path);
        for (size_t i = 0; i < std::size(cases); ++i) store.SetFloat(fmt::format("f{}", i), cases[i]);
        // Kept out of the table because a NaN has many bit patterns; it only has to come back as
        // some NaN.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore reloaded(m_path);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The default 12345 is not among the cases, so a lost entry can't pass for a good one.
        float back = reloaded.GetFloat(fmt::format("f{}", i), 12345.0f);
        // Compares bits, because -0.0f == 0.0f would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(cases[i])) << "case " << i << " " << cases[i];
    }
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
}

TEST_F(KeyValueStoreTest, StringsReloadByteExact) {
    // Includes text that JSON can't carry as it stands, since "\xff\xfe" is not UTF-8. The
    // explicit length of 10 keeps the zero byte and the word after it.
    const std::string cases[] = {
        "",
        "plain",
        "h\xc3\xa9llo \xe2\x9c\x93 \xf0\x9f\x99\x82",  // UTF-8: é, check mark, emoji
        std::string("nul\0inside", 10),
        "\xff\xfe not UTF-8 \xc0\x80",
        "quote \" backslash \\ newline \n tab \t",
        std::string(100000, 'x'),
    };
    {
        KeyValueStore store(m_path);
        for (size_t i = 0; i < std::size(cases); ++i) store.SetString(fmt::format("s{}", i), cases[i]);
        store.SetString("\xe9\x8d\xb5 key", "utf-8 key");
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore reloaded(m_path);
    // The default "missing" tells a lost entry from the first case, which is an empty string.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(reloaded.GetString(fmt::format("s{}", i), "missing"), cases[i]) << "case " << i;
    EXPECT_EQ(reloaded.GetString("\xe9\x8d\xb5 key"), "utf-8 key");
}

TEST_F(KeyValueStoreTest, FileIsVersionedJson) {
    KeyValueStore store(m_path);
    store.SetInt("level", 3);
    store.SetString("name", "Ann");
    ASSERT_TRUE(store.Flush());

    auto document = nlohmann::json::parse(ReadFile(m_path));
    EXPECT_EQ(document["version"], 1);
    // An entry is an object with a type tag t and the value v. Files already saved depend on these
    // names, so changing them would make old data unreadable.
    EXPECT_EQ(document["values"]["level"], (nlohmann::json{{"t", "i"}, {"v", 3}}));
    EXPECT_EQ(document["values"]["name"], (nlohmann::json{{"t", "s"}, {"v", "Ann"}}));
}

TEST_F(KeyValueStoreTest, FlushCreatesMissingFolders) {
    // Neither a nor b exists yet, so Flush must create both levels.
    std::string nested = (m_dir / "a" / "b" / "prefs.json").string();
    KeyValueStore store(nested);
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(nested).GetInt("k"), 1);
}

TEST_F(KeyValueStoreTest, FailedFlushLogsAnErrorAndKeepsTheValues) {
    // Cases that fail even for root: the folder is a file; the store path is a folder.
    WriteFile(m_dir / "file", "x");
    fs::create_directories(m_dir / "folder" / "child");
    // The first path needs a folder where a plain file stands; the second is itself a folder with
    // content, which a file can't replace.
    const std::string paths[] = {(m_dir / "file" / "prefs.json").string(), (m_dir / "folder").string()};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        LogCapture log;
        KeyValueStore store(path);
        store.SetInt("k", 9);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.Count(path, LogLevel::Error), 1);
        // The value stays in memory after the failure, so it is not lost to the running program.
        EXPECT_EQ(store.GetInt("k"), 9);
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
}

// Damage to the file's outer structure loses everything, while damage to one entry drops that
// entry. Among the entries, 4294967296 is 2^32 and would wrap to 0 as a 32-bit int, 1.5 is no
// integer, and 1e300 is too large for a float.
TEST_F(KeyValueStoreTest, CorruptFileStartsEmptyAndIsKeptBeside) {
    // The first seven spoil the whole file, which is moved aside; the others spoil its only entry,
    // and the file is copied aside.
    const std::string cases[] = {
        "not json at all",
        "",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"i\",\"v\":3}}",  // cut short
        "[1,2,3]",
        "{\"version\":1}",
        "{\"version\":2,\"values\":{}}",
        "{\"version\":1,\"values\":[]}",
        "{\"version\":1,\"values\":{\"k\":3}}",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"i\",\"v\":\"3\"}}}",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"i\",\"v\":4294967296}}}",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"i\",\"v\":1.5}}}",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"f\",\"v\":1e300}}}",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"b\",\"v\":\"***\"}}}",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"q\",\"v\":1}}}",
        "{\"version\":1,\"values\":{\"k\":{\"t\":\"i\"}}}",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        // text refers to the array element itself, so the subtraction gives its index: 0 to 6 are
        // whole-file cases. The order of the table and the 7 must change together.
        const bool wholeFile = &text - cases < 7;
        WriteFile(m_path, text);
        LogCapture log;
        {
            KeyValueStore store(m_path);
            EXPECT_FALSE(store.HasKey("k"));
            EXPECT_EQ(log.Count("is corrupt", LogLevel::Warning), 1);
            EXPECT_EQ(log.Count(m_path + ".corrupt"), 1);
            // A spoiled file is moved, so the path is free; with a spoiled entry the file is only
            // copied and stays.
            EXPECT_EQ(fs::exists(m_path), !wholeFile);
            EXPECT_EQ(ReadFile(m_path + ".corrupt"), text);

            // The store remains usable after the damage, and its next Flush leaves a file that
            // loads again.
            store.SetInt("fresh", 1);
            ASSERT_TRUE(store.Flush());
        }
        EXPECT_EQ(KeyValueStore(m_path).GetInt("fresh"), 1);
        // Without this the next case's copy would get a numbered name, and the check of .corrupt
        // would read the old text.
        fs::remove(m_path + ".corrupt");
        fs::remove(m_path);
    }
}

TEST_F(KeyValueStoreTest, EarlierCorruptFilesAreNeverOverwritten) {
    for (int i = 0; i < 3; ++i) {
        WriteFile(m_path, "bad " + std::to_string(i));
        // Building the store is enough to move the bad file aside. Each pass takes the first free
        // name: .corrupt, then .corrupt.1, then .corrupt.2.
        KeyValueStore store(m_path);
    }
    EXPECT_EQ(ReadFile(m_path + ".corrupt"), "bad 0");
    EXPECT_EQ(ReadFile(m_path + ".corrupt.1"), "bad 1");
    EXPECT_EQ(ReadFile(m_path + ".corrupt.2"), "bad 2");
}

TEST_F(KeyValueStoreTest, LeftoverTempFileIsIgnoredAndRemoved) {
    {
        KeyValueStore store(m_path);
        store.SetInt("k", 1);
        ASSERT_TRUE(store.Flush());
    }
    // Holds 2 where the finished file holds 1, so reading 1 below proves that the leftover wasn't
    // used.
    WriteFile(m_path + ".tmp", "{\"version\":1,\"values\":{\"k\":{\"t\":\"i\",\"v\":2");  // a flush cut by a kill
    LogCapture log;
    KeyValueStore store(m_path);
    EXPECT_EQ(store.GetInt("k"), 1);
    // The constructor removes the leftover, and without a log entry, as an interrupted flush does
    // not harm the real file.
    EXPECT_FALSE(fs::exists(m_path + ".tmp"));
    EXPECT_EQ(log.Entries().size(), 0u);
}

}  // namespace
