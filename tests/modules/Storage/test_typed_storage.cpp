/*
 * Tests JSON storage that keeps many records of one type, each under a key chosen by the caller,
 * on top of interchangeable text backends. The typed layer caches live records, restores and fills
 * them, and hands text to a backend, which decides where a key lives: the key-value store, a file
 * per key, or read-only resource text. Pause events from the bus save the live records. Fixtures
 * replace the global store, data folder and asset root around each test, so the backends start out
 * with known contents.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Log.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/Storage/FilePersistentStorage.h"
#include "Modules/Storage/KeyValuePersistentStorage.h"
#include "Modules/Storage/ResourceTextPersistentStorage.h"
#include "Modules/Storage/TypedJsonStorage.h"

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::LogLevel;
using Game::KeyValuePersistentStorage;
using Game::TypedJsonStorage;

// Global because Exists restores a record without handing it out, so a counter inside the record
// could not be read. SetUp resets it.
int g_restores = 0;

// The unnamed namespace keeps this type and Branch apart from the types of the same name in the
// record storage tests.
struct Leaf {
    int depth = 0;
    template <class V> void VisitFields(V& v) { v.Field("depth", depth); }
};

struct Branch {
    std::shared_ptr<Leaf> leaf;
    template <class V> void VisitFields(V& v) { v.Field("leaf", leaf); }
};

struct SlotData : Game::IStorageData, Game::IDataNullInitialized, Game::IDataOnRestored {
    static constexpr std::string_view kTypeName = "Game.Tests.SlotData";
    int wave = 0;
    std::shared_ptr<Branch> branch;
    // A second reference beside branch lets one text cover both cases: a member that is present
    // and one that is absent.
    std::shared_ptr<Branch> other;
    template <class V> void VisitFields(V& v) {
        v.Field("wave", wave);
        v.Field("branch", branch);
        v.Field("other", other);
    }
    void OnRestoredFromStorage() override { ++g_restores; }
};

struct SecuredSlot : Game::IStorageData, Game::IDataSecured {
    static constexpr std::string_view kTypeName = "Game.Tests.SecuredSlot";
    // Not zero, so that the member appears in the text even for an untouched record.
    int score = 1;
    template <class V> void VisitFields(V& v) { v.Field("score", score); }
    void OnDataBreachDetected() override {}
};

std::string MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "bw-typed-XXXXXX").string();
    // mkdtemp replaces the X characters in place and creates the folder, so the string must be
    // writable and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    return pattern;
}

class TypedStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        KeyValueStore::SetDefault(std::make_shared<KeyValueStore>(""));
        g_restores = 0;
    }
    void TearDown() override {
        // Done for all tests, as one of them registers a bus that would otherwise stay reachable
        // in the next.
        Game::Services::Set<Game::IEventBus>(nullptr);
        KeyValueStore::SetDefault(std::make_shared<KeyValueStore>(""));
    }
    static KeyValueStore& Store() { return KeyValueStore::Default(); }
    static std::shared_ptr<KeyValuePersistentStorage> Backend(std::string prefix = "") {
        return std::make_shared<KeyValuePersistentStorage>(std::move(prefix));
    }
};

TEST_F(TypedStorageTest, KeyValueBackendPutsThePrefixBeforeTheKey) {
    for (const std::string prefix : {"P_", ""}) {
        KeyValuePersistentStorage backend(prefix);
        backend.Set("K", "text");
        // Reads the store directly to pin the joined key: "P_" and "K" give "P_K", with no
        // separator added. A prefix such as "slots/" has to bring its own.
        EXPECT_EQ(Store().GetString(prefix + "K"), "text");
        EXPECT_EQ(backend.Get("K", "default"), "text");
        backend.Erase("K");
        EXPECT_FALSE(Store().HasKey(prefix + "K"));
        EXPECT_EQ(backend.Get("K", "default"), "default");
    }
}

TEST_F(TypedStorageTest, RecordsGoUnderTheCallersKeyWithoutDigest) {
    TypedJsonStorage<SlotData> storage(Backend("slots/"));
    auto record = storage.GetRef("a");
    EXPECT_EQ(storage.GetRef("a"), record);
    // Creates a second live record under another key. It is never committed, so "slots/b" must
    // stay absent from the store.
    EXPECT_NE(storage.GetRef("b"), record);
    record->wave = 3;
    storage.Commit("a", *record);
    // The empty references were filled on creation, so they appear as objects; depth is 0 and left
    // out, which leaves "leaf":{}.
    EXPECT_EQ(Store().GetString("slots/a"), R"({"wave":3,"branch":{"leaf":{}},"other":{"leaf":{}}})");
    EXPECT_FALSE(Store().HasKey("slots/b"));

    TypedJsonStorage<SlotData> next(Backend("slots/"));
    EXPECT_EQ(next.GetRef("a")->wave, 3);
}

TEST_F(TypedStorageTest, UnreadableTextDoesNotExistAndGivesAFreshRecord) {
    Store().SetString("bad", "{oops");
    TypedJsonStorage<SlotData> storage(Backend());
    // Exists answers whether the text can be restored, not merely whether the key is present, so
    // bad text counts the same as a missing key.
    EXPECT_FALSE(storage.Exists("bad"));
    EXPECT_FALSE(storage.Exists("missing"));
    auto record = storage.GetRef("bad");
    EXPECT_EQ(record->wave, 0);
    EXPECT_TRUE(record->branch);
}

TEST_F(TypedStorageTest, ExistsRestoresEveryTimeWithoutCaching) {
    Store().SetString("k", R"({"wave":2})");
    TypedJsonStorage<SlotData> storage(Backend());
    EXPECT_TRUE(storage.Exists("k"));
    EXPECT_TRUE(storage.Exists("k"));
    EXPECT_EQ(g_restores, 2);
    // The two Exists calls kept nothing, so this restores a third time; from here on the record is
    // live.
    auto record = storage.GetRef("k");
    EXPECT_EQ(g_restores, 3);
    EXPECT_EQ(record->wave, 2);
    EXPECT_TRUE(storage.Exists("k"));
    EXPECT_EQ(g_restores, 3) << "a live record answers without restoring";
}

TEST_F(TypedStorageTest, FillingTouchesOnlyEmptyMembers) {
    // The text has branch without its leaf and no other at all. DefaultJsonStorage would fill the
    // missing leaf too; this storage fills only the record's own empty members and the new objects
    // it puts there.
    Store().SetString("k", R"({"branch":{}})");
    TypedJsonStorage<SlotData> storage(Backend());
    auto record = storage.GetRef("k");
    ASSERT_TRUE(record->branch);
    EXPECT_FALSE(record->branch->leaf) << "objects already present are not descended into";
    ASSERT_TRUE(record->other);
    EXPECT_TRUE(record->other->leaf) << "new instances are filled";
}

TEST_F(TypedStorageTest, CommitAndOverrideErrors) {
    TypedJsonStorage<SlotData> storage(Backend());
    SlotData stranger;
    // The inner handler checks the message and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                storage.Commit("k", stranger);
            } catch (const std::logic_error& e) {
                // The message carries only the last part of kTypeName, "SlotData" and not
                // "Game.Tests.SlotData".
                EXPECT_STREQ(e.what(), "trying to commit a missing data (SlotData)");
                throw;
            }
        },
        std::logic_error);
    // A live record now exists under "k", so the same stranger is refused as a mismatch.
    storage.GetRef("k");
    EXPECT_THROW(
        {
            try {
                storage.Commit("k", stranger);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "trying to commit mismatching data (SlotData)");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(storage.Override("k", nullptr), std::invalid_argument);

    Engine::LogCapture log;
    storage.Erase("k");
    // Committing by key alone logs an error when no record is live, and writes nothing.
    storage.Commit("k");
    EXPECT_EQ(log.Count("Can't commit data 'SlotData' because it's absent!", LogLevel::Error), 1);
    EXPECT_FALSE(Store().HasKey("k"));
}

TEST_F(TypedStorageTest, SecuredRecordsAreRefused) {
    TypedJsonStorage<SecuredSlot> storage(Backend());
    // Getting a fresh record works even for a secured type; the refusal comes on commit and on
    // restore.
    auto record = storage.GetRef("s");
    EXPECT_THROW(storage.Commit("s", *record), std::logic_error);
    EXPECT_EQ(Store().GetString("s"), R"({"score":1})") << "the text is stored before the refusal";
    // Has no live record, so it must restore the text that the refused commit left in the store,
    // and that throws.
    TypedJsonStorage<SecuredSlot> next(Backend());
    try {
        next.GetRef("s");
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "IDataSecured is not supported!");
    }
}

TEST_F(TypedStorageTest, PauseEventsWriteLiveRecordsUntilTheStorageIsGone) {
    auto bus = std::make_shared<Game::DefaultEventBus>(true);
    // The storage receives only its backend, so it has to find the bus through Services. The other
    // tests here register none, which shows that a storage also works without one.
    Game::Services::Set<Game::IEventBus>(bus);
    auto storage = std::make_unique<TypedJsonStorage<SlotData>>(Backend());
    storage->GetRef("k")->wave = 7;

    Engine::LogCapture log;
    bus->Post(Game::OnApplicationPaused{});
    EXPECT_EQ(log.Count("Saving all storage data on disk..."), 1);
    EXPECT_NE(Store().GetString("k").find(R"("wave":7)"), std::string::npos);

    // Destroying the storage must end its subscription, or the next post would call into a dead
    // object. The log count covers both posts and therefore stays at 1.
    storage.reset();
    bus->Post(Game::OnApplicationPaused{});
    EXPECT_EQ(log.Count("Saving all storage data on disk..."), 1);
}

class FileBackendTest : public TypedStorageTest {
protected:
    void SetUp() override {
        // The base runs first here and last in TearDown, so the folder exists only inside the base
        // fixture's lifetime.
        TypedStorageTest::SetUp();
        m_folder = MakeTempFolder();
        Engine::DataFolder::SetPath(m_folder);
    }
    void TearDown() override {
        // The data folder stops pointing at the temporary folder before that is deleted.
        Engine::DataFolder::SetPath("");
        fs::remove_all(m_folder);
        TypedStorageTest::TearDown();
    }
    std::string m_folder;
};

TEST_F(FileBackendTest, OneJsonFilePerKeyInsideThePrefixFolder) {
    Game::FilePersistentStorage backend("Saves");
    // No file exists yet, so the caller's default comes back.
    EXPECT_EQ(backend.Get("slot", "none"), "none");
    Engine::LogCapture log;
    backend.Set("slot", R"({"wave":1})");
    const fs::path file = fs::path(m_folder) / "Saves" / "slot.json";
    EXPECT_EQ(log.Count("Saving file '" + file.string() + "'...", LogLevel::Log), 1);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"wave":1})");
    EXPECT_EQ(backend.Get("slot", "none"), R"({"wave":1})");

    // Uses a backend object of its own, so the record can only come from the file on disk.
    TypedJsonStorage<SlotData> storage(std::make_shared<Game::FilePersistentStorage>("Saves"));
    EXPECT_EQ(storage.GetRef("slot")->wave, 1);

    backend.Erase("slot");
    EXPECT_FALSE(fs::exists(file));
    // Erasing a key whose file is already gone must not throw.
    backend.Erase("slot");
}

TEST_F(FileBackendTest, KeysThatWouldLeaveTheFolderAreRefused) {
    Game::FilePersistentStorage backend("Saves");
    // Keys are held to tighter rules than prefixes: an empty key is refused here, while an empty
    // prefix is accepted in the file name tests.
    for (const std::string key : {"../x", "a/b", "a\\b", "", ".", "..", "/etc/passwd", "C:x"}) {
        EXPECT_THROW(backend.Set(key, "t"), std::invalid_argument) << key;
        EXPECT_THROW(backend.Get(key, ""), std::invalid_argument) << key;
        EXPECT_THROW(backend.Erase(key), std::invalid_argument) << key;
    }
    EXPECT_THROW(backend.Set(std::string("a\0b", 3), "t"), std::invalid_argument);
    // From the Saves folder, the key "../x" would have ended up as this file.
    EXPECT_FALSE(fs::exists(fs::path(m_folder) / "x.json"));
}

class ResourceBackendTest : public TypedStorageTest {
protected:
    void SetUp() override {
        TypedStorageTest::SetUp();
        m_root = MakeTempFolder();
        fs::create_directories(fs::path(m_root) / "resources" / "Data");
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // backend reads it.
        std::ofstream(fs::path(m_root) / "resources" / "Data" / "preset.json") << R"({"wave":4})";
        // Asset files end in ".asset.json", so the name "config" exists as an asset but not as
        // plain text.
        std::ofstream(fs::path(m_root) / "resources" / "Data" / "config.asset.json") << R"({"$type":"X"})";
        Engine::Assets::SetRoot(m_root);
    }
    void TearDown() override {
        Engine::Assets::SetRoot("assets");
        fs::remove_all(m_root);
        TypedStorageTest::TearDown();
    }
    std::string m_root;
};

TEST_F(ResourceBackendTest, ReadsTextAssetsOnly) {
    Game::ResourceTextPersistentStorage backend("Data");
    Engine::LogCapture log;
    EXPECT_EQ(backend.Get("preset", "default"), R"({"wave":4})");
    // A missing resource gives an empty string and not the caller's default, unlike the other two
    // backends, and logs nothing.
    EXPECT_EQ(backend.Get("nothing", "default"), "");
    EXPECT_TRUE(log.Entries().empty());
    // The name is found, but as a non-text asset: the result is empty as well, this time with an
    // error in the log.
    EXPECT_EQ(backend.Get("config", "default"), "");
    EXPECT_EQ(log.Count("Trying to read non-text assets!", LogLevel::Error), 1);

    // Writing and erasing only log an error and return, so callers get no exception; the read
    // below shows that the file is unchanged.
    backend.Set("preset", "x");
    backend.Erase("preset");
    EXPECT_EQ(log.Count("Saving to text assets is not supported!", LogLevel::Error), 1);
    EXPECT_EQ(log.Count("Erasing text assets is not supported!", LogLevel::Error), 1);
    EXPECT_EQ(backend.Get("preset", ""), R"({"wave":4})");

    TypedJsonStorage<SlotData> storage(std::make_shared<Game::ResourceTextPersistentStorage>("Data"));
    EXPECT_EQ(storage.GetRef("preset")->wave, 4);
}

}  // namespace
