#pragma once
#include <memory>
#include <string>

#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"
#include "Modules/EventBus/ISubscription.h"

namespace Game {

// Pauses the level and shows a tap on the bridge until the next platform starts to move.
class Tutorial2_Bridge : public ITutorialStage {
public:
    Tutorial2_Bridge() : Tutorial2_Bridge("Rotate the bridge, to make enemies path longer") {}
    ~Tutorial2_Bridge() override;

    void OnStart(TutorialLinks links) override;
    bool Step() override { return !m_pressed; }
    void OnFinish() override;

protected:
    explicit Tutorial2_Bridge(std::string caption) : m_caption(std::move(caption)) {}

private:
    void Unsubscribe();

    TutorialLinks m_links;
    std::string m_caption;
    bool m_pressed = false;
    std::shared_ptr<ISubscription> m_subscription;
};

// The second turn of the bridge.
class Tutorial2_Bridge2 : public Tutorial2_Bridge {
public:
    Tutorial2_Bridge2() : Tutorial2_Bridge("Rotate the bridge again to enable left tower") {}
};

}  // namespace Game
