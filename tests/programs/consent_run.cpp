// Boots the game headless on a data folder and acts on the legal-terms popup as a player would.
//   consent_run ASSETS_DIR DATA_DIR accept-then-kill   taps the level behind the popup (which must
//       not react), taps Accept, and SIGKILLs itself in the next frame.
//   consent_run ASSETS_DIR DATA_DIR check              exits 0 when the terms read as accepted and
//       no legal popup is shown once the first level is open.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/TemplateSpawner.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/ConsentTaps.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"
#include "user-consent/Samples/Scripts/ConsentPopups.h"

using namespace Engine;

namespace {

int Fail(const char* message) {
    std::fprintf(stderr, "consent_run: %s\n", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: consent_run ASSETS_DIR DATA_DIR accept-then-kill|check\n");
        return 2;
    }
    const std::string mode = argv[3];
    Assets::SetRoot(argv[1]);
    DataFolder::SetPath(argv[2]);
    auto store = std::make_shared<KeyValueStore>(Files::Join(DataFolder::Path(), "keyvalue.json"));
    KeyValueStore::SetDefault(store);

    World world;
    world.SetFixedFrameTime(1.0 / 60.0);
    NullRenderer renderer;
    world.SetRenderHook([&] { renderer.RenderFrame(); });
    AudioOutput::Open(true);

    Game::RegisterGameTypes();
    Game::Preloading::BeforeSceneLoad();
    SceneManager::LoadAsync(0, LoadSceneMode::Single);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.RunFrame();
    };

    // The first level open and uncovered.
    for (int i = 0; i < 600 && !Game::ObjectTracker::GetAny<Game::GameplaySceneController>(); ++i) world.RunFrame();
    if (!Game::ObjectTracker::GetAny<Game::GameplaySceneController>()) return Fail("the first level did not open");
    frames(180);

    // Taps a build plate of the level; answers whether the tower shop opened.
    auto tapPlateOpensShop = [&]() {
        SceneObject* site = TestSupport::FindInScene("BuildSite1");
        auto* spawner = site ? site->GetComponent<Game::TemplateSpawner>() : nullptr;
        if (!spawner || !spawner->Instance() || !Camera::Main()) return false;
        const Vector3 plate = Camera::Main()->WorldToScreenPoint(spawner->Instance()->GetTransform().Position());
        TouchInput::InjectTap(plate.x, plate.y);
        frames(40);
        auto* shop = Game::ObjectTracker::GetAny<Game::TowersScreen>();
        return shop && shop->IsOpen();
    };

    if (mode == "check") {
        const bool accepted = Parvenox::UserConsent::UserConsentModule::legalTerms().consent();
        const bool shown = TestSupport::ConsentCanvas() != nullptr;
        std::printf("legal terms accepted: %s; legal popup shown: %s\n", accepted ? "yes" : "no", shown ? "yes" : "no");
        if (!accepted || shown) return 1;
        // Without the popup the same tap reaches the level.
        return tapPlateOpensShop() ? 0 : Fail("a plate tap did not open the shop");
    }
    if (mode != "accept-then-kill") return Fail("unknown mode");

    if (!TestSupport::ConsentCanvas()) return Fail("no legal popup over the first level");
    if (tapPlateOpensShop()) return Fail("a tap went through the legal popup to the level");

    if (!TestSupport::TapConsentButton("AcceptButton")) return Fail("no accept button");
    // The finger goes down in one frame and up (the click) in the next.
    frames(2);
    std::printf("tapped Accept\n");
    std::fflush(stdout);
    // Killed inside the next frame, long before the popup's closing animation ends.
    world.SetFrameBeginHook([] { std::raise(SIGKILL); });
    world.RunFrame();
    return Fail("still alive");
}
