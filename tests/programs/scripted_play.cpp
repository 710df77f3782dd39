// Plays Level1 in a window through taps at screen pixels and writes three screenshots:
// the open shop, a tower firing at robots, and the win screen.
//   scripted_play ASSETS_DIR DATA_DIR SHOP.png FIRING.png WON.png
#include <cstdio>
#include <memory>
#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GlRenderer.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/TemplateSpawner.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/ConsentTaps.h"

using namespace Engine;

namespace {

SceneObject* FindChild(SceneObject* root, const std::string& name) {
    Transform& t = root->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject* child = t.Child(i)->Owner();
        if (child->Name() == name) return child;
        if (SceneObject* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

SceneObject* Find(const std::string& name) {
    Scene* scene = SceneManager::ActiveScene();
    if (!scene) return nullptr;
    for (SceneObject* root : scene->Roots())
        if (root->Name() == name) return root;
    for (SceneObject* root : scene->Roots())
        if (SceneObject* found = FindChild(root, name)) return found;
    return nullptr;
}

Game::TowerSlotButton* Site(int index) {
    SceneObject* spawner = Find("BuildSite" + std::to_string(index));
    auto* s = spawner ? spawner->GetComponent<Game::TemplateSpawner>() : nullptr;
    return s && s->Instance() ? s->Instance()->GetComponent<Game::TowerSlotButton>() : nullptr;
}

void TapWorld(const Vector3& world) {
    const Vector3 p = Camera::Main()->WorldToScreenPoint(world);
    TouchInput::InjectTap(p.x, p.y);
}

void TapUi(SceneObject* target) {
    UI::Canvas::RootCanvasOf(target)->UpdateCanvas();
    const auto c = target->GetComponent<UI::RectTransform>()->WorldCorners();
    const Vector3 m = (c[0] + c[2]) * 0.5f;
    TouchInput::InjectTap(m.x, m.y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: scripted_play ASSETS_DIR DATA_DIR SHOP.png FIRING.png WON.png\n");
        return 2;
    }
    Assets::SetRoot(argv[1]);
    DataFolder::SetPath(argv[2]);
    auto store = std::make_shared<KeyValueStore>(Files::Join(DataFolder::Path(), "keyvalue.json"));
    KeyValueStore::SetDefault(store);

    World world;
    world.SetFixedFrameTime(1.0 / 60.0);
    auto window = std::make_unique<Window>();
    GlRenderer renderer;
    bool draw = true;
    world.SetFrameBeginHook([&] { window->PumpEvents(world); });
    world.SetRenderHook([&] {
        if (!draw) return;
        renderer.RenderFrame();
        window->SwapBuffers();
    });
    AudioOutput::Open(true);

    Game::RegisterGameTypes();
    Game::Preloading::BeforeSceneLoad();
    SceneManager::LoadAsync(0, LoadSceneMode::Single);

    int status = 0;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.RunFrame();
    };
    auto shot = [&](const char* path) {
        draw = true;
        renderer.CaptureNextFrame();
        world.RunFrame();
        Image image;
        if (!renderer.CaptureFrame(image) || !image.WritePng(path)) {
            Log::Error(std::string("No screenshot written to ") + path);
            status = 1;
        }
    };

    // Level1 open and uncovered.
    for (int i = 0; i < 600 && !Game::ObjectTracker::GetAny<Game::GameplaySceneController>(); ++i) world.RunFrame();
    frames(180);
    // A fresh data folder asks for the legal terms first.
    if (TestSupport::TapConsentButton("AcceptButton")) frames(60);

    // The shop over the plate beside the column.
    TapWorld(Site(1)->GetTransform().Position());
    frames(40);
    shot(argv[3]);

    auto* shop = Game::ObjectTracker::GetAny<Game::TowersScreen>();
    auto* currency = Game::ObjectTracker::GetAny<Game::Currency>();
    auto buy = [&](Game::TowerSlotButton* site) {
        TapWorld(site->GetTransform().Position());
        frames(40);
        TapUi(FindChild(FindChild(shop->Owner(), "PlateBasic"), "BuyButton"));
        frames(40);
    };
    TapUi(FindChild(FindChild(shop->Owner(), "PlateBasic"), "BuyButton"));
    frames(40);

    // A frame with bullets in flight while robots are in reach.
    draw = false;
    for (int i = 0; i < 3000; ++i) {
        world.RunFrame();
        Transform* bullets = Game::BulletContainer::Parent();
        if (bullets && bullets->ChildCount() >= 2) break;
    }
    shot(argv[4]);

    // Turn the bridge, build as the money comes, clear the waves.
    draw = false;
    TapWorld(Find("RotatingBridge")->GetTransform().Position());
    frames(60);
    auto* won = Game::ObjectTracker::GetAny<Game::GameWonScreen>();
    const int sites[] = {2, 4, 0, 3, 5};
    size_t next = 0;
    for (int i = 0; i < 60 * 240 && !won->IsShown(); ++i) {
        world.RunFrame();
        if (next < std::size(sites) && !shop->IsOpen() &&
            currency->CurrentMoney() >= FindChild(shop->Owner(), "PlateBasic")->GetComponent<Game::TowerPlate>()->TowerPrice())
            buy(Site(sites[next++]));
    }
    if (!won->IsShown()) {
        Log::Error("The waves were not cleared");
        status = 1;
    }
    draw = true;
    frames(90);
    shot(argv[5]);

    world.Quit();
    world.SetRenderHook(nullptr);
    world.SetFrameBeginHook(nullptr);
    AudioOutput::Close();
    return status;
}
