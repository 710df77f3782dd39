/*
 * Animates columns one cube at a time in a single routine, with neighbouring columns starting
 * later the further they stand in the list. Appearance counts up from zero, disappearance counts
 * down from the full height, and each shows its own root and hides the other. When no column
 * changes any more, the routine tells the transition that its phase is over.
 */
#include "Game/Scenes/FulscreenTransition/FullscreenTransitionCubes.h"

#include <algorithm>

#include "Engine/Time.h"

namespace Game {

void FullscreenTransitionCubes::RunAppearance() { StartRoutine(AnimationCoroutine(true)); }
void FullscreenTransitionCubes::RunDisappearance() { StartRoutine(AnimationCoroutine(false)); }

void FullscreenTransitionCubes::OnDestroy() {
    // References to other components would otherwise keep the dead cover in memory.
    m_transition.Reset();
    m_cubeImagesAppearance.clear();
    m_cubeImagesDisappearance.clear();
    m_rootAppearance.Reset();
    m_rootDisappearance.Reset();
}

void FullscreenTransitionCubes::SetHeight(Engine::UI::RectTransform* image, int count) const {
    if (image) image->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, std::max(0.0f, m_cubeHeight * count));
}

Engine::Routine FullscreenTransitionCubes::AnimationCoroutine(bool isAppearance) {
    if (m_rootAppearance) m_rootAppearance->SetActive(isAppearance);
    if (m_rootDisappearance) m_rootDisappearance->SetActive(!isAppearance);
    const auto& images = isAppearance ? m_cubeImagesAppearance : m_cubeImagesDisappearance;

    std::vector<int> counts(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Columns 0 to 4 get offsets 0, 1, 1, 2, 2. With 7 cubes, appearance starts at 0, -1, -1,
        // -2, -2 and disappearance at 7, 8, 8, 9, 9, which gives the stagger.
        const int offset = static_cast<int>((i + 1) / 2);
        counts[i] = isAppearance ? -offset : m_cubesCount + offset;
        SetHeight(images[i].Get(), counts[i]);
    }

    float delta = 0.0f;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < images.size(); ++i) {
            // Left-over time carries on to the next step, so one frame can make several: 0.0167 s
            // at 0.005 s per cube makes three.
            while (delta < m_secondsPerCube) {
                co_await Engine::Wait::NextFrame();
                delta += Engine::Time::DeltaTime();
            }
            counts[i] += isAppearance ? 1 : -1;
            // Steps outside the range use up no time. A full pass without a step inside it ends
            // the loop, at once for an empty list.
            if (counts[i] >= 0 && counts[i] <= m_cubesCount) {
                SetHeight(images[i].Get(), counts[i]);
                changed = true;
                delta -= m_secondsPerCube;
            }
        }
    }

    if (m_transition) {
        if (isAppearance) m_transition->OnStartAnimationFinished();
        else m_transition->OnEndAnimationFinished();
    }
}

}  // namespace Game
