/*
 * Two flip-books share one scheme: add up frame time, and on reaching the interval move to the
 * next sprite and wrap at the end. The world version can stop after a number of loops; the
 * interface version has no such count.
 */
#include "Game/Visuals/SpriteSequenceAnimation.h"

#include "Engine/Time.h"

namespace Game {

void SpriteSequenceAnimation::SetNewSprites(const std::vector<Sprite>& sprites, const Engine::Color& color) {
    m_sprites = sprites;
    if (m_spriteRenderer) m_spriteRenderer->color = color;
    ShowSprite(0);
    m_currentIndex = 0;
    m_delta = 0.0f;
}

void SpriteSequenceAnimation::OnCreate() { ShowSprite(0); }

void SpriteSequenceAnimation::OnEnable() {
    ShowSprite(0);
    m_currentIndex = 0;
    m_delta = 0.0f;
    m_loopsFinished = 0;
}

void SpriteSequenceAnimation::OnLateUpdate() {
    if (LoopsDone()) return;
    m_delta += Engine::Time::DeltaTime();
    if (m_delta < m_interval) return;
    // Keeps the remainder so the pace holds: with an interval of 0.5, a sum of 0.6 carries 0.1
    // over. At most one sprite is advanced per frame, even after a long one.
    m_delta -= m_interval;
    if (m_sprites.empty() || !m_spriteRenderer) return;
    m_currentIndex = (m_currentIndex + 1) % static_cast<int>(m_sprites.size());
    if (m_currentIndex == 0) ++m_loopsFinished;
    // With three sprites and one loop, the wrap makes the index 0 and ends the run, so the third
    // sprite stays visible.
    if (!LoopsDone()) ShowSprite(m_currentIndex);
}

void SpriteSequenceAnimation::ShowSprite(int index) {
    // Also covers an empty list, as when OnCreate runs before any sprites are set.
    if (!m_spriteRenderer || index >= static_cast<int>(m_sprites.size())) return;
    m_spriteRenderer->image = m_sprites[index].image;
    m_spriteRenderer->uvRect = m_sprites[index].uvRect;
}

void SpriteSequenceAnimationUi::SetNewSprites(const std::vector<Sprite>& sprites, const Engine::Color& color) {
    m_sprites = sprites;
    if (m_image) m_image->color = color;
    ShowSprite(0);
    m_currentIndex = 0;
    m_delta = 0.0f;
}

void SpriteSequenceAnimationUi::OnCreate() { ShowSprite(0); }

void SpriteSequenceAnimationUi::OnLateUpdate() {
    m_delta += Engine::Time::DeltaTime();
    if (m_delta < m_interval) return;
    m_delta -= m_interval;
    if (m_sprites.empty() || !m_image) return;
    m_currentIndex = (m_currentIndex + 1) % static_cast<int>(m_sprites.size());
    ShowSprite(m_currentIndex);
}

void SpriteSequenceAnimationUi::ShowSprite(int index) {
    if (!m_image || index >= static_cast<int>(m_sprites.size())) return;
    m_image->SetTexture(m_sprites[index].image, m_sprites[index].uvRect);
}

}  // namespace Game
