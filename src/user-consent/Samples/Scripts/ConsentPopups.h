#pragma once
#include <string_view>

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Handle.h"
#include "user-consent/Runtime/Scripts/AUserConsentPopup.h"

namespace Parvenox::UserConsent {

// Runs the popup's opening clip backwards; the clip's end event then closes the popup.
class AnimatedConsentPopup : public AUserConsentPopup {
public:
    template <class V> void VisitFields(V& v) { v.Field("m_animation", m_animation); }

    bool IsClosing() const { return m_isClosing; }

protected:
    void StartClosing(EConsent answer);
    // True when this end event belongs to a closing run.
    bool ClosingRunEnded() const { return m_isClosing; }

    Engine::Handle<Engine::AnimationPlayer> m_animation;
    bool m_isClosing = false;
};

// The legal-terms question: one accept button.
class LegalTermsPopup final : public AnimatedConsentPopup {
public:
    static constexpr std::string_view kTypeName = "Parvenox.UserConsent.LegalTermsPopup";
    void OnAcceptButtonPressed() { StartClosing(EConsent::ACCEPT); }
    void OnAnimationEnded();
};

// The personalised-ads question: accept, deny or cancel; the answer held when the closing run
// ends counts.
class PersonalizedAdsPopup final : public AnimatedConsentPopup {
public:
    static constexpr std::string_view kTypeName = "Parvenox.UserConsent.PersonalizedAdsPopup";
    void OnAcceptButtonPressed() { OnButtonPressed(EConsent::ACCEPT); }
    void OnDenyButtonPressed() { OnButtonPressed(EConsent::DENY); }
    void OnCancelButtonPressed() { OnButtonPressed(EConsent::CANCEL); }
    void OnButtonPressed(EConsent consent);
    void OnAnimationEnded();

private:
    EConsent m_consent = EConsent::DENY;
};

}  // namespace Parvenox::UserConsent
