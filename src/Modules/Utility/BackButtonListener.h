#pragma once
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"

namespace Game {

class BackButton;

// Offers each back-key press to the enabled back buttons, topmost in the hierarchy
// first, until one takes it. Registered as a service.
class BackButtonListener : public Engine::Component {
public:
    void Add(BackButton* backButton);
    void Remove(BackButton* backButton);

protected:
    void OnUpdate() override;

private:
    bool m_needSorting = true;
    std::vector<Engine::Handle<BackButton>> m_buttons;
};

}  // namespace Game
