// Kills a writer of the key-value store at random moments and checks that the store
// always reads back whole: one generation throughout, never corrupt, never going back.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "programs/KvWriterBatch.h"

extern char** environ;

namespace fs = std::filesystem;
using Engine::KeyValueStore;

namespace {

// tests/programs executables are built beside the test executables (the build's tests/ folder).
std::string FindWriter() {
    std::vector<fs::path> candidates;
    if (const char* binary = std::getenv("BW_BINARY_DIR")) {
        candidates.push_back(fs::path(binary) / "tests" / "kv_writer");
        candidates.push_back(fs::path(binary) / "kv_writer");
    }
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) candidates.push_back(self.parent_path() / "kv_writer");
    for (const auto& path : candidates)
        if (::access(path.c_str(), X_OK) == 0) return path.string();
    return {};
}

// One run of kv_writer; killed at the latest when it goes out of scope.
class WriterProcess {
public:
    WriterProcess(const std::string& writer, const std::string& store) {
        std::vector<char*> argv{const_cast<char*>(writer.c_str()), const_cast<char*>(store.c_str()), nullptr};
        if (posix_spawn(&m_pid, writer.c_str(), nullptr, nullptr, argv.data(), environ) != 0) m_pid = -1;
    }
    ~WriterProcess() { Kill(); }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    bool Started() const { return m_pid > 0; }

    // True when it was still running when killed (it never stops by itself).
    bool Kill() {
        if (m_pid <= 0) return false;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid = -1;
};

// The generation the store holds (0 before the first flush); fails the test when the batch is mixed.
int CheckWhole(const std::string& path) {
    Engine::LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(log.Entries().size(), 0u) << "the store did not load cleanly: " << log.Entries().front().message;
    if (!store.HasKey(KvWriterBatch::kGenerationKey)) {
        EXPECT_FALSE(store.HasKey("text"));
        return 0;
    }
    int generation = store.GetInt(KvWriterBatch::kGenerationKey, -1);
    for (int i = 0; i < KvWriterBatch::kIntKeys; ++i)
        EXPECT_EQ(store.GetInt(KvWriterBatch::IntKey(i), -1), generation) << KvWriterBatch::IntKey(i);
    EXPECT_EQ(store.GetFloat("float", -1.0f), KvWriterBatch::Float(generation));
    EXPECT_TRUE(store.GetString("text") == KvWriterBatch::Text(generation)) << "text of another generation";
    return generation;
}

// The stored generation, read without a KeyValueStore: loading one would remove the
// running writer's temp file.
int PeekGeneration(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::stringstream text;
    text << in.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) return -1;
    return document.value(nlohmann::json::json_pointer("/values/generation/v"), -1);
}

class KeyValueStoreKill : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bw-kv-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_store = (m_dir / "data" / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
    std::string m_store;
};

TEST_F(KeyValueStoreKill, StoreReadsBackWholeAfterEveryKill) {
    const std::string writer = FindWriter();
    ASSERT_FALSE(writer.empty()) << "kv_writer not found (BW_BINARY_DIR/tests, beside the test)";

    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(5, 60);

    int last = 0;
    for (int kill = 0; kill < 40 && !HasFailure(); ++kill) {
        WriterProcess process(writer, m_store);
        ASSERT_TRUE(process.Started()) << "could not start " << writer;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_TRUE(process.Kill()) << "the writer stopped by itself";

        int generation = CheckWhole(m_store);
        EXPECT_GE(generation, last) << "after kill " << kill;
        last = generation;
    }

    // One last run, killed only once it has written more: a restart carries on.
    WriterProcess process(writer, m_store);
    ASSERT_TRUE(process.Started());
    int seen = last;
    for (int poll = 0; poll < 500 && seen >= 0 && seen < last + 3; ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = PeekGeneration(m_store);
    }
    ASSERT_TRUE(process.Kill()) << "the writer stopped by itself";
    EXPECT_GE(CheckWhole(m_store), last + 3) << "the writer made no progress";
    EXPECT_FALSE(fs::exists(m_store + ".corrupt"));
}

}  // namespace
