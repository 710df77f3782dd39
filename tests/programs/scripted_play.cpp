// Plays Level1 in a window through taps at screen pixels and writes three screenshots:
// the open shop, a tower firing at robots, and the win screen.
//   scripted_play ASSETS_DIR DATA_DIR SHOP.png FIRING.png WON.png
#include <cstdio>
#include <string>

#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/TemplateSpawner.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "WindowedPlay.h"
#include "support/ConsentTaps.h"

using namespace Engine;
using PlayPrograms::WindowedPlay;

namespace {

Game::TowerSlotButton* Site(int index) {
    SceneObject* spawner = WindowedPlay::Find("BuildSite" + std::to_string(index));
    auto* s = spawner ? spawner->GetComponent<Game::TemplateSpawner>() : nullptr;
    return s && s->Instance() ? s->Instance()->GetComponent<Game::TowerSlotButton>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: scripted_play ASSETS_DIR DATA_DIR SHOP.png FIRING.png WON.png\n");
        return 2;
    }
    WindowedPlay play(argv[1], argv[2]);
    World& world = play.world;
    int status = 0;
    auto frames = [&](int n) { play.Frames(n); };
    auto shot = [&](const char* path) {
        if (!play.Shot(path)) status = 1;
    };
    bool& draw = play.draw;

    // Level1 (the first general level, after the tutorial) open and uncovered.
    play.OpenLevel("Level1", 2);
    // A fresh data folder asks for the legal terms first.
    if (TestSupport::TapConsentButton("AcceptButton")) frames(60);

    // The shop over the plate beside the column.
    WindowedPlay::TapWorld(Site(1)->GetTransform().Position());
    frames(40);
    shot(argv[3]);

    auto* shop = Game::ObjectTracker::GetAny<Game::TowersScreen>();
    auto* currency = Game::ObjectTracker::GetAny<Game::Currency>();
    auto buy = [&](Game::TowerSlotButton* site) {
        WindowedPlay::TapWorld(site->GetTransform().Position());
        frames(40);
        WindowedPlay::TapUi(WindowedPlay::FindChild(WindowedPlay::FindChild(shop->Owner(), "PlateBasic"), "BuyButton"));
        frames(40);
    };
    WindowedPlay::TapUi(WindowedPlay::FindChild(WindowedPlay::FindChild(shop->Owner(), "PlateBasic"), "BuyButton"));
    frames(40);

    // Turn the bridge, which puts the tower on the robots' route.
    WindowedPlay::TapWorld(WindowedPlay::Find("RotatingBridge")->GetTransform().Position());
    frames(60);

    // A frame with bullets in flight while robots are in reach.
    draw = false;
    for (int i = 0; i < 3000; ++i) {
        world.RunFrame();
        Transform* bullets = Game::BulletContainer::Parent();
        int flying = 0;  // idle pooled bullets stay under the container, inactive
        for (int c = 0; bullets && c < bullets->ChildCount(); ++c)
            if (bullets->Child(c)->Owner()->IsActiveSelf()) ++flying;
        if (flying >= 2) break;
    }
    shot(argv[4]);

    // Build as the money comes and clear the waves.
    draw = false;
    auto* won = Game::ObjectTracker::GetAny<Game::GameWonScreen>();
    const int sites[] = {2, 4, 0, 3, 5};
    size_t next = 0;
    for (int i = 0; i < 60 * 240 && !won->IsShown(); ++i) {
        world.RunFrame();
        if (next < std::size(sites) && !shop->IsOpen() &&
            currency->CurrentMoney() >= WindowedPlay::FindChild(shop->Owner(), "PlateBasic")->GetComponent<Game::TowerPlate>()->TowerPrice())
            buy(Site(sites[next++]));
    }
    if (!won->IsShown()) {
        Log::Error("The waves were not cleared");
        status = 1;
    }
    draw = true;
    frames(90);
    shot(argv[5]);

    return status;
}
