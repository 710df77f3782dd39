#include "Game/Scenes/Gameplay/UI/LegalPages.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "Engine/Log.h"
#include "Modules/ServiceLocator/Services.h"

extern char** environ;

namespace Game {

namespace {

// The member pointer picks which address to read, so both buttons share the check for a missing
// config.
void OpenPage(const std::shared_ptr<LegalPagesConfig>& config, std::string (LegalPagesConfig::*url)() const) {
    if (!config) {
        Engine::Log::Error("[Legal] No legal pages configuration set on the button");
        return;
    }
    LegalPages::Open(((*config).*url)());
}

}  // namespace

bool SystemUrlOpener::OpenUrl(const std::string& url) {
    // Checked here as well, since this opener can be called without LegalPages::Open.
    if (!LegalPages::IsWebAddress(url)) return false;
    // argv needs writable strings, hence the local copies. The address travels as one argument
    // with no shell in between, so a character such as & keeps its plain meaning.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, which is why strerror gets error and not errno.
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        Engine::Log::Error(std::string("[Legal] Could not start xdg-open: ") + std::strerror(error));
        return false;
    }
    // Reaped in the background so the opener leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // True means that the program was started, not that a page was shown.
    return true;
}

bool LegalPages::IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool LegalPages::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Engine::Log::Warning("[Legal] Refused to open '" + url + "': not an http:// or https:// address");
        return false;
    }
    Engine::Log::Message("[Legal] Opening " + url);
    if (auto* opener = Services::Get<IUrlOpener>()) return opener->OpenUrl(url);
    SystemUrlOpener system;
    return system.OpenUrl(url);
}

void PrivacyPolicyButton::OnEnable() {
    if (_privacyPolicyButton)
        m_click = _privacyPolicyButton->onClick.Subscribe(
            [this] { OpenPage(_legalPages, &LegalPagesConfig::PrivacyPolicyUrl); });
}

void PrivacyPolicyButton::OnDisable() { m_click.Reset(); }

void TermsOfServiceButton::OnEnable() {
    if (_termsOfServiceButton)
        m_click = _termsOfServiceButton->onClick.Subscribe(
            [this] { OpenPage(_legalPages, &LegalPagesConfig::TermsOfServiceUrl); });
}

void TermsOfServiceButton::OnDisable() { m_click.Reset(); }

}  // namespace Game
