/*
 * Builds alpha tweens for canvas groups. FadeTo is the common step; FadeVisibility replaces a
 * running fade with a new one, and SwapText chains fade-out, text change and fade-in into one
 * sequence.
 */
#include "Game/Scenes/Gameplay/UI/CanvasGroupFade.h"

#include <cmath>
#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace Game::CanvasGroupFade {

Engine::TweenHandle FadeTo(const Engine::Handle<Engine::UI::CanvasGroup>& group, float to, float duration) {
    // The handle is captured by value and tested at each step, so a group that dies mid-fade is
    // not touched.
    Engine::TweenHandle tween = Engine::Tweens::Float([group] { return group ? group->alpha : 0.0f; },
                                                      [group](const float& alpha) {
                                                          if (group) group->alpha = alpha;
                                                      },
                                                      to, duration);
    if (group) tween->SetLink(group->Owner());
    return tween;
}

void FadeVisibility(const Engine::Handle<Engine::UI::CanvasGroup>& group, bool visible, float fullDuration,
                    Engine::Ease ease) {
    if (!group) return;
    Engine::Tweens::Kill(group.Get());
    const float target = visible ? 1.0f : 0.0f;
    // The time shrinks with the distance: from alpha 0.25 to 1 with a full duration of 0.4 this
    // takes 0.3 s. The target set here is what the Kill above looks for next time.
    FadeTo(group, target, fullDuration * std::abs(group->alpha - target))->SetEase(ease).SetTarget(group.Get());
}

Engine::SequenceHandle SwapText(const Engine::Handle<Engine::UI::CanvasGroup>& group,
                                const Engine::Handle<Engine::UI::Text>& label, std::string text,
                                float fadeOutDuration, float fadeInDuration) {
    Engine::SequenceHandle sequence = Engine::Tweens::CreateSequence();
    const float alpha = group ? group->alpha : 0.0f;
    if (alpha > 0.001f)
        sequence->Append(FadeTo(group, 0.0f, alpha * fadeOutDuration)->SetEase(Engine::Ease::InQuad).SetTarget(nullptr));
    // Must be read before the callback below moves the text away.
    const bool fadeIn = !text.empty();
    sequence->AppendCallback([label, text = std::move(text)] {
        if (label) label->SetText(text);
    });
    if (fadeIn)
        sequence->Append(FadeTo(group, 1.0f, fadeInDuration)->SetEase(Engine::Ease::OutQuad).SetTarget(nullptr));
    return sequence;
}

}  // namespace Game::CanvasGroupFade
