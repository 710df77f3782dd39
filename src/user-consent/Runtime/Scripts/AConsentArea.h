#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Event.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Task.h"
#include "user-consent/Runtime/Scripts/EConsent.h"

namespace Engine {
class SceneObject;
}

namespace Parvenox::UserConsent {

class AUserConsentPopup;
class UserConsentSettings;
class UserConsentTracker;

// One consent question: a remembered yes/no flag and the popup that asks it.
class AConsentArea {
public:
    AConsentArea(std::shared_ptr<UserConsentSettings> settings, Engine::TemplateRef popup);
    virtual ~AConsentArea() = default;

    virtual std::string logName() const = 0;
    virtual std::string playerPrefsKey() const = 0;
    virtual bool defaultConsent() const = 0;
    virtual Engine::Task<void> ShowPopupAsync();

    // Read once from the key-value store, then from the cache.
    bool consent();
    // Stores 1 or 0 and flushes the store.
    void setConsent(bool value);
    void ResetConsent() { setConsent(defaultConsent()); }

    Engine::Task<EConsent> ShowPopupWithResult();
    // The popup under a new "User Consent Canvas" (kept across scene loads).
    std::pair<AUserConsentPopup*, Engine::SceneObject*> CreatePopup();

    Engine::Event<> onOpen;
    Engine::Event<> onClose;

    UserConsentTracker* tracker() const { return m_tracker.get(); }

protected:
    // A button of the popup picked an answer (the popup is still closing).
    virtual void OnAnswerPressed(EConsent answer) { (void)answer; }

    std::shared_ptr<UserConsentSettings> m_settings;
    std::shared_ptr<UserConsentTracker> m_tracker;
    Engine::TemplateRef m_popup;
    std::optional<bool> m_cachedConsent;
};

class LegalTerms final : public AConsentArea {
public:
    static constexpr const char* LEGAL_TEXT_VERSION = "1";
    using AConsentArea::AConsentArea;
    std::string logName() const override { return "Legal Terms"; }
    std::string playerPrefsKey() const override { return "TOS_AND_PP_1_ACCEPTED"; }
    bool defaultConsent() const override { return false; }
    // Shows the popup only while the terms are not accepted.
    Engine::Task<void> ShowPopupAsync() override;

protected:
    // Acceptance is stored at the tap, so it survives a kill during the closing animation.
    void OnAnswerPressed(EConsent answer) override;
};

class PersonalizedAds final : public AConsentArea {
public:
    using AConsentArea::AConsentArea;
    std::string logName() const override { return "Personalized Ads"; }
    std::string playerPrefsKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
    bool defaultConsent() const override { return true; }
    // Always shows the popup, with the tracker's shown and clicked events.
    Engine::Task<void> ShowPopupAsync() override;
};

}  // namespace Parvenox::UserConsent
