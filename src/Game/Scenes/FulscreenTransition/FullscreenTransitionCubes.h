/*
 * Holds the data of the column animation: two column lists with their roots, one set for covering
 * and one for uncovering, and the step time and size both share. Both run methods start the same
 * routine with a different direction.
 */
#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scenes/FulscreenTransition/FullscreenTransition.h"

namespace Game {

// A cover of cube columns that grow until the screen is full and shrink again.
class FullscreenTransitionCubes : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.FullscreenTransitionCubes";

    void RunAppearance();
    void RunDisappearance();

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_transition", m_transition);
        // Order matters: the first column starts at once, and each following pair starts one step
        // later than the one before.
        v.Field("m_cubeImagesAppearance", m_cubeImagesAppearance);
        v.Field("m_cubeImagesDisappearance", m_cubeImagesDisappearance);
        v.Field("m_rootAppearance", m_rootAppearance);
        v.Field("m_rootDisappearance", m_rootDisappearance);
        v.Field("m_secondsPerCube", m_secondsPerCube);
        v.Field("m_cubeHeight", m_cubeHeight);
        v.Field("m_cubesCount", m_cubesCount);
    }

protected:
    void OnDestroy() override;

private:
    Engine::Routine AnimationCoroutine(bool isAppearance);
    void SetHeight(Engine::UI::RectTransform* image, int count) const;

    // May be empty; the columns then still move, but no end of a phase is reported.
    Engine::Handle<FullscreenTransition> m_transition;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> m_cubeImagesAppearance;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> m_cubeImagesDisappearance;
    Engine::Handle<Engine::SceneObject> m_rootAppearance;
    Engine::Handle<Engine::SceneObject> m_rootDisappearance;
    // Time for one step of one column, not of the whole row. Three columns of 7 cubes make 7 + 8 +
    // 8 = 23 steps on appearance, about 0.115 s.
    float m_secondsPerCube = 0.005f;
    float m_cubeHeight = 343.0f;
    // Full column height is this times m_cubeHeight: 7 * 343 = 2401.
    int m_cubesCount = 7;
};

}  // namespace Game
