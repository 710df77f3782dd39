#pragma once
#include "Engine/Component.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace TestSupport {

// A component that registers itself with the object tracker under Self when it is created.
template <class Self>
class SelfTracked : public Engine::Component {
protected:
    void OnCreate() override { Game::ObjectTrackerExtensions::Track<Self>(static_cast<Self*>(this)); }
};

}  // namespace TestSupport
