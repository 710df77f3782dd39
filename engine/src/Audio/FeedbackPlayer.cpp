/*
 * Plays a list of feedbacks, in order, when Play is called: sounds, scale punches and activation
 * changes. It remembers the sound ids and punch tweens it started, so that Stop can end the sounds
 * and a new punch can settle an earlier one.
 */
#include "Engine/Audio/FeedbackPlayer.h"

#include <algorithm>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

void FeedbackPlayer::Play() {
    // Drops ids of finished sounds, or the list would grow with each Play.
    std::erase_if(m_sounds, [](uint64_t id) { return !AudioOutput::IsPlaying(id); });
    for (const Feedback& f : feedbacks) {
        // A null reference means the owner. One that is set but no longer resolves gives no
        // target, so the effect isn't moved to the owner by mistake.
        SceneObject* target = f.target.IsNull() ? Owner() : (f.target ? f.target.Get() : nullptr);
        switch (f.kind) {
        case FeedbackKind::Sound: {
            if (!f.clip) break;
            uint64_t id = 0;
            // Through a manager the sound gets its master volume; without one it plays at the
            // feedback's own.
            if (SoundManager* manager = SoundManager::Instance()) id = manager->PlaySound(f.clip, f.volume, f.pitch, f.loop);
            else id = AudioOutput::Play(*f.clip, f.volume, f.pitch, f.loop);
            if (id) m_sounds.push_back(id);
            break;
        }
        case FeedbackKind::ScalePunch: {
            if (!target || f.duration <= 0) break;
            Transform& t = target->GetTransform();
            // settle this player's running punch on the target before the next
            for (auto& punch : m_punches)
                if (punch && punch->IsActive() && punch->Target() == &t) punch->Kill(true);
            std::erase_if(m_punches, [](const TweenHandle& p) { return !p || !p->IsActive(); });
            m_punches.push_back(Tweens::PunchScale(t, f.punch, f.duration, std::max(1, f.vibrato)));
            break;
        }
        case FeedbackKind::SetActive:
            if (target) target->SetActive(f.active);
            break;
        }
    }
}

// Ends sounds only; running punches play out and activation changes stay.
void FeedbackPlayer::Stop() {
    for (uint64_t id : m_sounds) AudioOutput::Stop(id);
    m_sounds.clear();
}

}  // namespace Engine
