/*
 * Chooses the next request in one pass, comparing each candidate with the best so far. Other
 * scenes go before popups, then the higher priority wins, and ties keep the earlier request.
 */
#include "Modules/Scenes/SceneQueueRules.h"

#include <algorithm>

#include "Engine/Log.h"

namespace Game {

namespace {

bool IsOpen(const std::vector<std::string>& openScenes, const std::string& name) {
    return std::find(openScenes.begin(), openScenes.end(), name) != openScenes.end();
}

}  // namespace

bool SceneQueueRules::CandidateWins(const Request& candidate, const Request* previous,
                                    const std::vector<std::string>& openScenes, bool popupOpen,
                                    SceneAttributeLookups& lookups) {
    if (candidate.loadDone) {
        Engine::Log::Error("[Scenes] Scene '" + candidate.sceneType.SimpleName() +
                           "' was already loaded but was not deleted from the queue. Que pasa?");
        return false;
    }
    // Needs a non-null previous; both callers test that first. The strict comparison lets the
    // earlier request win a tie.
    const auto byPriority = [&] {
        return lookups.priorities.Get(candidate.sceneType) > lookups.priorities.Get(previous->sceneType);
    };
    if (candidate.asPopup) {
        // A popup waits behind any eligible scene that isn't a popup, and while another popup is
        // open.
        if ((previous && !previous->asPopup) || popupOpen) return false;
        const auto& locations = lookups.popupLocations.Get(candidate.sceneType);
        // No locations means the popup may open anywhere; otherwise one named location has to be
        // open.
        if (!locations.empty()) {
            const bool overOpenScene = std::any_of(locations.begin(), locations.end(), [&](SceneType location) {
                const std::string& name = lookups.sceneNames.Get(location);
                return !name.empty() && IsOpen(openScenes, name);
            });
            if (!overOpenScene) return false;
        }
        return !previous || byPriority();
    }
    if (!previous || previous->asPopup) return true;
    return byPriority();
}

int SceneQueueRules::Choose(const std::vector<Request>& requests, const std::vector<std::string>& openScenes,
                            bool popupOpen, SceneAttributeLookups& lookups) {
    // Three ordinary requests with priorities 0, 2 and 2 move the choice from 0 to 1, where it
    // stays.
    int choice = -1;
    for (size_t i = 0; i < requests.size(); ++i) {
        const Request* previous = choice < 0 ? nullptr : &requests[static_cast<size_t>(choice)];
        if (CandidateWins(requests[i], previous, openScenes, popupOpen, lookups)) choice = static_cast<int>(i);
    }
    return choice;
}

}  // namespace Game
