#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Game/Scenes/Gameplay/TemplateSpawner.h"
#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialLinks.h"

namespace Game {

// Runs the tutorial's stages one after another, one step a frame, from the level's start.
class TutorialController : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TutorialController";

    // A link to an object of a template copy, which the scene file can't name: the object at
    // `path` (see TransformExtensions::FindDescendant) under the spawner's object.
    struct LinkInCopy {
        std::string link;  // a TutorialLinks field name
        Engine::Handle<TemplateSpawner> spawner;
        std::string path;

        template <class V>
        void VisitFields(V& v) {
            v.Field("link", link);
            v.Field("spawner", spawner);
            v.Field("path", path);
        }
    };

    // Stages not yet finished, the running one first.
    size_t RemainingStages() const { return m_stages.size(); }
    const ITutorialStage* CurrentStage() const { return m_stages.empty() ? nullptr : m_stages.front().get(); }
    const TutorialLinks& Links() const { return m_links; }
    // The first stage waits while a consent popup covers the level.
    bool IsWaitingForConsent() const { return m_waitingForConsent; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_links", m_links);
        v.Field("m_linksInCopies", m_linksInCopies);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ResolveLinksInCopies();

    TutorialLinks m_links;
    std::vector<LinkInCopy> m_linksInCopies;
    std::deque<std::unique_ptr<ITutorialStage>> m_stages;
    bool m_waitingForConsent = false;
};

}  // namespace Game
