// bridgewarden: boots the engine, runs the start-up sequence and the frame loop.
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Log.h"
#include "Engine/Render/GlRenderer.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/RegisterGameTypes.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "AssetsFolder.h"
#include "FrameLimiter.h"
#include "Game/Startup/Preloading.h"
#include "Options.h"

namespace {

// volatile sig_atomic_t is a type that a signal handler may write. The frame loop polls it between
// frames, so a frame in progress runs to its end.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Run(const App::Options& options) {
    const std::string assetsDir = options.assetsDir.empty() ? std::string(BW_ASSETS_DIR) : options.assetsDir;
    // Comes before the world, window or store exist, so a refusal leaves nothing to undo.
    if (std::string missing = App::FindMissingAssets(assetsDir); !missing.empty()) {
        std::fprintf(stderr, "bridgewarden: can't start: %s\n", missing.c_str());
        return 1;
    }
    // Has to precede the store, whose file name is built from DataFolder::Path() just below.
    if (!options.dataDir.empty()) Engine::DataFolder::SetPath(options.dataDir);
    Engine::Assets::SetRoot(assetsDir);
    auto store = std::make_shared<Engine::KeyValueStore>(
        Engine::Files::Join(Engine::DataFolder::Path(), "keyvalue.json"));
    Engine::KeyValueStore::SetDefault(store);

    if (options.safeArea) {
        const auto& a = *options.safeArea;
        Engine::Screen::SetSimulatedSafeArea(Engine::Rect(a[0], a[1], a[2], a[3]));
    }
    Engine::World world;
    // An explicit --fixed-dt wins, headless runs fall back to 1/60, and a windowed run gets 0,
    // which leaves the world's frame time unset here.
    double fixedDt = options.fixedDt.value_or(options.headless ? 1.0 / 60.0 : 0.0);
    if (fixedDt > 0) world.SetFixedFrameTime(fixedDt);

    // Headless runs draw into the null renderer; otherwise a window with the GL renderer.
    std::unique_ptr<Engine::Window> window;
    // Locals die in reverse order: the renderer goes before the window it draws to, and both go
    // before the world.
    std::unique_ptr<Engine::Renderer> renderer;
    Engine::GlRenderer* gl = nullptr;
    if (options.headless) {
        renderer = std::make_unique<Engine::NullRenderer>();
    } else {
        window = std::make_unique<Engine::Window>();
        auto glRenderer = std::make_unique<Engine::GlRenderer>();
        // Second, non-owning view of the renderer, for CaptureNextFrame. It stays null in headless
        // runs.
        gl = glRenderer.get();
        renderer = std::move(glRenderer);
        world.SetFrameBeginHook([&window, &world] { window->PumpEvents(world); });
    }
    world.SetRenderHook([&renderer, &window] {
        renderer->RenderFrame();
        if (window) window->SwapBuffers();
    });

    // Headless runs stay silent; without a device the output advances silently too.
    Engine::AudioOutput::Open(options.headless);
    // Closes the output on a normal return and on an exception alike, and before the world is
    // destroyed, since it is declared later.
    struct AudioCloser {
        ~AudioCloser() { Engine::AudioOutput::Close(); }
    } audioCloser;

    Game::RegisterGameTypes();
    Game::Preloading::BeforeSceneLoad();
    // The first scene of the build.
    Engine::SceneManager::LoadAsync(0, Engine::LoadSceneMode::Single);

    App::FrameLimiter limiter;
    long frame = 0;
    const bool screenshot = gl && !options.screenshot.empty();
    while (!g_stop && !world.QuitRequested()) {
        // Tested before the frame runs, so --frames 0 runs none.
        if (options.frames && frame >= *options.frames) break;
        // Only the frame the screenshot keeps is read back.
        if (screenshot && options.frames && frame + 1 == *options.frames) gl->CaptureNextFrame();
        world.RunFrame();
        ++frame;
        // Headless runs skip the wait and go as fast as the machine allows.
        if (!options.headless) limiter.Wait(world.TargetFrameRate());
    }
    int status = 0;
    if (screenshot) {
        Engine::Image image;
        // Ended before the last counted frame (closed or quit): draw the final state once more.
        if (!renderer->CaptureFrame(image) && frame > 0) {
            // Runs without --frames never arm a capture in the loop, so their picture comes from
            // this extra draw. After zero frames it is skipped.
            gl->CaptureNextFrame();
            renderer->RenderFrame();
        }
        if (!renderer->CaptureFrame(image) || !image.WritePng(options.screenshot)) {
            Engine::Log::Error("No screenshot written to " + options.screenshot);
            status = 1;
        }
    }
    world.Quit();
    // Both hooks hold references to locals that die before the world does, so they are taken out
    // first.
    world.SetRenderHook(nullptr);
    world.SetFrameBeginHook(nullptr);
    // Follows Quit, so values stored while quitting would still reach the file.
    store->Flush();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    App::Options options;
    try {
        options = App::ParseOptions(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bridgewarden: %s\n", e.what());
        // Bad flags exit with 2, failures to start or run with 1, so a script can tell them apart.
        return 2;
    }
    if (options.help) {
        std::fputs(App::UsageText(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        std::fprintf(stderr, "bridgewarden: %s\n", e.what());
        return 1;
    }
}
