#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Task.h"
#include "user-consent/Runtime/Scripts/EConsent.h"

namespace Parvenox::UserConsent {

// The module's completion source of a bool task.
class TaskCompletionSource {
public:
    Engine::Task<bool> task() const { return m_taskCompletion.Task(); }
    Engine::Task<bool> Task() const { return m_taskCompletion.Task(); }
    // Throws std::logic_error when already completed.
    void SetCompleted() { m_taskCompletion.SetResult(true); }
    bool TrySetCompleted() { return m_taskCompletion.TrySetResult(true); }
    void SetException(std::exception_ptr error) { m_taskCompletion.SetException(std::move(error)); }
    bool IsCompleted() const { return m_taskCompletion.Task().IsCompleted(); }

private:
    Engine::TaskCompletionSource<bool> m_taskCompletion;
};

// The on-screen question of one consent topic, on the root of its popup template.
class AUserConsentPopup : public Engine::Component {
public:
    EConsent consent() const { return m_consent; }
    void setConsent(EConsent consent) { m_consent = consent; }

    // Completes when the popup closes (or goes without closing: then the answer is CANCEL).
    Engine::Task<bool> WaitUntilClosed() const { return m_taskCompletion.Task(); }
    // Stores the answer and completes the wait; a popup closes once, later calls are ignored.
    void Close(EConsent consent);
    bool IsClosed() const { return m_taskCompletion.IsCompleted(); }

    // Raised when a button picks an answer, before the closing animation runs.
    Engine::Event<EConsent> onAnswerPressed;

protected:
    void OnDestroy() override;

private:
    TaskCompletionSource m_taskCompletion;
    EConsent m_consent = EConsent::DENY;
};

}  // namespace Parvenox::UserConsent
