#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Game/Visuals/Sprite.h"

namespace Game {

// A flip-book on a world sprite renderer: one sprite every interval, optionally a fixed number of loops
// (then it stays on the last sprite).
class SpriteSequenceAnimation : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.SpriteSequenceAnimation";

    // Copies `sprites`, sets the renderer's colour and starts again from the first sprite.
    void SetNewSprites(const std::vector<Sprite>& sprites, const Engine::Color& color);

    int CurrentIndex() const { return m_currentIndex; }
    int LoopsFinished() const { return m_loopsFinished; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_spriteRenderer", m_spriteRenderer);
        v.Field("m_interval", m_interval);
        v.Field("m_loopCount", m_loopCount);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    bool LoopsDone() const { return m_loopCount > 0 && m_loopsFinished >= m_loopCount; }
    void ShowSprite(int index);

    Engine::Handle<Engine::SpriteRenderer> m_spriteRenderer;
    std::vector<Sprite> m_sprites;
    float m_interval = 0.5f;
    // 0 or less: for ever.
    int m_loopCount = 0;
    int m_currentIndex = 0;
    float m_delta = 0.0f;
    int m_loopsFinished = 0;
};

// A flip-book on an interface image, cycling for ever.
class SpriteSequenceAnimationUi : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.SpriteSequenceAnimationUi";

    void SetNewSprites(const std::vector<Sprite>& sprites, const Engine::Color& color);

    int CurrentIndex() const { return m_currentIndex; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_image", m_image);
        v.Field("m_interval", m_interval);
    }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void ShowSprite(int index);

    Engine::Handle<Engine::UI::Image> m_image;
    std::vector<Sprite> m_sprites;
    float m_interval = 0.5f;
    int m_currentIndex = 0;
    float m_delta = 0.0f;
};

}  // namespace Game
