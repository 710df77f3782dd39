/*
 * Asks a consent question in a popup and remembers the answer in the key-value store.
 * ShowPopupWithResult runs the whole path: CreatePopup builds a canvas with the popup on it, the
 * coroutine waits for the close, stores the answer, destroys the canvas and raises onClose. The
 * two concrete areas differ in when they show the popup and what they do around it.
 */
#include "user-consent/Runtime/Scripts/AConsentArea.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "user-consent/Runtime/Scripts/AUserConsentPopup.h"
#include "user-consent/Runtime/Scripts/Analytics/UserConsentTracker.h"
#include "user-consent/Runtime/Scripts/UserConsentDebug.h"
#include "user-consent/Runtime/Scripts/UserConsentSettings.h"

namespace Parvenox::UserConsent {
namespace {
// Changes only ASCII capitals, whatever the locale: 'D' is 68, and 68 - 65 + 97 = 100 is 'd'.
std::string Lower(const char* text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}
}  // namespace

AConsentArea::AConsentArea(std::shared_ptr<UserConsentSettings> settings, Engine::TemplateRef popup)
    : m_settings(std::move(settings)), m_popup(std::move(popup)) {
    if (m_settings) m_tracker = m_settings->tracker();
    // The fallback keeps m_tracker non-null, which PersonalizedAds relies on when it calls the
    // tracker unchecked.
    if (!m_tracker) m_tracker = std::make_shared<UserConsentTracker>();
}

// The default applies while the key has no stored value and is cached but not written. A stored
// number other than 1 reads as false.
bool AConsentArea::consent() {
    if (!m_cachedConsent)
        m_cachedConsent = Engine::KeyValueStore::Default().GetInt(playerPrefsKey(), defaultConsent() ? 1 : 0) == 1;
    return *m_cachedConsent;
}

void AConsentArea::setConsent(bool value) {
    Engine::KeyValueStore& store = Engine::KeyValueStore::Default();
    store.SetInt(playerPrefsKey(), value ? 1 : 0);
    m_cachedConsent = value;
    store.Flush();
}

Engine::Task<void> AConsentArea::ShowPopupAsync() { co_await ShowPopupWithResult(); }

std::pair<AUserConsentPopup*, Engine::SceneObject*> AConsentArea::CreatePopup() {
    UserConsentDebug::Log(logName() + " shown");
    // Raised before the checks below, so an opening that fails still pairs with the onClose that
    // ShowPopupWithResult raises.
    onOpen.Raise();
    if (!m_settings) throw std::runtime_error("the user consent settings are missing");
    if (!m_settings->canvas().IsSet()) throw std::runtime_error("the user consent settings name no canvas");
    if (!m_popup.IsSet()) throw std::runtime_error("no popup template for " + logName());
    Engine::SceneObject* canvas = Engine::Instantiate(m_settings->canvas(), Engine::Vector3(), Engine::Quaternion());
    canvas->SetName("User Consent Canvas");
    Engine::KeepAcrossLoads(canvas);
    try {
        Engine::SceneObject* popupObject =
            Engine::Instantiate(m_popup, Engine::Vector3(), Engine::Quaternion(), &canvas->GetTransform());
        auto* popup = popupObject->GetComponent<AUserConsentPopup>();
        if (!popup) throw std::runtime_error("the popup template '" + m_popup.Path() + "' has no consent popup");
        return {popup, canvas};
    } catch (...) {
        // The canvas survives scene loads and the caller has no pointer to it yet, so it would
        // stay behind if it were not destroyed here.
        Engine::Destroy(canvas);
        throw;
    }
}

Engine::Task<EConsent> AConsentArea::ShowPopupWithResult() {
    Engine::Handle<Engine::SceneObject> canvas;
    EConsent answer = EConsent::CANCEL;
    // Holds the error so that success and failure share the cleanup below; it is rethrown once
    // that is done.
    std::exception_ptr failure;
    try {
        auto [popup, canvasObject] = CreatePopup();
        canvas = Engine::Handle<Engine::SceneObject>(canvasObject);
        // Kept in a local variable so that the subscription lasts through the wait.
        auto pressed = popup->onAnswerPressed.Subscribe([this](EConsent a) { OnAnswerPressed(a); });
        Engine::Handle<AUserConsentPopup> popupHandle(popup);
        Engine::Task<bool> closed = popup->WaitUntilClosed();
        co_await closed;
        answer = popupHandle.Get()->consent();
        // CANCEL matches neither branch and leaves the remembered flag as it was.
        if (answer == EConsent::DENY) setConsent(false);
        else if (answer == EConsent::ACCEPT) setConsent(true);
        UserConsentDebug::Log(fmt::format("{} button pressed: {}", logName(), ConsentName(answer)));
    } catch (...) {
        failure = std::current_exception();
    }
    // Also after a failure: the canvas goes and listeners hear the close.
    if (canvas) Engine::Destroy(canvas.Get());
    // Comes after the flag is stored, so a listener that calls consent() sees the new answer.
    onClose.Raise();
    if (failure) std::rethrow_exception(failure);
    co_return answer;
}

Engine::Task<void> LegalTerms::ShowPopupAsync() {
    if (consent()) co_return;
    co_await ShowPopupWithResult();
}

void LegalTerms::OnAnswerPressed(EConsent answer) {
    // Only acceptance is stored early; a denial waits until the popup has closed.
    if (answer == EConsent::ACCEPT) setConsent(true);
}

Engine::Task<void> PersonalizedAds::ShowPopupAsync() {
    m_tracker->OnAdsPersonalizationPopupShown();
    // If the popup fails, the exception leaves here and the button event is not sent.
    const EConsent answer = co_await ShowPopupWithResult();
    m_tracker->OnAdsPersonalizationButtonPressed(Lower(ConsentName(answer)));
}

}  // namespace Parvenox::UserConsent
