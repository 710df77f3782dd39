#pragma once
#include <memory>
#include <string>

#include "Engine/Clock.h"
#include "Engine/World.h"

namespace TestSupport {

// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A headless world with its own data folder and key-value store, a fixed frame time
// and a manual real-time clock. Restores the process-wide store and folder when it goes.
class TestWorld {
public:
    explicit TestWorld(double frameTime = 1.0 / 60.0);
    ~TestWorld();

    Engine::World& World() { return *m_world; }
    const std::string& DataDir() const { return m_dir.Path(); }
    // Drops the in-memory store and reads it back from disk, as a new run would.
    void ReopenStore();

private:
    TempDir m_dir;
    std::string m_previousDataDir;
    std::unique_ptr<Engine::World> m_world;
};

}  // namespace TestSupport
