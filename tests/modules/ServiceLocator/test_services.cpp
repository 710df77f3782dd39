/*
 * Checks a static service table in which the type argument is the key and the stored instance is
 * shared. Registrations outlive a single test, so the fixture clears the keys used here after each
 * one. Lookups come in two strengths that agree for plain objects but part ways for an engine
 * component that has been destroyed: the entry stays registered, yet only the stricter lookup
 * reports it as gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {
namespace {

struct IStore {
    virtual ~IStore() = default;
};
struct Store final : IStore {};
struct Settings {
    int level = 0;
};
struct IGreeter {
    virtual ~IGreeter() = default;
};
class GreeterComponent final : public Engine::Component, public IGreeter {};

class ServicesTest : public ::testing::Test {
protected:
    // Entries are static, so a Store left over from one test would make the Has<Store>() check in
    // KeyIsExactlyTheTypeArgument fail on a repeated run. A new key used in a test needs a reset
    // here too.
    void TearDown() override {
        Services::Set<IStore>(nullptr);
        Services::Set<Store>(nullptr);
        Services::Set<Settings>(nullptr);
        Services::Set<IGreeter>(nullptr);
        Services::Set<GreeterComponent>(nullptr);
    }
};

TEST_F(ServicesTest, SettingNullUnregisters) {
    Services::Set<IStore>(std::make_shared<Store>());
    ASSERT_TRUE(Services::Has<IStore>());

    Services::Set<IStore>(nullptr);

    EXPECT_FALSE(Services::Has<IStore>());
    EXPECT_EQ(Services::Get<IStore>(), nullptr);
    // Starts as a non-null dummy that is never dereferenced, so the null check below proves that a
    // miss overwrites the argument.
    IStore* service = reinterpret_cast<IStore*>(0x1);
    EXPECT_FALSE(Services::TryGet(service));
    EXPECT_EQ(service, nullptr);
}

TEST_F(ServicesTest, KeyIsExactlyTheTypeArgument) {
    auto asInterface = std::make_shared<Store>();
    Services::Set<IStore>(asInterface);
    EXPECT_FALSE(Services::Has<Store>());
    EXPECT_EQ(Services::Get<Store>(), nullptr);

    // A second instance makes the two keys distinguishable; with one shared object the pointer
    // checks could not tell them apart.
    auto asClass = std::make_shared<Store>();
    Services::Set<Store>(asClass);
    EXPECT_EQ(Services::Get<IStore>(), asInterface.get());
    EXPECT_EQ(Services::Get<Store>(), asClass.get());
}

TEST_F(ServicesTest, SetReplacesAndReleasesThePreviousInstance) {
    auto first = std::make_shared<Store>();
    std::weak_ptr<Store> watch = first;
    // Moving leaves no owner in the test itself. A copy would keep the object alive and watch
    // could not expire after the replacement.
    Services::Set<IStore>(std::move(first));
    auto second = std::make_shared<Store>();

    Services::Set<IStore>(second);

    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Services::Get<IStore>(), second.get());
}

TEST_F(ServicesTest, TryGetFindsPlainServices) {
    auto settings = std::make_shared<Settings>();
    settings->level = 4;
    Services::Set<Settings>(settings);
    auto store = std::make_shared<Store>();
    Services::Set<IStore>(store);

    Settings* foundSettings = nullptr;
    IStore* foundStore = nullptr;
    EXPECT_TRUE(Services::TryGet(foundSettings));
    EXPECT_TRUE(Services::TryGet(foundStore));
    EXPECT_EQ(foundSettings->level, 4);
    EXPECT_EQ(foundStore, store.get());
}

TEST_F(ServicesTest, DestroyedComponentIsReturnedByGetButAbsentForTryGet) {
    Engine::World world;
    world.SetFixedFrameTime(1.0 / 60);
    Engine::SceneObject* object = Engine::SceneObject::Create("Greeter");
    auto* component = object->AddComponent<GreeterComponent>();
    Services::Set<IGreeter>(Engine::SharedFrom(component));
    Services::Set<GreeterComponent>(Engine::SharedFrom(component));

    IGreeter* asInterface = nullptr;
    GreeterComponent* asClass = nullptr;
    EXPECT_TRUE(Services::TryGet(asInterface));
    EXPECT_TRUE(Services::TryGet(asClass));

    Engine::Destroy(object);
    world.RunFrame();
    ASSERT_FALSE(component->IsAlive());

    // Under an interface key (found by cross-cast) and under the component's own type.
    EXPECT_TRUE(Services::Has<IGreeter>());
    EXPECT_EQ(Services::Get<IGreeter>(), static_cast<IGreeter*>(component));
    // Unlike a missing service, a dead component does not null the pointer: callers must go by the
    // returned bool.
    EXPECT_FALSE(Services::TryGet(asInterface));
    EXPECT_EQ(asInterface, static_cast<IGreeter*>(component));

    EXPECT_TRUE(Services::Has<GreeterComponent>());
    EXPECT_EQ(Services::Get<GreeterComponent>(), component);
    EXPECT_FALSE(Services::TryGet(asClass));
    EXPECT_EQ(asClass, component);
}

}  // namespace
}  // namespace Game
