/*
 * Lets the stages act on the scene without checking each reference themselves, as every action
 * tests its own handle first. Missing only reports the gaps.
 */
#include "Game/Scenes/Gameplay/Tutorial/TutorialLinks.h"

namespace Game {

std::string TutorialLinks::Missing() const {
    std::string missing;
    auto note = [&missing](bool set, const char* name) {
        if (set) return;
        // The separator goes in before every name but the first: with finger and text unset the
        // result is "finger, text".
        if (!missing.empty()) missing += ", ";
        missing += name;
    };
    note(static_cast<bool>(finger), "finger");
    note(static_cast<bool>(buyButton), "buyButton");
    note(static_cast<bool>(bridge), "bridge");
    note(static_cast<bool>(text), "text");
    note(static_cast<bool>(wavesCounter), "wavesCounter");
    note(static_cast<bool>(controller), "controller");
    return missing;
}

void TutorialLinks::SetCaption(const std::string& caption) const {
    if (text) text->SetText(caption);
}

void TutorialLinks::ShowClick(const Engine::Handle<Engine::SceneObject>& target) const {
    // Only the finger is checked here. A target that is empty goes on to the finger, whose loop
    // then ends with the hand hidden.
    if (finger) finger->ShowClick(target.Get());
}

void TutorialLinks::ShowDrag(const Engine::Handle<Engine::SceneObject>& from,
                             const Engine::Handle<Engine::SceneObject>& to) const {
    if (finger) finger->ShowDrag(from.Get(), to.Get());
}

void TutorialLinks::HideFinger() const {
    if (finger) finger->Hide();
}

void TutorialLinks::SetPaused(bool paused) const {
    if (controller) controller->SetPaused(paused);
}

void TutorialLinks::ShowWavesCounter() const {
    // The counter was hidden by TutorialController::OnStart; repeated calls leave it shown.
    if (wavesCounter) wavesCounter->SetActive(true);
}

}  // namespace Game
