#pragma once
// Points the asset loader at a fresh temporary folder for one test, with a helper to write resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "Engine/Serialization/Assets.h"

namespace TestSupport {

class TempAssetsRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Engine::Assets::SetRoot(m_root);
    }
    void TearDown() override {
        Engine::Assets::SetRoot("assets");
        std::filesystem::remove_all(m_root);
    }
    void Put(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(m_root) / "resources" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string m_root;
};

}  // namespace TestSupport
