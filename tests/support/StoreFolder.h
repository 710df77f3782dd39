/*
 * Every test gets its own folder, made before the body and deleted with its contents afterwards.
 * m_path only names a file there, which doesn't exist until something writes it.
 */
#pragma once
// A fresh temporary folder per test with a store path inside it, and whole-file reads and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>

namespace TestSupport {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // A missing file and an empty one both give an empty string.
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class StoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw-kv-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern names the real folder only after this
        // call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_path = (m_dir / "prefs.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    std::string m_path;
};

}  // namespace TestSupport
