#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Task.h"

namespace Game {

// Starts the analytics module shortly after the first frame, then removes its object.
class AnalyticsInitialization : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.AnalyticsInitialization";
    static constexpr double kStartDelaySeconds = 0.5;

protected:
    void OnStart() override;

private:
    Engine::Task<void> Run();
};

}  // namespace Game
