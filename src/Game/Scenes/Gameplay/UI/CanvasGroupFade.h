#pragma once
#include <string>

#include "Engine/Handle.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace Game::CanvasGroupFade {

// A tween of the group's alpha to `to`, linked to the group's object (a dead group stops it).
Engine::TweenHandle FadeTo(const Engine::Handle<Engine::UI::CanvasGroup>& group, float to, float duration);

// Kills the group's running fade and fades it to 1 (visible) or 0 over `fullDuration` times the
// distance left, with `ease`; nothing without a group.
void FadeVisibility(const Engine::Handle<Engine::UI::CanvasGroup>& group, bool visible, float fullDuration,
                    Engine::Ease ease);

// Fades the group out (over `fadeOutDuration` times its current alpha, quadratic ease-in), sets
// `text` on `label`, then fades it in over `fadeInDuration` (quadratic ease-out) unless `text` is
// empty. A group that is already hidden changes its text at once.
Engine::SequenceHandle SwapText(const Engine::Handle<Engine::UI::CanvasGroup>& group,
                                const Engine::Handle<Engine::UI::Text>& label, std::string text,
                                float fadeOutDuration, float fadeInDuration);

}  // namespace Game::CanvasGroupFade
