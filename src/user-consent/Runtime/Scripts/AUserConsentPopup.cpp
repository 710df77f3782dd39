#include "user-consent/Runtime/Scripts/AUserConsentPopup.h"

namespace Parvenox::UserConsent {

void AUserConsentPopup::Close(EConsent consent) {
    if (IsClosed()) return;
    m_consent = consent;
    m_taskCompletion.SetCompleted();
}

void AUserConsentPopup::OnDestroy() {
    // A popup that goes without closing answers CANCEL, so its wait still ends.
    if (!IsClosed()) Close(EConsent::CANCEL);
}

}  // namespace Parvenox::UserConsent
