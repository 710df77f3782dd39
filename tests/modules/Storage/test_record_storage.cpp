/*
 * Tests JSON storage that holds one live record per type and writes it to the default key-value
 * store under a key built from the type's name. Getting a record restores it from text or creates
 * a fresh one, and later calls return that same object; nothing reaches the store until a commit
 * or an application pause. Tests imitate a restart by building a second storage over the same
 * store. Optional interfaces on a record add filling of empty references, creation and restore
 * hooks, and a digest that reveals changed text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/World.h"
#include "Modules/Elusive/ElusiveIntJsonConverter.h"
#include "Modules/Storage/DefaultJsonStorage.h"

namespace {

using Engine::KeyValueStore;
using Engine::LogLevel;
using Game::DefaultJsonStorage;

struct SampleData : Game::IStorageData {
    static constexpr std::string_view kTypeName = "Game.Tests.SampleData";
    int level = 0;
    // A default other than zero lets the tests tell a member missing from the text from one
    // restored as zero.
    int lives = 3;
    std::string name;
    Game::ElusiveInt money;
    // The order of the calls sets the order of members in the JSON, which the tests compare as
    // exact text.
    template <class V> void VisitFields(V& v) {
        v.Field("level", level);
        v.Field("lives", lives);
        v.Field("name", name);
        v.Field("money", money);
    }
};

struct Leaf {
    int depth = 0;
    template <class V> void VisitFields(V& v) { v.Field("depth", depth); }
};

struct Branch {
    std::shared_ptr<Leaf> leaf;
    template <class V> void VisitFields(V& v) { v.Field("leaf", leaf); }
};

// The created and restored counters are not visited, so they never reach the text and describe
// only the instance at hand.
struct HookedData : Game::IStorageData,
                    Game::IDataNullInitialized,
                    Game::IDataOnCreated,
                    Game::IDataOnRestored {
    static constexpr std::string_view kTypeName = "Game.Tests.HookedData";
    std::shared_ptr<Branch> branch;
    Branch inlineBranch;
    bool throwOnRestore = false;
    int created = 0;
    int restored = 0;
    template <class V> void VisitFields(V& v) {
        v.Field("branch", branch);
        v.Field("inlineBranch", inlineBranch);
        v.Field("throwOnRestore", throwOnRestore);
    }
    void OnCreatedInStorage() override { ++created; }
    void OnRestoredFromStorage() override {
        // Counts before it may throw. Because throwOnRestore is a visited field, stored text can
        // make the hook fail.
        ++restored;
        if (throwOnRestore) throw std::runtime_error("hook failed");
    }
};

struct SecuredData : Game::IStorageData, Game::IDataSecured {
    static constexpr std::string_view kTypeName = "Game.Tests.SecuredData";
    int score = 0;
    int breaches = 0;
    // Leaves breaches out, so a restored record starts at 0 and shows just the reports made to
    // that instance.
    template <class V> void VisitFields(V& v) { v.Field("score", score); }
    void OnDataBreachDetected() override { ++breaches; }
};

const std::string kSampleKey = "Game.Tests.SampleData_storage_$^";
const std::string kSecuredKey = "Game.Tests.SecuredData_storage_$^";
// Built from kSecuredKey, which must stay defined above it: these strings are initialised in order
// of definition.
const std::string kSecuredDigestKey = kSecuredKey + "_!#$^&*()_hash";

class RecordStorageTest : public ::testing::Test {
protected:
    // The default store is global, so each test gets its own and leaves a new one behind.
    void SetUp() override { KeyValueStore::SetDefault(std::make_shared<KeyValueStore>("")); }
    void TearDown() override { KeyValueStore::SetDefault(std::make_shared<KeyValueStore>("")); }
    static KeyValueStore& Store() { return KeyValueStore::Default(); }
    // Returns a storage with no live records yet. Calling it again within a test forces the next
    // GetRef to go back to the stored text.
    static std::unique_ptr<DefaultJsonStorage> NewStorage() {
        return std::make_unique<DefaultJsonStorage>(
            std::vector<std::shared_ptr<Engine::IJsonConverter>>{std::make_shared<Game::ElusiveIntJsonConverter>()});
    }
};

TEST_F(RecordStorageTest, FirstRunGivesOneFreshRecordAndStoresNothing) {
    auto storage = NewStorage();
    auto record = storage->GetRef<SampleData>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->lives, 3);
    EXPECT_EQ(storage->GetRef<SampleData>(), record);
    EXPECT_FALSE(Store().HasKey(kSampleKey));
}

TEST_F(RecordStorageTest, CommitWritesTheRecordUnderItsTypeKeyAndItRestores) {
    auto storage = NewStorage();
    auto record = storage->GetRef<SampleData>();
    // Zero integers are omitted from the text, so this 0 comes back as the default 3 after the
    // restore below.
    record->lives = 0;
    record->name = "Ann";
    record->money.Set(250);
    storage->Commit(*record);
    EXPECT_EQ(Store().GetString(kSampleKey), R"({"name":"Ann","money":250})")
        << "zero members are left out; the converter writes a plain integer";

    auto next = NewStorage()->GetRef<SampleData>();
    EXPECT_EQ(next->lives, 3) << "a member left out keeps the constructor's value";
    EXPECT_EQ(next->name, "Ann");
    EXPECT_EQ(next->money.Get(), 250);
}

TEST_F(RecordStorageTest, UnreadableTextGivesAFreshRecordAndIsKeptAside) {
    // The text breaks off after "level":, so it can't be parsed even though name is complete;
    // nothing of it may leak into the fresh record.
    Store().SetString(kSampleKey, R"({"name":"Ann","level":)");
    Engine::LogCapture log;
    auto storage = NewStorage();
    auto record = storage->GetRef<SampleData>();
    EXPECT_EQ(record->name, "");
    EXPECT_EQ(log.Count("", LogLevel::Error), 0);
    EXPECT_EQ(log.Count(kSampleKey + ".corrupt", LogLevel::Warning), 1);
    EXPECT_EQ(Store().GetString(kSampleKey + ".corrupt"), R"({"name":"Ann","level":)");

    // This overwrites the main key, while the copy under ".corrupt" has to survive.
    storage->Commit<SampleData>();
    // Only the plain integer level is dropped for being zero. An empty string and a zero that goes
    // through the converter are still written.
    EXPECT_EQ(Store().GetString(kSampleKey), R"({"lives":3,"name":"","money":0})");
    EXPECT_EQ(Store().GetString(kSampleKey + ".corrupt"), R"({"name":"Ann","level":)");
}

TEST_F(RecordStorageTest, CommittingAnotherInstanceIsAnInvalidOperation) {
    auto storage = NewStorage();
    // Same type and same contents as a fresh record: commits compare identity, not values.
    SampleData stranger;
    try {
        storage->Commit(stranger);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "trying to commit a missing data (SampleData)");
    }
    // Creating the live record changes the reason for refusal from missing to mismatching.
    storage->GetRef<SampleData>();
    try {
        storage->Commit(stranger);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "trying to commit mismatching data (SampleData)");
    }
    EXPECT_FALSE(Store().HasKey(kSampleKey));
}

TEST_F(RecordStorageTest, EraseDropsTheRecordAndACommitAfterItLogsTheAbsence) {
    auto storage = NewStorage();
    auto record = storage->GetRef<SampleData>();
    record->level = 4;
    storage->Commit<SampleData>();
    storage->Erase<SampleData>();
    EXPECT_FALSE(Store().HasKey(kSampleKey));

    Engine::LogCapture log;
    // With no instance passed, a missing record is logged as an error and does not throw, unlike
    // Commit with a stranger.
    storage->Commit<SampleData>();
    EXPECT_EQ(log.Count("Can't commit data 'SampleData' because it's absent!", LogLevel::Error), 1);
    EXPECT_FALSE(Store().HasKey(kSampleKey));
    // Erasing also dropped the live object; otherwise this would return the old record with level
    // 4.
    EXPECT_EQ(storage->GetRef<SampleData>()->level, 0);
}

TEST_F(RecordStorageTest, OverrideReplacesTheLiveRecordWithoutWriting) {
    auto storage = NewStorage();
    EXPECT_THROW(storage->Override<SampleData>(nullptr), std::invalid_argument);
    auto replacement = std::make_shared<SampleData>();
    replacement->level = 9;
    storage->Override(replacement);
    EXPECT_FALSE(Store().HasKey(kSampleKey));
    EXPECT_EQ(storage->GetRef<SampleData>(), replacement);
    // Accepted because Override made this very object the live record.
    storage->Commit(*replacement);
    EXPECT_NE(Store().GetString(kSampleKey).find(R"("level":9)"), std::string::npos);
}

TEST_F(RecordStorageTest, HooksAndFillingOfEmptyReferences) {
    auto storage = NewStorage();
    auto fresh = storage->GetRef<HookedData>();
    EXPECT_EQ(fresh->created, 1);
    EXPECT_EQ(fresh->restored, 0);
    ASSERT_TRUE(fresh->branch);
    EXPECT_TRUE(fresh->branch->leaf) << "new instances are filled in turn";
    EXPECT_TRUE(fresh->inlineBranch.leaf) << "held objects are filled too";

    // Here branch exists but lacks its leaf, while inlineBranch already has one. Filling must add
    // the first and leave the second's depth of 2 alone.
    Store().SetString("Game.Tests.HookedData_storage_$^", R"({"branch":{},"inlineBranch":{"leaf":{"depth":2}}})");
    auto restored = NewStorage()->GetRef<HookedData>();
    EXPECT_EQ(restored->created, 0);
    EXPECT_EQ(restored->restored, 1);
    ASSERT_TRUE(restored->branch);
    EXPECT_TRUE(restored->branch->leaf);
    EXPECT_EQ(restored->inlineBranch.leaf->depth, 2);
}

TEST_F(RecordStorageTest, AFailingRestoreHookGivesAFreshRecord) {
    Store().SetString("Game.Tests.HookedData_storage_$^", R"({"throwOnRestore":true})");
    auto record = NewStorage()->GetRef<HookedData>();
    // The text had set this to true, so false shows that the partly restored object was discarded
    // and not handed out.
    EXPECT_FALSE(record->throwOnRestore);
    EXPECT_EQ(record->created, 1);
}

TEST_F(RecordStorageTest, SecuredRecordsCarryADigestAndReportTampering) {
    {
        auto storage = NewStorage();
        storage->GetRef<SecuredData>()->score = 10;
        storage->Commit<SecuredData>();
    }
    const std::string text = Store().GetString(kSecuredKey);
    EXPECT_EQ(text, R"({"score":10})");
    EXPECT_EQ(Store().GetString(kSecuredDigestKey), DefaultJsonStorage::Digest(text));
    // A SHA-1 hash has 20 bytes; base64 turns each started group of 3 into 4 characters, giving 7
    // groups or 28 characters.
    EXPECT_EQ(Store().GetString(kSecuredDigestKey).size(), 28u);
    EXPECT_EQ(NewStorage()->GetRef<SecuredData>()->breaches, 0);

    // Changes the text behind the storage's back and leaves the old digest in place, so the two no
    // longer match.
    Store().SetString(kSecuredKey, R"({"score":99})");
    auto tampered = NewStorage()->GetRef<SecuredData>();
    EXPECT_EQ(tampered->breaches, 1);
    EXPECT_EQ(tampered->score, 99) << "the record is still used";

    Store().SetString(kSecuredKey, text);
    Store().DeleteKey(kSecuredDigestKey);
    EXPECT_EQ(NewStorage()->GetRef<SecuredData>()->breaches, 1) << "a missing digest never matches";

    // The digest is still missing at this point, yet unreadable text gives a fresh record, and
    // that reports no breach.
    Store().SetString(kSecuredKey, "not json");
    EXPECT_EQ(NewStorage()->GetRef<SecuredData>()->breaches, 0);
}

TEST_F(RecordStorageTest, EraseKeepsTheDigest) {
    auto storage = NewStorage();
    storage->GetRef<SecuredData>();
    storage->Commit<SecuredData>();
    storage->Erase<SecuredData>();
    EXPECT_FALSE(Store().HasKey(kSecuredKey));
    // Erase removes the record's text only; the digest stays behind under its own key.
    EXPECT_TRUE(Store().HasKey(kSecuredDigestKey));
}

TEST(DigestTest, IsBase64OfSha1) {
    // The expected text encodes the raw hash bytes, not their hexadecimal digits.
    EXPECT_EQ(DefaultJsonStorage::Digest("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

class RecordStoragePauseTest : public RecordStorageTest {
protected:
    // As a fixture member, the world exists before a test builds its storage, which places its
    // PauseListener object in the persistent scene.
    Engine::World m_world;
};

// Returns the first root with that name, or null if there is none.
Engine::SceneObject* FindPersistent(Engine::World& world, const std::string& name) {
    for (Engine::SceneObject* object : world.PersistentScene()->Roots())
        if (object->Name() == name) return object;
    return nullptr;
}

TEST_F(RecordStoragePauseTest, PausingWritesEveryLiveRecordOnce) {
    auto storage = NewStorage();
    Engine::SceneObject* listenerObject = FindPersistent(m_world, "PauseListener");
    ASSERT_NE(listenerObject, nullptr);
    EXPECT_NE(listenerObject->GetComponent<DefaultJsonStorage::PauseListener>(), nullptr);

    storage->GetRef<SampleData>()->level = 2;
    storage->GetRef<SecuredData>()->score = 5;
    m_world.RunFrame();

    Engine::LogCapture log;
    m_world.SetApplicationPaused(true);
    m_world.SetApplicationPaused(false);
    // One line for the pause and resume together: only going into the pause saves, and a single
    // pass covers both records.
    EXPECT_EQ(log.Count("Saving all storage data on disk...", LogLevel::Log), 1);
    EXPECT_NE(Store().GetString(kSampleKey).find(R"("level":2)"), std::string::npos);
    EXPECT_EQ(Store().GetString(kSecuredKey), R"({"score":5})");
}

TEST_F(RecordStoragePauseTest, APauseAfterTheStorageIsGoneDoesNothing) {
    // The temporary storage is destroyed at the end of this statement, so the pause below finds no
    // storage to save.
    NewStorage()->GetRef<SampleData>();
    Engine::LogCapture log;
    m_world.SetApplicationPaused(true);
    EXPECT_EQ(log.Count("Saving all storage data on disk..."), 0);
}

}  // namespace
