/*
 * Exercises the gameplay HUD, its popup screens, the legal links and the sprite animations by
 * building small JSON scenes, changing game state and running frames. HudTest supplies the
 * builders for spawners, bases and robots; HudTemplatesTest loads the real UI templates and taps
 * them, and FlipBookTest adds recognisable sprites. Widgets find their data through the object
 * tracker, the services and the event bus rather than through the tests, so what a scene contains
 * decides what a widget shows. Those registries and the screen resolution are global, and a test
 * that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/UI/DeathWaveCounter.h"
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/LegalPages.h"
#include "Game/Scenes/Gameplay/UI/OfflineIncomePopup.h"
#include "Game/Scenes/Gameplay/UI/SettingsScreen.h"
#include "Game/Scenes/Gameplay/UI/WaveCounter.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Game/Visuals/SimpleButtonFeedbacks.h"
#include "Game/Visuals/SpriteSequenceAnimation.h"
#include "Modules/Elusive/ElusiveIntJsonConverter.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/DefaultJsonStorage.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "support/CombatFixture.h"

using namespace Game;
using Engine::SceneObject;
using Engine::UI::Text;

namespace {

// Reports success without opening anything, so a test can compare the exact addresses that got
// through and their order.
class FakeUrlOpener : public IUrlOpener {
public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// A popup screen of type `type` with its inactive popup object, plus extra fields.
std::string Screen(const std::string& type, const std::string& extraFields = "") {
    // extraFields is pasted straight after the m_animation value, so a non-empty one must begin
    // with a comma. The Label object is there for extra fields that refer to the id "label";
    // without them nothing points at it.
    return R"({"objects": [
        {"name": "Screen", "components": [{"type": ")" + type + R"(", "fields": {
            "m_animation": {"$ref": "popup", "component": "Engine.AnimationPlayer"})" + extraFields + R"(}}]},
        {"name": "Popup", "id": "popup", "active": false, "components": [{"type": "Engine.AnimationPlayer"}]},
        {"name": "Label", "id": "label", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]}]})";
}

// Common ground for the scene tests: it writes the wave and robot assets that the builders below
// refer to, so those builders work only after SetUp has run.
class HudTest : public TestSupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // A wave without units lets a spawner run without creating enemies, so the only enemies in
        // a test are those made by Robot().
        WriteAsset("resources/Waves/Empty.asset.json", R"({"$type": "Game.SingleWaveConfig", "units": []})");
        WriteAsset("prefabs/Robot.json", R"({"objects": [{"name": "Robot", "components": [
            {"type": "Game.Health", "id": "hp", "fields": {"m_max": 5}},
            {"type": "Test.FakePathAgent"},
            {"type": "Game.Enemy", "fields": {"m_health": {"$ref": "hp"}}}]}]})");
    }
    // Individual tests install these two services. Clearing them here also covers a test that left
    // early on a failed ASSERT.
    void TearDown() override {
        Services::Set<IUrlOpener>(nullptr);
        Services::Set<IStorage>(nullptr);
        CombatFixture::TearDown();
    }

    // The first component T of the objects just built.
    template <class T>
    static T* Find(const std::vector<SceneObject*>& objects) {
        for (SceneObject* o : objects)
            if (T* t = o->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    static Text* Label(const std::vector<SceneObject*>& objects) {
        // Matches by name because a scene can hold several texts. It checks only the objects in
        // the list and does not descend into their children.
        for (SceneObject* o : objects)
            if (o->Name() == "Label") return o->GetComponent<Text>();
        return nullptr;
    }

    // Builds a portal with the given number of empty waves. Start and destination are the same
    // node, since nothing has to walk the path. A killsToActivate above zero gives a spawner that
    // is not active from the start.
    EnemySpawner* Spawner(int waves, int killsToActivate = 0) {
        std::string list;
        // The separator goes before each entry but the first, so one wave gives no comma, two
        // waves give one, and zero waves leave a valid empty array.
        for (int i = 0; i < waves; ++i) list += std::string(i ? ", " : "") + R"({"$asset": "Waves/Empty"})";
        auto objects = Build(R"({"objects": [
            {"name": "Start", "id": "s", "components": [{"type": "Game.PathNode"}]},
            {"name": "Portal", "components": [{"type": "Game.EnemySpawner", "fields": {
                "m_startNode": {"$ref": "s", "component": "Game.PathNode"},
                "m_destinationNode": {"$ref": "s", "component": "Game.PathNode"},
                "m_requiredKillsToActivate": )" + std::to_string(killsToActivate) + R"(,
                "m_waves": [)" + list + "]}}]}]}");
        // Index 1 is the portal; the path node comes first in the JSON.
        return objects[1]->GetComponent<EnemySpawner>();
    }

    // The goal refers to the health component on its own object, so damage dealt through the
    // returned pointer is damage to the base that the HUD watches.
    Health* Base(float maxHealth) {
        auto objects = Build(R"({"objects": [{"name": "Base", "components": [
            {"type": "Game.Health", "id": "hp", "fields": {"m_max": )" + std::to_string(maxHealth) + R"(}},
            {"type": "Game.Goal", "fields": {"m_health": {"$ref": "hp"}}}]}]})");
        return objects[0]->GetComponent<Health>();
    }

    // The prefab carries no wave tag, so it is added after the robot is created. The game-over
    // screen needs the tag to tell which wave a surviving enemy came from.
    Enemy* Robot(int waveNumber) {
        SceneObject* robot = Engine::Instantiate(Engine::TemplateRef("prefabs/Robot"), {}, Engine::Quaternion(1, 0, 0, 0));
        robot->AddComponent<BelongsToWave>()->waveNumber = waveNumber;
        return robot->GetComponent<Enemy>();
    }

    // Posts only the death event; no enemy has to exist. A count of zero posts nothing, which the
    // first step of the kill counter test uses.
    void PostKills(int count) {
        for (int i = 0; i < count; ++i) Bus().Post(Enemy::OnDied{});
    }
};

TEST_F(HudTest, MoneyIsTheAmountFollowedByDollarFromTheFirstFrame) {
    auto objects = Build(R"({"objects": [
        {"name": "Money", "components": [{"type": "Game.Currency", "fields": {"m_initialMoney": 0}}]},
        {"name": "Counter", "components": [{"type": "Game.CurrencyCounter", "fields": {"m_moneyText": {"$ref": "label", "component": "Engine.Text"}}}]},
        {"name": "Label", "id": "label", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]}]})");
    Text* text = Label(objects);
    // The amount starts at zero and has not changed yet, so the counter must write its text
    // without waiting for a change.
    World().RunFrame();
    EXPECT_EQ(text->GetText(), "0$");

    auto* currency = objects[0]->GetComponent<Currency>();
    currency->AddMoney(125);
    World().RunFrame();
    EXPECT_EQ(text->GetText(), "125$");
    // An ASSERT, because after a refused purchase the expected 85 (125 - 40) would mean nothing.
    ASSERT_TRUE(currency->TryToSpend(40));
    World().RunFrame();
    EXPECT_EQ(text->GetText(), "85$");
}

TEST_F(HudTest, WaveCounterFadesTheNewWaveTextIn) {
    EnemySpawner* spawner = Spawner(5);
    auto objects = Build(R"({"objects": [
        {"name": "Counter", "components": [{"type": "Engine.CanvasGroup", "id": "group"},
            {"type": "Game.WaveCounter", "fields": {"m_container": {"$ref": "group"},
                                                    "m_waveText": {"$ref": "label", "component": "Engine.Text"}}}]},
        {"name": "Label", "id": "label", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]}]})");
    Text* text = Label(objects);
    auto* group = objects[0]->GetComponent<Engine::UI::CanvasGroup>();
    // With no wave started the counter must stay blank and fully transparent, however many frames
    // pass.
    World().RunFrames(3);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(group->alpha, 0.0f);

    // wave 0 -> 1: nothing to fade out, fades in over 0.2 s
    spawner->currentWaveNumber = 1;
    // Three frames must be shorter than the 0.2 s fade, or alpha would already be 1 and the checks
    // for a value in between would fail.
    World().RunFrames(3);
    EXPECT_EQ(text->GetText(), "Wave <b>1</b>/<b>5</b>");
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    // This comes on top of the three frames above, so the whole fade is certain to be over.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // 1 -> 2: the old text fades out first
    spawner->currentWaveNumber = 2;
    // The spawner is already on wave 2, but the old text must stay until it has faded out;
    // changing it at once would make the number jump while visible.
    World().RunFrames(4);
    EXPECT_EQ(text->GetText(), "Wave <b>1</b>/<b>5</b>");
    EXPECT_LT(group->alpha, 1.0f);
    // Long enough for the rest of the fade-out, the change of text and the fade-in.
    RunSeconds(0.45);
    EXPECT_EQ(text->GetText(), "Wave <b>2</b>/<b>5</b>");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(HudTest, LevelNumberComesFromTheGameplayController) {
    struct Case {
        bool controller;
        int level;
        const char* expected;
    };
    for (const Case& c : {Case{true, 3, "Level 3"}, Case{true, 0, ""}, Case{false, 0, ""}}) {
        // Without this the third case, which has no controller, would still find the one from an
        // earlier case.
        ObjectTracker::Clear();
        if (c.controller) {
            auto* controller = SceneObject::Create("Controller")->AddComponent<GameplaySceneController>();
            controller->Settings().levelNumber = c.level;
        }
        // The text starts as "?" so that an expected empty string proves the widget cleared it,
        // rather than never having touched it.
        auto objects = Build(R"({"objects": [
            {"name": "Level", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text", "id": "t", "fields": {"text": "?"}},
                {"type": "Game.LevelNumber", "fields": {"m_levelNumberText": {"$ref": "t"}}}]}]})");
        World().RunFrame();
        EXPECT_EQ(objects[0]->GetComponent<Text>()->GetText(), c.expected) << c.level;
    }
}

TEST_F(HudTest, BaseHealthTextAndDamageFeedbackFollowTheBase) {
    // The clip stretches x from 1 to 2 within 0.3 s, so the scale of the label shows how far
    // playback has got.
    WriteAsset("resources/UI/Pulse.asset.json", R"({"$type": "Engine.AnimationClip", "length": 0.3,
        "curves": [{"property": "localScale.x", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 2}]}}]})");
    Health* base = Base(100);
    auto objects = Build(R"({"objects": [
        {"name": "Label", "id": "label", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"},
            {"type": "Game.GoalHPCounter", "fields": {"_hpText": {"$ref": "label", "component": "Engine.Text"}}},
            {"type": "Engine.AnimationPlayer", "id": "anim", "fields": {"defaultClip": {"$asset": "UI/Pulse"}}},
            {"type": "Game.DamageFeedback", "fields": {"_damageAnimation": {"$ref": "anim"}}}]}]})");
    Text* text = Label(objects);
    auto* animation = objects[0]->GetComponent<Engine::AnimationPlayer>();
    World().RunFrame();
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_FALSE(animation->IsPlaying());  // stopped at start even with automatic play

    bool dead = false;
    base->DealDamage(7.5f, dead);
    // No frame runs between the damage and this check, so the text has to follow the health change
    // directly: 100 - 7.5 = 92.5.
    EXPECT_EQ(text->GetText(), "92.5");
    EXPECT_TRUE(animation->IsPlaying());
    RunSeconds(0.2);
    EXPECT_GT(objects[0]->GetTransform().LocalScale().x, 1.5f);
    base->DealDamage(2.5f, dead);  // replays from the start
    // A clip that simply carried on would still be above the 1.5 seen before; a scale below 1.2
    // after one frame shows that it began again.
    World().RunFrame();
    EXPECT_LT(objects[0]->GetTransform().LocalScale().x, 1.2f);
    // Health is 90 after both hits, and 50 more would make 140, so this also checks the cap at the
    // maximum.
    base->RestoreHealth(50, false);
    EXPECT_EQ(text->GetText(), "100");
}

TEST_F(HudTest, KillThresholdCounterAdvancesWavesAndWinsOnce) {
    // The win screen is a separate scene with no reference to the counter; the two must find each
    // other without the test's help.
    auto won = Build(Screen("Game.GameWonScreen"));
    auto objects = Build(R"({"objects": [
        {"name": "Kills", "components": [{"type": "Game.DeathWaveCounter", "fields": {
            "m_waveText": {"$ref": "wave", "component": "Engine.Text"},
            "m_robotsDestroyedText": {"$ref": "kills", "component": "Engine.Text"},
            "m_robotsDestroyedProgressBar": {"$ref": "bar", "component": "Engine.Image"},
            "m_waveKills": [0, 5, 12]}}]},
        {"name": "Wave", "id": "wave", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]},
        {"name": "KillsText", "id": "kills", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]},
        {"name": "Bar", "id": "bar", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]}]})");
    World().RunFrame();
    auto* counter = objects[0]->GetComponent<DeathWaveCounter>();
    auto* screen = Find<GameWonScreen>(won);
    Text* wave = objects[1]->GetComponent<Text>();
    Text* kills = objects[2]->GetComponent<Text>();
    auto* bar = objects[3]->GetComponent<Engine::UI::Image>();

    struct Step {
        int kills;
        const char* wave;
        const char* text;
        float fill;
        bool won;
    };
    // Thresholds 0, 5 and 12 are the total kills at which each wave begins, and the bar shows
    // progress inside the current wave. With 4 kills it is 4/5 = 0.8; at 5 the second wave starts,
    // so it falls to (5 - 5)/(12 - 5) = 0. At 12 the last threshold is reached and the bar is
    // full, but the win comes only with the kill after it, the 13th.
    const Step steps[] = {
        {0, "1", "<b>0</b>/<b>5</b>", 0.0f, false},
        {4, "1", "<b>4</b>/<b>5</b>", 0.8f, false},
        {5, "2", "<b>5</b>/<b>12</b>", 0.0f, false},
        {12, "Max", "<b>12</b>", 1.0f, false},
        {13, "Max", "<b>13</b>", 1.0f, true},
    };
    for (const Step& s : steps) {
        // The table holds running totals, so only the difference is posted: going from 5 to 12
        // posts seven deaths.
        PostKills(s.kills - counter->KillCounter());
        EXPECT_EQ(wave->GetText(), s.wave) << s.kills;
        EXPECT_EQ(kills->GetText(), s.text) << s.kills;
        EXPECT_NEAR(bar->FillAmount(), s.fill, 1e-5f) << s.kills;
        EXPECT_EQ(screen->IsShown(), s.won) << s.kills;
    }
    EXPECT_TRUE(counter->MaxReached());
    // The screen is closed by hand, and kills 14 to 16 must not open it a second time.
    screen->Hide();
    PostKills(3);
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(HudTest, GameOverOpensOnTheBaseDeathOnlyWhenTheLevelIsNotInfinite) {
    // The same base death is played in both modes, so the infinite flag alone decides whether the
    // screen opens.
    for (bool infinite : {true, false}) {
        // Drops the setup, base and screen of the first pass; otherwise the second could find the
        // infinite level's setup.
        ObjectTracker::Clear();
        AddLevelSetup()->infiniteLevel = infinite;
        Health* base = Base(10);
        auto objects = Build(Screen("Game.GameOverScreen"));
        World().RunFrame();
        bool dead = false;
        base->DealDamage(10, dead);
        // Damage equal to the full health must count as death. If it did not, a closed screen in
        // the infinite pass would prove nothing.
        ASSERT_TRUE(dead);
        EXPECT_EQ(Find<GameOverScreen>(objects)->IsShown(), !infinite) << infinite;
    }
}

TEST_F(HudTest, GameOverRestartsTheOldestWaveThatStillHasEnemies) {
    AddLevelSetup()->infiniteLevel = false;
    Health* base = Base(10);
    EnemySpawner* first = Spawner(6);
    EnemySpawner* second = Spawner(6, 1);  // not activated yet: stays stopped
    auto objects = Build(Screen("Game.GameOverScreen"));
    auto* screen = Find<GameOverScreen>(objects);
    World().RunFrame();
    // The spawners stand at waves 4 and 5 while the robots belong to waves 3 and 5. The wave to
    // restore must be 3, the lowest among living enemies, which differs from both spawner numbers.
    first->StartSpawner(4);
    // The start request does not get past the unmet kill requirement, so this spawner must stay
    // stopped both now and after the restart.
    second->StartSpawner(5);
    Robot(3);
    Robot(5);
    World().RunFrame();

    bool dead = false;
    base->DealDamage(10, dead);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->WaveNumberToRestore(), 3);
    EXPECT_FALSE(first->IsRunningWaves());
    EXPECT_FALSE(second->IsRunningWaves());

    // The restart has to close the screen, refill the base, remove the remaining robots and set
    // the active spawner back from wave 4 to 3. Robots left alive would mix with those of the
    // replayed wave.
    screen->RestartLostWave();
    World().RunFrame();
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FLOAT_EQ(base->Current(), 10.0f);
    EXPECT_EQ(ObjectTracker::GetAny<Enemy>(), nullptr);
    EXPECT_TRUE(first->IsRunningWaves());
    EXPECT_EQ(first->currentWaveNumber, 3);
    // No kills were posted, so the restart must not wake the spawner that still waits for one.
    EXPECT_FALSE(second->IsRunningWaves());
}

TEST_F(HudTest, WinScreenOpensWhenAllWavesAreCompletedAndStopsTheSpawners) {
    EnemySpawner* spawner = Spawner(2);
    auto objects = Build(Screen("Game.GameWonScreen"));
    auto* screen = Find<GameWonScreen>(objects);
    World().RunFrame();
    spawner->StartSpawner(2);
    EXPECT_FALSE(screen->IsShown());

    // Raised by hand in place of playing both waves to the end. The spawner was started just
    // before, so finding it stopped afterwards is the screen's doing.
    spawner->onAllWavesCompleted.Raise();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FALSE(spawner->IsRunningWaves());
}

TEST_F(HudTest, NextLevelStoresTheFollowingLevelAndLoadsBuildIndexZero) {
    // Boot stands first in the list, so it has build index 0, the scene that LaunchNextLevel is
    // expected to load.
    WriteAsset("scenes/BuildList.json", R"(["Boot", "Level"])");
    WriteAsset("scenes/Boot.json", R"({"objects": [{"name": "BootMarker"}]})");
    Services::Set<IStorage>(std::make_shared<DefaultJsonStorage>(
        std::vector<std::shared_ptr<Engine::IJsonConverter>>{std::make_shared<ElusiveIntJsonConverter>()}));
    // GetRef hands out the record shared with the game code, so these edits are what the win
    // screen sees. Wave and currency are set to non-zero values so that a record merely carried
    // over would show up below.
    auto progress = Services::Get<IStorage>()->GetRef<GameProgressData>();
    progress->levelNumber = 4;
    progress->levelWaveNumber = 6;
    progress->levelCurrency = 300;

    auto* controller = SceneObject::Create("Controller")->AddComponent<GameplaySceneController>();
    controller->Settings().levelNumber = 4;
    auto objects = Build(Screen("Game.GameWonScreen"));
    World().RunFrame();
    Find<GameWonScreen>(objects)->LaunchNextLevel();

    // committed and flushed before the load
    Services::Set<IStorage>(nullptr);
    // The old storage is released, the store reopened and the record read through a second
    // storage, so the values must have reached the store and cannot come from memory. Level 4
    // becomes 5.
    m_world->ReopenStore();
    DefaultJsonStorage reread({std::make_shared<ElusiveIntJsonConverter>()});
    auto stored = reread.GetRef<GameProgressData>();
    EXPECT_EQ(stored->levelNumber, 5);
    EXPECT_EQ(stored->levelWaveNumber, 0);  // a fresh record for the new level
    EXPECT_EQ(stored->levelCurrency, 0);

    // The load may take several frames. The limit of ten turns a load that never happens into a
    // failed check instead of an endless loop.
    for (int i = 0; i < 10 && Engine::SceneManager::ActiveScene()->Name() != "Boot"; ++i) World().RunFrame();
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Boot");
}

TEST_F(HudTest, OfflineIncomeGrantsTheSumAndResumesAtTheRememberedWave) {
    auto money = Build(R"({"objects": [{"name": "Money", "components": [{"type": "Game.Currency", "fields": {"m_initialMoney": 10}}]}]})");
    EnemySpawner* spawner = Spawner(6);
    auto objects = Build(Screen("Game.OfflineIncomePopup", R"(, "m_moneyText": {"$ref": "label", "component": "Engine.Text"})"));
    auto* popup = Find<OfflineIncomePopup>(objects);
    World().RunFrame();
    spawner->StartSpawner(2);

    // The first argument is the income, the second the wave to resume at. Wave 4 differs from the
    // spawner's current wave 2, so a spawner that just carried on would be noticed.
    popup->Show(42, 4);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(Label(objects)->GetText(), "42$");
    EXPECT_FALSE(spawner->IsRunningWaves());

    // The balance must be 10 + 42 = 52 afterwards; paying at Show as well would make it 94.
    popup->GiveMoneyAndContinue();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(money[0]->GetComponent<Currency>()->CurrentMoney(), 52);
    EXPECT_EQ(spawner->currentWaveNumber, 4);
    EXPECT_TRUE(spawner->IsRunningWaves());
}

TEST(LegalPagesTest, OnlyWebAddressesReachTheOpenerAndEachIsLogged) {
    auto opener = std::make_shared<FakeUrlOpener>();
    Services::Set<IUrlOpener>(opener);
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://legal.example/privacy", true},
        {"http://legal.example/terms", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help https://legal.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the log counts separate; lines from earlier addresses
        // would otherwise add to the refusal count.
        Engine::LogCapture log;
        opener->opened.clear();
        EXPECT_EQ(LegalPages::Open(c.url), c.opened) << c.url;
        // Checked apart from the return value, because a refused address must never get as far as
        // the opener.
        EXPECT_EQ(opener->opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        if (c.opened) EXPECT_EQ(log.Count(std::string("[Legal] Opening ") + c.url, Engine::LogLevel::Log), 1);
        else EXPECT_EQ(log.Count("[Legal] Refused to open", Engine::LogLevel::Warning), 1) << c.url;
    }
    // This is a plain TEST with no fixture to clean up, so the global service is cleared by hand.
    Services::Set<IUrlOpener>(nullptr);
    // the system opener refuses on its own too, without starting anything
    EXPECT_FALSE(SystemUrlOpener().OpenUrl("file:///etc/passwd"));
}

// The real templates, on a portrait screen, driven by taps.
class HudTemplatesTest : public HudTest {
protected:
    // The base SetUp comes first because it writes its own assets; only then does the root move to
    // the real ones. The cache is cleared after the switch so that nothing loaded from the earlier
    // root is reused.
    void SetUp() override {
        HudTest::SetUp();
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
        Engine::Assets::ClearCache();
        // Saved before the change so that TearDown can restore it; the resolution is global and
        // would otherwise carry over into later tests.
        m_previous = Engine::Screen::CurrentResolution();
        Engine::DisplayInfo display = m_previous;
        display.width = 1080;
        display.height = 1920;
        Engine::Screen::SetCurrentResolution(display);
        // Taps reach buttons through an event system, so the tests provide one next to the
        // templates.
        SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    void TearDown() override {
        Engine::Screen::SetCurrentResolution(m_previous);
        HudTest::TearDown();
    }

    static std::vector<SceneObject*> Template(const std::string& name) {
        return Engine::SceneLoader::Build(*Engine::SceneData::Read("prefabs/UI/" + name + ".json"));
    }
    // Walks the transform tree depth first with its own stack, so inactive objects such as a
    // closed popup are found too. Children are popped from the back, which means the last
    // sibling's branch is searched first and wins if a name occurs twice.
    static SceneObject* Named(SceneObject* root, const std::string& name) {
        std::vector<SceneObject*> stack{root};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (o->Name() == name) return o;
            for (int i = 0; i < o->GetTransform().ChildCount(); ++i) stack.push_back(o->GetTransform().Child(i)->Owner());
        }
        return nullptr;
    }
    void Tap(SceneObject* target) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(target, nullptr);
        // Brings the layout up to date first; the centre read below could otherwise belong to an
        // older layout and the tap would miss.
        Engine::UI::Canvas::RootCanvasOf(target)->UpdateCanvas();
        auto* rect = target->GetComponent<Engine::UI::RectTransform>();
        const Engine::Vector2 point = rect->LocalPointToScreenPoint(rect->GetRect().Center());
        Engine::TouchInput::InjectTap(point.x, point.y);
        // Gives the press, the release and the resulting click time to be handled before the
        // caller checks the result.
        World().RunFrames(3);
    }

    Engine::DisplayInfo m_previous;
};

TEST_F(HudTemplatesTest, SettingsButtonOpensTheScreenWhoseButtonsOpenTheLegalPages) {
    auto opener = std::make_shared<FakeUrlOpener>();
    Services::Set<IUrlOpener>(opener);
    // The base and the currency are built before the HUD template, which has no values of its own
    // for the 20 and 35 checked below.
    Base(20);
    Build(R"({"objects": [{"name": "Money", "components": [{"type": "Game.Currency", "fields": {"m_initialMoney": 35}}]}]})");
    SceneObject* hud = Template("HUD")[0];
    SceneObject* settings = Template("SettingsScreen")[0];
    World().RunFrames(2);
    EXPECT_EQ(Named(hud, "MoneyText")->GetComponent<Text>()->GetText(), "35$");
    EXPECT_EQ(Named(hud, "HpText")->GetComponent<Text>()->GetText(), "20");

    auto* screen = settings->GetComponent<SettingsScreen>();
    EXPECT_FALSE(screen->IsShown());
    Tap(Named(hud, "SettingsButton"));
    EXPECT_TRUE(screen->IsShown());
    World().RunFrames(30);  // the show clip has settled

    Tap(Named(settings, "PrivacyPolicyButton"));
    Tap(Named(settings, "TermsOfServiceButton"));
    // Comparing the whole list also checks the order, and that each tap opened exactly one page.
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://bridgewarden.example.com/privacy",
                                                       "https://bridgewarden.example.com/terms"}));
    Tap(Named(settings, "CloseButton"));
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(HudTemplatesTest, ResultScreenTemplatesBuildClosed) {
    for (const char* name : {"GameOverScreen", "GameWonScreen", "OfflineIncomePopup"}) {
        SceneObject* root = Template(name)[0];
        World().RunFrame();
        // The popup must be inactive after a frame has run, so a screen that opens itself at start
        // is caught as well as a template saved open.
        SceneObject* popup = Named(root, "Popup");
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_FALSE(popup->IsActiveSelf()) << name;
    }
    // Finds the screen built in the loop above; nothing has cleared the tracker since.
    auto* won = ObjectTracker::GetAny<GameWonScreen>();
    won->Show();
    // Gives the show clip time to play out; the screen must still count as shown afterwards.
    World().RunFrames(30);
    EXPECT_TRUE(won->IsShown());
}

TEST_F(HudTest, ButtonFeedbacksForwardPointerEventsAndRestoreTheScaleWhenEnabled) {
    Engine::DisplayInfo previous = Engine::Screen::CurrentResolution();
    // On a 400 by 800 screen the centre is (200, 400), the point tapped below, and the 200 by 100
    // button lies across it.
    Engine::DisplayInfo display = previous;
    display.width = 400;
    display.height = 800;
    Engine::Screen::SetCurrentResolution(display);
    SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    // The pointer-down event is bound in data to OnPressed on the same component, which plays the
    // "press" feedback, a scale punch lasting one second. This checks the binding from the JSON as
    // well as the component.
    auto objects = Build(R"({"objects": [{"name": "Canvas", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Canvas"}],
        "children": [{"name": "Button", "id": "b", "components": [
            {"type": "Engine.RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 100}}},
            {"type": "Engine.Image"},
            {"type": "Engine.FeedbackPlayer", "id": "press", "fields": {"feedbacks": [{"kind": 1, "punch": {"x": 0.5, "y": 0.5, "z": 0}, "duration": 1}]}},
            {"type": "Game.SimpleButtonFeedbacks", "fields": {"m_onPressedScale": {"$ref": "press"},
                "m_onPointerDownEvent": {"calls": [{"target": {"$ref": "b", "component": "Game.SimpleButtonFeedbacks"}, "method": "OnPressed"}]}}}]}]}]})");
    SceneObject* button = objects[0]->GetTransform().Child(0)->Owner();
    auto* feedbacks = button->GetComponent<SimpleButtonFeedbacks>();
    int downs = 0, ups = 0;
    // These listeners sit beside the call bound in the JSON, so both kinds of receiver have to be
    // served by one press.
    feedbacks->OnPointerDownEvent().listeners.AddListener([&](Engine::UI::PointerEventData&) { ++downs; });
    feedbacks->OnPointerUpEvent().listeners.AddListener([&](Engine::UI::PointerEventData&) { ++ups; });
    World().RunFrame();

    Engine::TouchInput::InjectTap(200, 400);
    // Enough frames for both press and release, yet fewer than the second the punch lasts, so the
    // scale is still away from 1 at the check below.
    World().RunFrames(8);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_NE(button->GetTransform().LocalScale().x, 1.0f);  // the bound press feedback runs

    // Switched off in the middle of the punch, the button would be left distorted; enabling it has
    // to bring the scale back to exactly 1.
    feedbacks->SetEnabled(false);
    feedbacks->SetEnabled(true);
    EXPECT_EQ(button->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
    // HudTest does not restore the resolution in its TearDown, so this test does it itself.
    Engine::Screen::SetCurrentResolution(previous);
}

// Supplies three sprites, each with an image of its own, so the picture on screen can be turned
// back into a position in the sequence.
class FlipBookTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        for (int i = 0; i < 3; ++i) sprites.push_back({std::make_shared<Engine::Image>(1, 1), Engine::Rect(0, 0, 1, 1)});
    }
    // Compares image pointers, not pixels, as the three blank images look alike. The result is -1
    // for an image outside the set, including null.
    int Shown(const std::shared_ptr<const Engine::Image>& image) const {
        for (size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i].image == image) return static_cast<int>(i);
        return -1;
    }
    std::vector<Sprite> sprites;
};

TEST_F(FlipBookTest, SpriteRendererPlaysItsLoopsAndStaysOnTheLastSprite) {
    // Two frames of 0.25 s make one 0.5 s interval, so each pass of the loop below advances the
    // animation by one step.
    World().SetFixedFrameTime(0.25);
    auto objects = Build(R"({"objects": [{"name": "Flip", "components": [{"type": "Engine.SpriteRenderer", "id": "r"},
        {"type": "Game.SpriteSequenceAnimation", "fields": {"m_spriteRenderer": {"$ref": "r"}, "m_interval": 0.5, "m_loopCount": 1}}]}]})");
    auto* renderer = objects[0]->GetComponent<Engine::SpriteRenderer>();
    auto* flip = objects[0]->GetComponent<SpriteSequenceAnimation>();
    flip->SetNewSprites(sprites, Engine::Color(1, 0, 0, 1));
    // The colour must be applied at once, before any frame has run.
    EXPECT_EQ(renderer->color, Engine::Color(1, 0, 0, 1));

    // every 0.5 s from 0 to 2.5 s
    std::vector<int> shown{Shown(renderer->image)};
    for (int i = 0; i < 5; ++i) {
        World().RunFrames(2);
        shown.push_back(Shown(renderer->image));
    }
    // Sprites 0, 1 and 2 appear at 0, 0.5 and 1 s. With a loop count of 1 the animation then holds
    // sprite 2 instead of going back to 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(flip->LoopsFinished(), 1);
}

TEST_F(FlipBookTest, ImageStepsOncePerFrameKeepsTheRemainderAndStandsStillWithoutTime) {
    // frames 2.4 intervals long (as 1.2 s frames at 0.5 s)
    World().SetFixedFrameTime(0.3);
    // No loop count is given here, and the expected sequence below wraps from 2 back to 0.
    auto objects = Build(R"({"objects": [{"name": "Flip", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image", "id": "i"},
        {"type": "Game.SpriteSequenceAnimationUi", "fields": {"m_image": {"$ref": "i"}, "m_interval": 0.125}}]}]})");
    auto* image = objects[0]->GetComponent<Engine::UI::Image>();
    auto* flip = objects[0]->GetComponent<SpriteSequenceAnimationUi>();
    flip->SetNewSprites(sprites, Engine::Color(1, 1, 1, 1));

    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        World().RunFrame();
        shown.push_back(Shown(image->Texture()));
    }
    // Each frame covers 0.3 / 0.125 = 2.4 intervals but may move only one sprite on; catching up
    // at once would skip pictures.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));  // for ever, one step per frame

    flip->SetNewSprites(sprites, Engine::Color(1, 1, 1, 1));  // no time left over
    // Four frames brought 1.2 s while four steps use only 0.5 s. If that surplus survived
    // SetNewSprites, the picture would go on stepping even with time stopped, so staying on sprite
    // 0 for five frames shows that it was dropped.
    World().SetTimeScale(0);
    World().RunFrames(5);
    EXPECT_EQ(Shown(image->Texture()), 0);
}

}  // namespace
