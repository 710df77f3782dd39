/*
 * Declares a popup that carries an amount and a wave number from the moment it is shown to the
 * moment the player accepts.
 */
#pragma once
#include <memory>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/Text.h"

namespace Game {

// Grants money earned while away and resumes the waves. Tracked.
class OfflineIncomePopup : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.OfflineIncomePopup";

    void Show(int moneyValue, int waveNumber);
    void Hide();
    void GiveMoneyAndContinue();

    // False when the animation handle is empty, otherwise the active flag of the object that
    // carries the player.
    bool IsShown() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_animation", m_animation);
        v.Field("m_animationClip", m_animationClip);
        v.Field("m_moneyText", m_moneyText);
    }

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::AnimationPlayer> m_animation;
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
    Engine::Handle<Engine::UI::Text> m_moneyText;
    // Both values come from Show at run time, which is why VisitFields leaves them out.
    int m_moneyToGive = 0;
    int m_waveNumber = 0;
};

}  // namespace Game
