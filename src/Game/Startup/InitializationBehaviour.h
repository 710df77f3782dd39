#pragma once
#include <optional>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Generator.h"

namespace Game {

// Runs the two start-up phases one step per frame, then removes itself.
class InitializationBehaviour : public Engine::Component {
public:
    void Init(Engine::Generator<int> early, Engine::Generator<int> late);
    bool isEarlyInitialized() const { return !m_early.has_value(); }
    Engine::Event<>& onInitComplete() { return m_onInitComplete; }

protected:
    void OnUpdate() override;

private:
    std::optional<Engine::Generator<int>> m_early;
    std::optional<Engine::Generator<int>> m_late;
    Engine::Event<> m_onInitComplete;
};

}  // namespace Game
