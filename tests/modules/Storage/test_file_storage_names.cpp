// File-per-key storage refuses folder prefixes and keys that would leave the data folder or
// make a file name the file system can't hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Engine/Storage/DataFolder.h"
#include "Modules/Storage/FilePersistentStorage.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

class FileStorageNames : public ::testing::Test {
protected:
    // The data folder sits one level below the temporary one, so an escape through "../outside"
    // would land where the test can look for it.
    FileStorageNames() { Engine::DataFolder::SetPath(m_data.Path() + "/data"); }
    ~FileStorageNames() override { Engine::DataFolder::SetPath(""); }

    TestSupport::TempDir m_data;
};

TEST_F(FileStorageNames, PrefixThatWouldLeaveTheDataFolderIsRefused) {
    for (const std::string prefix : {"..", "../outside", "/tmp", "a/../../b", "a\\b", ".", "C:x"}) {
        SCOPED_TRACE(prefix);
        // The variable needs its name: without it, the statement would declare a new variable
        // called prefix instead of passing the string.
        EXPECT_THROW(Game::FilePersistentStorage storage(prefix), std::invalid_argument);
    }
    // The explicit length keeps the null byte and what follows; a plain literal would end at "a".
    EXPECT_THROW(Game::FilePersistentStorage(std::string("a\0b", 3)), std::invalid_argument);
    EXPECT_FALSE(fs::exists(fs::path(m_data.Path()) / "outside"));

    Game::FilePersistentStorage plain("");
    plain.Set("slot", "x");
    EXPECT_TRUE(fs::exists(fs::path(m_data.Path()) / "data" / "slot.json"));
}

TEST_F(FileStorageNames, KeyTooLongForAFileNameIsRefusedClearly) {
    Game::FilePersistentStorage storage("Saves");
    // "<key>.json.tmp" must fit the 255 bytes of a file name.
    const std::string longest(255 - 9, 'k');
    storage.Set(longest, "kept");
    EXPECT_EQ(storage.Get(longest, ""), "kept");

    // The suffix ".json.tmp" takes 9 bytes, so 246 is the longest key; this one has 247 and would
    // need 256.
    const std::string tooLong = longest + "k";
    try {
        storage.Set(tooLong, "lost");
        ADD_FAILURE() << "a key too long for a file name was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
    }
    // Reading and erasing refuse the key as well, rather than treating it as merely absent.
    EXPECT_THROW(storage.Get(tooLong, ""), std::invalid_argument);
    EXPECT_THROW(storage.Erase(tooLong), std::invalid_argument);
}

}  // namespace
