#pragma once
#include <string>
#include <vector>

#include "Modules/Scenes/Attributes/SceneType.h"
#include "Modules/Scenes/SceneAttributesCache.h"

namespace Game {

// The attribute lookups the queue rules read (memoised per controller type).
struct SceneAttributeLookups {
    SceneAttributesCache<std::string>& sceneNames;
    SceneAttributesCache<std::vector<SceneType>>& popupLocations;
    SceneAttributesCache<int>& priorities;
};

// Which queued scene request loads next.
class SceneQueueRules {
public:
    SceneQueueRules() = delete;

    struct Request {
        SceneType sceneType;
        bool asPopup = false;
        bool loadDone = false;  // its load operation is done
    };

    // Whether `candidate` replaces `previous` (null: no choice yet) as the running choice.
    // `openScenes`: names of the loaded scenes; `popupOpen`: a popup from the queue is still loaded.
    static bool CandidateWins(const Request& candidate, const Request* previous,
                              const std::vector<std::string>& openScenes, bool popupOpen,
                              SceneAttributeLookups& lookups);

    // Index of the request to load among `requests` in request order, or -1.
    static int Choose(const std::vector<Request>& requests, const std::vector<std::string>& openScenes, bool popupOpen,
                      SceneAttributeLookups& lookups);
};

}  // namespace Game
