/*
 * Closes the consent popups: the answer is announced first, then the default clip plays backwards
 * and its end event finishes the close.
 */
#include "user-consent/Samples/Scripts/ConsentPopups.h"

namespace Parvenox::UserConsent {

void AnimatedConsentPopup::StartClosing(EConsent answer) {
    m_isClosing = true;
    onAnswerPressed.Raise(answer);
    Engine::AnimationPlayer* player = m_animation.Get();
    Engine::AnimationClip* clip = player && m_animation ? player->defaultClip.get() : nullptr;
    Engine::AnimationState* state = clip ? player->GetState(clip->Name()) : nullptr;
    if (!state) {
        // Nothing to run backwards: the closing run ends at once.
        Close(answer);
        return;
    }
    state->speed = -1.0f;
    // Backwards playback has to begin at the clip's end; at time zero there would be nothing left
    // to run.
    state->time = state->Length();
    player->Play(clip->Name());
}

void LegalTermsPopup::OnAnimationEnded() {
    // An end event that arrives before StartClosing has run is ignored.
    if (ClosingRunEnded()) Close(EConsent::ACCEPT);
}

void PersonalizedAdsPopup::OnButtonPressed(EConsent consent) {
    m_consent = consent;
    StartClosing(consent);
}

void PersonalizedAdsPopup::OnAnimationEnded() {
    if (ClosingRunEnded()) Close(m_consent);
}

}  // namespace Parvenox::UserConsent
