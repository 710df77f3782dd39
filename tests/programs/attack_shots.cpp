// Plays Level1 in a window and writes screenshots of the three aiming screens in use, the attacks
// firing, and the level zoomed in by the wheel.
//   attack_shots ASSETS_DIR DATA_DIR OUT_DIR
#include <cmath>
#include <cstdio>
#include <string>

#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "WindowedPlay.h"
#include "support/ConsentTaps.h"

using namespace Engine;
using PlayPrograms::WindowedPlay;

namespace {

// The first robot on the column of road below the terrace (x 2.5, z between 6 and 7.5).
SceneObject* RobotOnColumn() {
    for (Game::Enemy* enemy : Game::ObjectTracker::Get<Game::Enemy>()) {
        const Vector3 p = enemy->GetTransform().Position();
        if (std::abs(p.x - 2.5f) < 1.0f && p.z < 7.5f && p.z > 6.0f) return enemy->Owner();
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: attack_shots ASSETS_DIR DATA_DIR OUT_DIR\n");
        return 2;
    }
    WindowedPlay play(argv[1], argv[2]);
    const std::string out = argv[3];
    int status = 0;
    auto shot = [&](const std::string& name) {
        if (!play.Shot(out + "/" + name)) status = 1;
    };
    auto press = [&](const std::string& attack) {
        WindowedPlay::TapUi(WindowedPlay::FindChild(WindowedPlay::Find("AttackPlate" + attack), "AttackButton"));
        play.Frames(20);
    };
    auto waitForRobot = [&] {
        for (int i = 0; i < 60 * 60; ++i) {
            if (SceneObject* robot = RobotOnColumn()) return robot;
            play.world.RunFrame();
        }
        Log::Error("No robot came down the column");
        status = 1;
        return static_cast<SceneObject*>(nullptr);
    };

    play.OpenLevel("Level1", 2);
    if (TestSupport::TapConsentButton("AcceptButton")) play.Frames(60);

    // Boulder: the speed bar running, then the boulder rolling down the column.
    SceneObject* robot = waitForRobot();
    press("Boulder");
    play.Frames(12);
    shot("boulder_bar.png");
    TouchInput::InjectTap(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    play.Frames(14);
    shot("boulder_rolling.png");

    // Laser: the path half drawn along the road, then the sweep.
    play.Frames(120);
    robot = waitForRobot();
    press("Laser");
    const float z = robot ? robot->GetTransform().Position().z : 6.5f;
    TouchInput::InjectDrag(WindowedPlay::WorldPixel({2.5f, 0.6f, z - 6.0f}), WindowedPlay::WorldPixel({2.5f, 0.6f, z + 4.0f}),
                           60);
    play.Frames(35);
    shot("laser_drawing.png");
    play.Frames(40);
    shot("laser_sweep.png");

    // Rockets: two targets placed, then the salvo.
    play.Frames(120);
    robot = waitForRobot();
    press("Rockets");
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = robot ? robot->GetTransform().Position() + Vector3(0.0f, 0.0f, -1.2f) : Vector3(2.5f, 0, 5);
        WindowedPlay::TapWorld(at + Vector3(i == 1 ? 1.0f : 0.0f, 0.0f, 0.0f));
        play.Frames(8);
        if (i == 1) shot("rockets_targets.png");
    }
    play.Frames(20);
    shot("rockets_salvo.png");

    // Zoomed in by the wheel.
    TouchInput::InjectWheel({0.0f, 6.0f});
    play.Frames(40);
    shot("zoomed_in.png");
    return status;
}
