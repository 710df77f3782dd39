/*
 * Builds small robots from scene text and checks how their health bar and damage flash answer to
 * hits, healing and being disabled. Damage goes through Health; the bar shows the remaining share
 * as the x scale of its foreground, while the flash tweens colours in the renderer's property
 * blocks. The base fixture owns the world, the type registry and pointers into the latest robot,
 * and the derived fixture adds a renderer with two materials. Tweens are global and are killed
 * before the world goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scenes/Gameplay/Environment/RegisterEnvironmentTypes.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Game/Visuals/HealthBarInGame.h"
#include "Game/Visuals/OnDamagedMeshMaterialEffect.h"
#include "support/TestWorld.h"

namespace {

using Engine::Color;
using Engine::SceneObject;

class DamageVisualsTest : public ::testing::Test {
protected:
    DamageVisualsTest() {
        // The scene text names its components by type, so each type it uses must be in this
        // registry before a robot is built.
        Engine::RegisterEngineTypes(m_registry);
        Game::RegisterEnvironmentTypes(m_registry);
        m_registry.Register<Game::Health>();
        Engine::Tweens::Init();
    }
    // Runs while the world and its objects still exist, so no tween is left pointing at a
    // destroyed renderer.
    ~DamageVisualsTest() override { Engine::Tweens::KillAll(); }

    // A robot with 100 hit points, a bar (container > foreground) and the given extra fields.
    SceneObject* MakeRobot(const std::string& barFields, const std::string& robotComponents = "") {
        // The extra text is pasted straight into the JSON, so a non-empty argument must begin with
        // a comma. The bar finds the robot's Health through the id "robot", although the bar
        // itself is a child of that robot.
        const std::string text = R"({"objects":[{"id":"robot","name":"Robot","components":[
              {"type":"Game.Health","fields":{"m_max":100}})" + robotComponents + R"(],
            "children":[{"id":"bar","name":"Bar","components":[{"type":"Game.HealthBarInGame","fields":{
                "m_health":{"$ref":"robot","component":"Game.Health"},
                "m_healthBarContainer":{"$ref":"container"},"m_healthBarForeground":{"$ref":"fg"})" +
                                 barFields + R"(}}],
              "children":[{"id":"container","name":"Container","children":[{"id":"fg","name":"Foreground"}]}]}]}]})";
        auto roots = Engine::SceneLoader::Build(*Engine::SceneData::FromText("robot", text), nullptr, m_registry);
        SceneObject* robot = roots.at(0);
        m_health = robot->GetComponent<Game::Health>();
        // The path follows the text above: robot, its first child the bar, then the container; the
        // foreground is the container's first child. Another child placed earlier in the text
        // would shift these lookups.
        m_container = robot->GetTransform().Child(0)->Child(0)->Owner();
        m_foreground = m_container->GetTransform().Child(0)->Owner();
        return robot;
    }

    // Needs a robot from MakeRobot first. The death result is dropped because the tests judge a
    // killing hit by what the bar shows.
    void Hit(float amount) {
        bool isDeath = false;
        m_health->DealDamage(amount, isDeath);
    }
    void Frames(int n) { m_world.World().RunFrames(n); }

    TestSupport::TestWorld m_world;
    Engine::ComponentRegistry m_registry;
    Game::Health* m_health = nullptr;
    SceneObject* m_container = nullptr;
    SceneObject* m_foreground = nullptr;
};

TEST_F(DamageVisualsTest, BarShowsWhileHurtAndHidesWhenFullOrEmptyUnlessTold) {
    const struct {
        bool showWhenFull, showWhenEmpty;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    // Each round builds another robot in the same world, and the member pointers move on to the
    // newest one.
    for (const auto& c : cases) {
        MakeRobot(std::string(R"(,"m_showWhenFull":)") + (c.showWhenFull ? "true" : "false") +
                  R"(,"m_showWhenEmpty":)" + (c.showWhenEmpty ? "true" : "false"));
        Frames(1);
        const std::string why = std::to_string(c.showWhenFull) + "/" + std::to_string(c.showWhenEmpty);
        // At full health the container follows m_showWhenFull alone, while the foreground keeps
        // its full scale even when hidden.
        EXPECT_EQ(m_container->IsActiveSelf(), c.showWhenFull) << why;
        EXPECT_FLOAT_EQ(m_foreground->GetTransform().LocalScale().x, 1.0f) << why;

        Hit(30);
        EXPECT_TRUE(m_container->IsActiveSelf()) << why;
        // 100 - 30 leaves 70 of 100, so the scale is 0.7. A partly hurt robot shows its bar
        // whatever the two flags say.
        EXPECT_FLOAT_EQ(m_foreground->GetTransform().LocalScale().x, 0.7f) << why;

        // The hit takes 100 from the 70 that are left; the bar must stop at 0 and not go to a
        // negative scale.
        Hit(100);  // the killing hit
        EXPECT_EQ(m_container->IsActiveSelf(), c.showWhenEmpty) << why;
        EXPECT_FLOAT_EQ(m_foreground->GetTransform().LocalScale().x, 0.0f) << why;
    }
}

TEST_F(DamageVisualsTest, HealingUpdatesTheBar) {
    MakeRobot("");
    Hit(50);
    // 100 - 50 + 20 gives 70, hence 0.7. The next 50 would make 120, which counts as full, so the
    // bar hides again.
    m_health->RestoreHealth(20, false);
    EXPECT_FLOAT_EQ(m_foreground->GetTransform().LocalScale().x, 0.7f);
    m_health->RestoreHealth(50, false);
    EXPECT_FALSE(m_container->IsActiveSelf());
}

TEST_F(DamageVisualsTest, DisabledBarNoLongerFollows) {
    SceneObject* robot = MakeRobot("");
    auto* bar = robot->GetComponentInChildren<Game::HealthBarInGame>();
    bar->SetEnabled(false);
    Hit(50);
    // The scale still shows full health although 50 points are gone, since a disabled bar takes no
    // notice of damage.
    EXPECT_FLOAT_EQ(m_foreground->GetTransform().LocalScale().x, 1.0f);
    bar->SetEnabled(true);  // catches up when enabled again
    // No frame has run since enabling, so the bar has to read the health at that moment and not
    // wait for an update or another hit.
    EXPECT_FLOAT_EQ(m_foreground->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(DamageVisualsTest, BarWithoutHealthHidesItself) {
    // This bar has no m_health reference. It must hide even with m_showWhenFull set, because there
    // is no health that could be full.
    const std::string text = R"({"objects":[{"id":"bar","name":"Bar","components":[{"type":"Game.HealthBarInGame",
        "fields":{"m_healthBarContainer":{"$ref":"c"},"m_showWhenFull":true}}],"children":[{"id":"c","name":"C"}]}]})";
    auto roots = Engine::SceneLoader::Build(*Engine::SceneData::FromText("bar", text), nullptr, m_registry);
    EXPECT_FALSE(roots.at(0)->GetTransform().Child(0)->Owner()->IsActiveSelf());
    // The frames show that updating a bar without health does not break either.
    Frames(2);
}

TEST_F(DamageVisualsTest, BarTurnsToTheMainCameraAfterOneFrame) {
    SceneObject* camera = SceneObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    // A tilted and turned camera, so a bar left at its own starting rotation would not pass by
    // chance.
    camera->GetTransform().SetEuler({20, 35, 0});
    SceneObject* robot = MakeRobot("");
    Engine::Transform& bar = *robot->GetTransform().Child(0);
    Frames(2);
    const Engine::Quaternion expected = camera->GetTransform().Rotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(bar.Rotation(), expected)), 1.0f, 1e-5f);
}

class DamageFlashTest : public DamageVisualsTest {
protected:
    // The robot with a flash and one renderer of two materials (red, blue).
    void MakeFlashingRobot(const std::string& flashFields = "") {
        // Both component texts start with a comma because they follow the Health entry in the
        // robot's list.
        SceneObject* robot = MakeRobot("", R"(,{"type":"Engine.MeshRenderer","fields":{"mesh":"Cube"}},
            {"type":"Game.OnDamagedMeshMaterialEffect","fields":{"m_health":{"$ref":"robot","component":"Game.Health"})" +
                                                  flashFields + "}}");
        m_renderer = robot->GetComponent<Engine::MeshRenderer>();
        // Both slots are filled before the first frame, since that is when the effect records the
        // original colours. Different colours let a test tell the two slots apart.
        m_renderer->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::MaterialKind::Lit, Color(1, 0, 0)), 0);
        m_renderer->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::MaterialKind::Lit, Color(0, 0, 1)), 1);
        m_flash = robot->GetComponent<Game::OnDamagedMeshMaterialEffect>();
        Frames(1);  // starts: the materials are collected
    }
    // The colour as drawn: the slot's property block wins, and without a colour in it the shared
    // material's own colour counts.
    Color Shown(int slot) const {
        const auto block = m_renderer->GetPropertyBlock(slot);
        return block.color.value_or(m_renderer->SharedMaterial(slot)->color);
    }

    Engine::MeshRenderer* m_renderer = nullptr;
    Game::OnDamagedMeshMaterialEffect* m_flash = nullptr;
};

TEST_F(DamageFlashTest, CollectsOneEntryPerMaterial) {
    MakeFlashingRobot();
    ASSERT_EQ(m_flash->MaterialsInfo().size(), 2u);
    EXPECT_EQ(m_flash->MaterialsInfo()[1].materialIndex, 1);
    // Blue belongs to slot 1, so a mix-up between index and colour would show here.
    EXPECT_EQ(m_flash->MaterialsInfo()[1].originalColor, Color(0, 0, 1));
    EXPECT_TRUE(m_renderer->GetPropertyBlock(0).IsEmpty()) << "nothing shown before a hit";
}

TEST_F(DamageFlashTest, HitFlashesToTheDamagedColourAndBack) {
    MakeFlashingRobot(R"(,"m_damagedColor":{"r":1,"g":1,"b":1,"a":1},"m_duration":0.15)");
    Hit(10);
    // At 60 frames a second, 9 frames are the 0.15 s of m_duration, so the tween is at its peak.
    Frames(9);  // 0.15 s: at the flash colour
    // The flash is white, so only channels that start at 0 reveal it: green on the red material,
    // red on the blue one.
    EXPECT_NEAR(Shown(0).g, 1.0f, 0.12f);
    EXPECT_NEAR(Shown(1).r, 1.0f, 0.12f);
    // The way back takes another 9 frames; 12 leave a few to spare for clearing the blocks.
    Frames(12);  // back, and the blocks cleared
    EXPECT_TRUE(m_renderer->GetPropertyBlock(0).IsEmpty());
    EXPECT_TRUE(m_renderer->GetPropertyBlock(1).IsEmpty());
    EXPECT_EQ(m_renderer->SharedMaterial(0)->color, Color(1, 0, 0)) << "materials are not touched";
}

TEST_F(DamageFlashTest, SecondHitGoesOnFromTheColourReached) {
    MakeFlashingRobot(R"(,"m_damagedColor":{"r":1,"g":1,"b":1,"a":1},"m_duration":0.15)");
    Hit(10);
    // Six of the nine frames to the peak, so the second hit lands while the colour is still
    // rising.
    Frames(6);
    const float reached = Shown(0).g;
    // Makes sure the colour has clearly left its original value; near 0 a jump back could not be
    // told from going on.
    ASSERT_GT(reached, 0.3f);
    Hit(10);
    Frames(1);
    EXPECT_GE(Shown(0).g, reached - 1e-4f) << "no jump back to the original colour";
    // The upper limit catches a jump the other way, straight to the flash colour.
    EXPECT_LE(Shown(0).g - reached, 0.15f);
    Frames(30);
    EXPECT_TRUE(m_renderer->GetPropertyBlock(0).IsEmpty());
}

TEST_F(DamageFlashTest, DisablingStopsTheFlash) {
    MakeFlashingRobot(R"(,"m_damagedColor":{"r":1,"g":1,"b":1,"a":1},"m_duration":0.15)");
    Hit(10);
    Frames(3);
    m_flash->SetEnabled(false);
    // Taken after disabling, three frames into the flash, so it is a colour partway that must
    // neither go on nor return.
    const Color frozen = Shown(0);
    Frames(30);
    EXPECT_EQ(Shown(0), frozen);
    Hit(10);
    Frames(3);
    EXPECT_EQ(Shown(0), frozen) << "not listening while disabled";
}

TEST_F(DamageFlashTest, EntityWithoutMeshesLogsOnceAndNeverFlashes) {
    Engine::LogCapture log;
    // The robot gets the effect but no MeshRenderer, so there is nothing to collect materials
    // from.
    MakeRobot(R"(,"m_showWhenFull":true)", R"(,{"type":"Game.OnDamagedMeshMaterialEffect",
        "fields":{"m_health":{"$ref":"robot","component":"Game.Health"}}})");
    Frames(2);
    Hit(10);
    Hit(10);
    Frames(5);
    // Two hits follow the start, yet one error is expected: the lack of meshes is reported once
    // and not per hit.
    EXPECT_EQ(log.Count("[OnDamagedMeshMaterialEffect] No mesh!", Engine::LogLevel::Error), 1);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
