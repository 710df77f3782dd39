#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Serialization/Asset.h"
#include "Engine/UI/Selectable.h"

namespace Game {

// Where the maker's legal pages live: host + "/privacy" and host + "/terms".
class LegalPagesConfig : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.LegalPagesConfig";

    std::string host;

    std::string PrivacyPolicyUrl() const { return host + "/privacy"; }
    std::string TermsOfServiceUrl() const { return host + "/terms"; }

    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("host", host);
    }
};

// Opens a web address in the system browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address was not handed over.
    virtual bool OpenUrl(const std::string& url) = 0;
};

// The desktop's opener: xdg-open with the address as its only argument, no shell.
class SystemUrlOpener : public IUrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
};

class LegalPages {
public:
    LegalPages() = delete;

    // Starts with "http://" or "https://".
    static bool IsWebAddress(std::string_view url);
    // Logs and hands a web address to the registered IUrlOpener (the system one when none is);
    // anything else is refused with a warning.
    static bool Open(const std::string& url);
};

// Opens the privacy policy on its button's click.
class PrivacyPolicyButton : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PrivacyPolicyButton";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_privacyPolicyButton", _privacyPolicyButton);
        v.Field("_legalPages", _legalPages);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::UI::Button> _privacyPolicyButton;
    std::shared_ptr<LegalPagesConfig> _legalPages;
    Engine::EventSubscription m_click;
};

// Opens the terms of service on its button's click.
class TermsOfServiceButton : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TermsOfServiceButton";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_termsOfServiceButton", _termsOfServiceButton);
        v.Field("_legalPages", _legalPages);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::UI::Button> _termsOfServiceButton;
    std::shared_ptr<LegalPagesConfig> _legalPages;
    Engine::EventSubscription m_click;
};

}  // namespace Game
