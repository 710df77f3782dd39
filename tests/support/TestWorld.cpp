/*
 * Gives a test a world whose data folder and default store sit in a temporary directory. The
 * constructor redirects the process-wide settings before it builds the world, and the destructor
 * goes the other way.
 */
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"

namespace TestSupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bw-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir() {
    // With an error_code, a failed removal is reported there instead of thrown out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

TestWorld::TestWorld(double frameTime) {
    m_previousDataDir = Engine::DataFolder::Path();
    Engine::DataFolder::SetPath(m_dir.Path());
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    ReopenStore();
    m_world = std::make_unique<Engine::World>(std::make_shared<Engine::ManualClock>());
    m_world->SetFixedFrameTime(frameTime);
}

TestWorld::~TestWorld() {
    // The world goes first, while its store and data folder are still in place.
    m_world.reset();
    Engine::KeyValueStore::SetDefault(nullptr);
    Engine::DataFolder::SetPath(m_previousDataDir);
}

void TestWorld::ReopenStore() {
    Engine::KeyValueStore::SetDefault(
        std::make_shared<Engine::KeyValueStore>(Engine::Files::Join(m_dir.Path(), "keyvalue.json")));
}

}  // namespace TestSupport
