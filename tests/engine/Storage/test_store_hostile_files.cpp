// The key-value store against store files that are unreadable, half bad or not files at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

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

class StoreHostileFiles : public TestSupport::StoreFolderTest {};

// Tests run as root, where permissions don't stop a read. Reading /proc/self/mem at offset 0 fails
// with EIO for anyone, so a store path linked to it is a file that exists and can't be read.
TEST_F(StoreHostileFiles, UnreadableFileIsNeverOverwrittenAndSavingStaysOff) {
    fs::create_symlink("/proc/self/mem", m_path);
    LogCapture log;
    {
        KeyValueStore store(m_path);
        store.SetInt("k", 1);
        EXPECT_FALSE(store.Flush());
        store.SetInt("k", 2);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.GetInt("k"), 2);  // the values in memory still work
    }
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(fs::read_symlink(m_path), "/proc/self/mem");
    EXPECT_FALSE(fs::exists(m_path + ".tmp"));
    ASSERT_EQ(log.Count(m_path, LogLevel::Error), 1);
    EXPECT_EQ(log.Count("saving is off", LogLevel::Error), 1);
}

TEST_F(StoreHostileFiles, FileWithoutReadPermissionIsNeverOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
    WriteFile(m_path, "{\"version\":1,\"values\":{\"k\":{\"t\":\"i\",\"v\":5}}}");
    fs::permissions(m_path, fs::perms::none);
    {
        KeyValueStore store(m_path);
        store.SetInt("k", 1);
        EXPECT_FALSE(store.Flush());
    }
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(KeyValueStore(m_path).GetInt("k"), 5);
}

TEST_F(StoreHostileFiles, FolderOrFifoInPlaceOfTheFileIsReportedOnce) {
    fs::create_directories(m_dir / "folder" / "child");
    const std::string fifo = (m_dir / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {(m_dir / "folder").string(), fifo}) {
        SCOPED_TRACE(path);
        LogCapture log;
        KeyValueStore store(path);  // a FIFO must not block the start
        for (int i = 0; i < 3; ++i) {
            store.SetInt("k", i);
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_EQ(log.Count(path, LogLevel::Error), 1);
        EXPECT_EQ(log.Count("not a file", LogLevel::Error), 1);
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
    EXPECT_TRUE(fs::is_directory(m_dir / "folder" / "child"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(StoreHostileFiles, BadEntriesAreDroppedAndTheGoodOnesKept) {
    const std::string text =
        "{\"version\":1,\"values\":{"
        "\"good\":{\"t\":\"i\",\"v\":3},"
        "\"wrongKind\":{\"t\":\"i\",\"v\":\"3\"},"
        "\"tooBig\":{\"t\":\"i\",\"v\":4294967296},"
        "\"name\":{\"t\":\"s\",\"v\":\"Ada\"},"
        "\"noValue\":{\"t\":\"i\"}}}";
    WriteFile(m_path, text);
    LogCapture log;
    {
        KeyValueStore store(m_path);
        EXPECT_EQ(store.GetInt("good"), 3);
        EXPECT_EQ(store.GetString("name"), "Ada");
        EXPECT_FALSE(store.HasKey("wrongKind"));
        EXPECT_FALSE(store.HasKey("tooBig"));
        EXPECT_FALSE(store.HasKey("noValue"));
        EXPECT_EQ(log.Count("is corrupt", LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("wrongKind"));
        EXPECT_TRUE(log.Contains("tooBig"));
        EXPECT_TRUE(log.Contains("noValue"));
        EXPECT_EQ(ReadFile(m_path + ".corrupt"), text);  // the whole file, copied aside
        EXPECT_EQ(ReadFile(m_path), text);               // until the next save
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore reloaded(m_path);
    EXPECT_EQ(reloaded.GetInt("good"), 3);
    EXPECT_EQ(reloaded.GetInt("fresh"), 1);
    EXPECT_EQ(ReadFile(m_path + ".corrupt"), text);
}

}  // namespace
