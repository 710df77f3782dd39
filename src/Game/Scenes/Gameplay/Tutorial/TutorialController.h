#pragma once
#include <deque>
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialLinks.h"

namespace Game {

// Runs the tutorial's stages one after another, one step a frame, from the level's start.
class TutorialController : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TutorialController";

    // Stages not yet finished, the running one first.
    size_t RemainingStages() const { return m_stages.size(); }
    const ITutorialStage* CurrentStage() const { return m_stages.empty() ? nullptr : m_stages.front().get(); }
    const TutorialLinks& Links() const { return m_links; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_links", m_links);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    TutorialLinks m_links;
    std::deque<std::unique_ptr<ITutorialStage>> m_stages;
};

}  // namespace Game
