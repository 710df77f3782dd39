/*
 * Runs a helper program as a separate process, because a real SIGKILL would end the test itself.
 * The first run accepts the terms and is killed, and a second run on the same data folder reports
 * through its exit code whether the acceptance was kept.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "support/TestWorld.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Looks below BW_BINARY_DIR first, then beside the running test, and returns the first executable
// match or an empty string.
std::string FindProgram(const std::string& name) {
    std::vector<fs::path> candidates;
    if (const char* binary = std::getenv("BW_BINARY_DIR")) {
        candidates.push_back(fs::path(binary) / "tests" / name);
        candidates.push_back(fs::path(binary) / name);
    }
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) candidates.push_back(self.parent_path() / name);
    for (const auto& path : candidates)
        if (::access(path.c_str(), X_OK) == 0) return path.string();
    return {};
}

// Runs the program to its end; the wait status.
int RunProgram(const std::string& program, const std::vector<std::string>& args) {
    // The array only borrows the strings' memory, so program and args must stay alive until the
    // spawn returns. It starts with the program's path and must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so only EINTR leads to another
    // try.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

TEST(ConsentKill, AnAcceptedLegalPopupSurvivesAKillInTheNextFrame) {
    const std::string program = FindProgram("consent_run");
    ASSERT_FALSE(program.empty()) << "consent_run not found (BW_BINARY_DIR/tests, beside the test)";
    TestSupport::TempDir data;

    const int killed = RunProgram(program, {BW_ASSETS_DIR, data.Path(), "accept-then-kill"});
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL)
        << "the run ended otherwise (exit " << (WIFEXITED(killed) ? WEXITSTATUS(killed) : -1) << ")";
    // Opened after the child is dead, so it sees only what had reached the file before the kill.
    Engine::KeyValueStore store(Engine::Files::Join(data.Path(), "keyvalue.json"));
    EXPECT_EQ(store.GetInt("TOS_AND_PP_1_ACCEPTED", -1), 1);

    const int relaunched = RunProgram(program, {BW_ASSETS_DIR, data.Path(), "check"});
    ASSERT_TRUE(WIFEXITED(relaunched));
    EXPECT_EQ(WEXITSTATUS(relaunched), 0) << "the relaunch showed the legal popup again or read the terms as refused";
}

TEST(ConsentKill, AFreshDataFolderShowsTheLegalPopupAgainWhenNothingWasAccepted) {
    const std::string program = FindProgram("consent_run");
    ASSERT_FALSE(program.empty());
    TestSupport::TempDir data;
    const int status = RunProgram(program, {BW_ASSETS_DIR, data.Path(), "check"});
    ASSERT_TRUE(WIFEXITED(status));
    // Shows that "check" can fail, without which the 0 expected after the relaunch would prove
    // little.
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
