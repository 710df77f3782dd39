/*
 * Tests file access, key checks, the choice of the data folder, and the SHA-1 and Base64 helpers.
 * The file tests work in a directory made for each test and removed afterwards, and expect
 * failures as exceptions whose message holds the path. The data folder depends on environment
 * variables and on an override shared by the whole process, so its fixture puts the variables back
 * and clears the override. The remaining tests compare tables of inputs with fixed answers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "Engine/Crypto.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;
namespace Files = Engine::Files;
namespace Crypto = Engine::Crypto;
using Engine::DataFolder;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bw-files-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own buffer, and
        // pattern holds the real name afterwards. If it fails, the assertion leaves SetUp before
        // m_dir is set.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string In(const std::string& name) const { return Files::Join(m_dir, name); }

    std::string m_dir;
};

TEST_F(FilesTest, WriteReadExistsDelete) {
    std::string path = In("a.json");
    EXPECT_FALSE(Files::Exists(path));
    // Deleting a file that isn't there answers false and does not throw.
    EXPECT_FALSE(Files::Delete(path));

    // The length of 14 keeps the zero byte and the "end" after it. Built from the bare literal,
    // the string would stop after 10 bytes.
    std::string text("{\"k\":1}\n\xc3\xa9\0end", 14);
    Files::WriteAllText(path, text);
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path), text);
    EXPECT_FALSE(Files::Exists(path + ".tmp"));

    // The new text is shorter than the old, so leftover bytes at the end would show.
    Files::WriteAllText(path, "shorter");
    EXPECT_EQ(Files::ReadAllText(path), "shorter");

    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
}

TEST_F(FilesTest, CreateDirectoriesMakesParentsAndAcceptsExisting) {
    std::string nested = Files::Join(In("x"), "y/z");
    Files::CreateDirectories(nested);
    // The second call finds the folders in place and must accept that.
    Files::CreateDirectories(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    Files::WriteAllText(Files::Join(nested, "f.json"), "1");
    EXPECT_EQ(Files::ReadAllText(Files::Join(nested, "f.json")), "1");
}

TEST_F(FilesTest, FileSystemErrorsThrowNamingThePath) {
    Files::WriteAllText(In("file"), "x");
    // The child matters: an empty folder could be deleted by an ordinary remove, while a filled
    // one can be neither deleted nor replaced by a file.
    fs::create_directories(In("folder/child"));
    struct Case {
        const char* name;
        // The lambdas capture by reference, so they must run inside this test, where the loop
        // below calls them.
        std::function<void()> call;
        std::string path;
    };
    const Case cases[] = {
        {"read missing", [&] { Files::ReadAllText(In("missing")); }, In("missing")},
        {"write into missing folder", [&] { Files::WriteAllText(In("no/such.json"), "x"); }, In("no/such.json")},
        {"write over a folder", [&] { Files::WriteAllText(In("folder"), "x"); }, In("folder")},
        {"folder under a file", [&] { Files::CreateDirectories(In("file/sub")); }, In("file/sub")},
        {"delete a folder", [&] { Files::Delete(In("folder")); }, In("folder")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
        }
    }
    // Writing over the folder fails, and the temporary file beside it must be gone afterwards as
    // well.
    EXPECT_FALSE(Files::Exists(In("folder.tmp")));
}

// Joining with the std::filesystem operator / would let an absolute name replace the folder. Here
// "/etc/passwd" stays under /data, at the cost of a double slash. A separator is added only if the
// folder doesn't end in one, and an empty side yields the other side unchanged.
TEST(Files, JoinNeverLetsTheNameReplaceTheFolder) {
    EXPECT_EQ(Files::Join("/data", "saves"), "/data/saves");
    EXPECT_EQ(Files::Join("/data/", "saves"), "/data/saves");
    EXPECT_EQ(Files::Join("/data", "/etc/passwd"), "/data//etc/passwd");
    EXPECT_EQ(Files::Join("", "saves"), "saves");
    EXPECT_EQ(Files::Join("/data", ""), "/data");
}

// A key must be a single path component. Dots are refused only when they are the whole key, as "."
// or "..", so "..hidden" passes. Backslashes and colons are refused too, although Linux allows
// them in file names.
TEST(Files, IsSafeRelativeKey) {
    struct Case {
        // A std::string and not a char pointer, so the keys with a zero byte keep their full
        // length.
        std::string key;
        bool safe;
    };
    const Case cases[] = {
        {"progress", true},
        {"slot_1.backup", true},
        {"..hidden", true},
        {".config", true},
        {"caf\xc3\xa9", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"../up", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"..\\up", false},
        {"C:", false},
        {"c:file", false},
        {std::string("a\0b", 3), false},
        {std::string(1, '\0'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::IsSafeRelativeKey(c.key), c.safe) << "key '" << c.key << "'";
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Save("XDG_DATA_HOME", m_xdg);
        Save("HOME", m_home);
    }
    // Runs after a failed assertion too, so changed variables and the override don't reach later
    // tests.
    void TearDown() override {
        Restore("XDG_DATA_HOME", m_xdg);
        Restore("HOME", m_home);
        DataFolder::SetPath("");
    }

private:
    static void Save(const char* name, std::optional<std::string>& slot) {
        // Copies the value, because the pointer from getenv may not survive a later setenv. An
        // unset variable leaves the slot empty, which tells Restore to unset it again and not to
        // set an empty string.
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) setenv(name, slot->c_str(), 1);
        else unsetenv(name);
    }
    std::optional<std::string> m_xdg, m_home;
};

TEST_F(DataFolderTest, DefaultsToTheXdgDataFolder) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::Path(), "/xdg/data/bridgewarden");
    // An empty variable counts as unset, so the path falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DataFolder::Path(), "/home/ann/.local/share/bridgewarden");
    setenv("XDG_DATA_HOME", "relative/data", 1);  // a relative XDG path is ignored
    EXPECT_EQ(DataFolder::Path(), "/home/ann/.local/share/bridgewarden");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Path(), "/home/ann/.local/share/bridgewarden");
}

TEST_F(DataFolderTest, SetPathOverridesAndEmptyRestoresTheDefault) {
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    DataFolder::SetPath("/tmp/custom");
    EXPECT_EQ(DataFolder::Path(), "/tmp/custom");
    // DefaultPath looks past the override that Path obeys.
    EXPECT_EQ(DataFolder::DefaultPath(), "/xdg/data/bridgewarden");
    DataFolder::SetPath("relative/dir");
    // A relative override is made absolute against the current directory.
    EXPECT_EQ(DataFolder::Path(), (fs::current_path() / "relative/dir").string());
    DataFolder::SetPath("");
    EXPECT_EQ(DataFolder::Path(), "/xdg/data/bridgewarden");
}

TEST(Crypto, Sha1KnownVectors) {
    struct Case {
        std::string input;
        std::string base64;
    };
    const Case cases[] = {
        {"abc", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0="},
        {"", "2jmj7l5rSw0yVb/vlWAYkK/YBwk="},
        {"The quick brown fox jumps over the lazy dog", "L9ThxnotKPzthJ7hu3bnORuT6xI="},
    };
    for (const auto& c : cases) {
        auto digest = Crypto::Sha1(c.input);
        EXPECT_EQ(Crypto::Base64Encode(digest), c.base64) << c.input;
    }
    auto abc = Crypto::Sha1("abc");
    // Looks at the first and last of the 20 digest bytes directly, so the byte order is checked
    // without going through Base64Encode.
    EXPECT_EQ(abc[0], 0xa9);
    EXPECT_EQ(abc[19], 0x9d);
}

// Input lengths 1, 2 and 3 give two, one and no padding characters, and the pattern repeats from 4
// on.
TEST(Crypto, Base64KnownVectorsBothWays) {
    // RFC 4648 test vectors, plus bytes that need '+' and '/'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
        {std::string("\0\0", 2), "AAA="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(bytes), text);
        EXPECT_EQ(Crypto::Base64Decode(text), bytes) << text;
    }
}

// Decoding is strict and answers an empty optional. The texts have too little or too much padding,
// padding in the middle, white space at either end, the URL alphabet's '-' and '_', and a zero
// byte in the middle.
TEST(Crypto, Base64DecodeRefusesMalformedText) {
    const std::string cases[] = {"Zg", "Zg=", "Z===", "====", "Zm9v\n", " Zm9v", "Zm=v", "Zm9v====", "Zm-_",
                                 std::string("Zm\0v", 4)};
    for (const auto& text : cases) EXPECT_EQ(Crypto::Base64Decode(text), std::nullopt) << "'" << text << "'";
}

TEST(Crypto, Base64RoundTripsEveryByte) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // 37 leaves a remainder of 1 when divided by 3, so the lengths 0, 37, 74 and so on go through
    // all three padding forms in turn.
    for (size_t n = 0; n <= bytes.size(); n += 37) {
        std::string slice = bytes.substr(0, n);
        EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(slice)), slice);
    }
}

}  // namespace
