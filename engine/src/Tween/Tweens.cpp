/*
 * Creates tweens, keeps each world's list of running ones and advances them once a frame. The
 * creating functions pass a getter and a setter to a new tween, which joins the running list at
 * once; an object made on first use then drives UpdateFrame. Tweens that are killed or taken into
 * a sequence stay listed until DropFinished removes them, so the loops over the list skip them.
 * Finished punches move to a spare list, from which MakePunch takes them again.
 */
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace Engine {
namespace {

class PunchTween;

// A world's tweens: the settings, the running tweens and the object that drives them, and
// finished punches kept for reuse (taken only once nothing else holds them).
struct TweenState {
    TweenSettings settings;
    std::vector<TweenHandle> running;
    std::vector<std::shared_ptr<PunchTween>> sparePunches;
    // Weak, so this state doesn't keep the driver alive; RunningState makes a new one when it is
    // gone.
    std::weak_ptr<Object> runner;
    // True while UpdateFrame walks the list. It blocks a nested update and tells KillAll not to
    // erase entries under that walk.
    bool updating = false;
};

// Drives the tweens once per frame; lives on an object kept across loads.
class TweenRunner : public Component {
protected:
    void OnUpdate() override { Tweens::UpdateFrame(Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::FrameCount()); }
    void OnDestroy() override {
        TweenState& state = World::CurrentState<TweenState>();
        // A driver that has since been replaced must not clear the tweens of its successor.
        if (state.runner.lock().get() == this) {
            state.running.clear();
            state.sparePunches.clear();
            state.runner.reset();
        }
    }
};

// Gives the state with a live driver in place, which a tween needs in order to advance. If the
// driver is gone, leftover tweens are dropped before a new one is made.
TweenState& RunningState() {
    World* world = World::TryCurrent();
    if (!world) throw std::logic_error("tweens need a running world");
    TweenState& state = world->State<TweenState>();
    auto runner = state.runner.lock();
    if (runner && runner->IsAlive()) return state;
    state.running.clear();
    state.sparePunches.clear();
    SceneObject* object = world->CreateObject("[Tweens]");
    // Without this a scene load could take the driver away, and the running tweens with it.
    world->KeepAcrossLoads(object);
    auto* component = object->AddComponent<TweenRunner>();
    state.runner = component->shared_from_this();
    return state;
}

// Unlike RunningState this makes no driver, so asking about tweens or killing them doesn't create
// an object.
std::vector<TweenHandle>& Running() { return World::CurrentState<TweenState>().running; }

// t is not clamped, so an ease that overshoots runs past the end: from 10 to 20 at 1.1 gives 21.
float MixFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vector2 MixVector2(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 MixVector3(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Color MixColor(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
// Takes the shorter way round, so a turn of 270 degrees about one axis runs as 90 degrees the
// other way.
Quaternion MixRotation(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }

class AlphaTween : public ValueTween<Color> {
public:
    AlphaTween(Getter get, Setter set, float alpha, float duration)
        : ValueTween<Color>(std::move(get), std::move(set), Color(), duration, &MixColor), m_alpha(alpha) {}

protected:
    // The end colour can't be known before the start: it takes r, g and b from the colour read
    // here, so the mix changes alpha alone.
    void Begin() override {
        m_from = m_get();
        m_to = Color(m_from.r, m_from.g, m_from.b, m_alpha);
    }

private:
    float m_alpha;
};

// Swings a value around where it started and brings it back there. Instances are reused, so
// whatever a run sets must be set again by Rearm.
class PunchTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PunchTween(Getter get, Setter set, Vector3 punch, float duration, int vibrato, float elasticity)
        : Tween(duration) {
        Set(std::move(get), std::move(set), punch, vibrato, elasticity);
    }

    // A finished punch made new.
    void Rearm(Getter get, Setter set, Vector3 punch, float duration, int vibrato, float elasticity) {
        // Has to come first: it resets the ease to the default, which Set then replaces with
        // Linear.
        Tween::Rearm(duration);
        Set(std::move(get), std::move(set), punch, vibrato, elasticity);
    }

protected:
    // The resting value is read when the punch starts, after any delay, not when it is created.
    void Begin() override { m_from = m_get(); }
    void Apply(float t) override {
        t = std::clamp(t, 0.0f, 1.0f);
        // Gives m_vibrato half waves that fade out towards the end. With 4, t 0.125 gives 0.875
        // and t 0.375 gives -0.625. Elasticity 0.5 turns the second into -0.3125, and elasticity 0
        // removes the backward swings.
        float swing = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(m_vibrato)) * (1.0f - t);
        if (swing < 0.0f) swing *= m_elasticity;
        m_set(t >= 1.0f ? m_from : m_from + m_punch * swing);
    }

private:
    void Set(Getter get, Setter set, Vector3 punch, int vibrato, float elasticity) {
        // The swing is worked out from plain time; another ease would distort its rhythm.
        m_ease = Ease::Linear;
        m_get = std::move(get);
        m_set = std::move(set);
        m_punch = punch;
        m_from = Vector3(0.0f);
        m_vibrato = vibrato;
        m_elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    }

    std::function<Vector3()> m_get;
    std::function<void(const Vector3&)> m_set;
    Vector3 m_punch{0.0f};
    Vector3 m_from{0.0f};
    int m_vibrato = 1;
    float m_elasticity = 1.0f;
};

// Finished punches beyond this number are let go instead of kept.
constexpr size_t kMaxSparePunches = 64;

// Lets go of finished tweens and those moved into sequences; finished punches are kept for reuse.
void DropFinished(TweenState& state) {
    std::erase_if(state.running, [&state](const TweenHandle& t) {
        if (t->IsActive() && !t->InSequence()) return false;
        // A punch is kept here even if a caller still holds its handle; MakePunch checks for that
        // before reuse.
        if (!t->IsActive() && state.sparePunches.size() < kMaxSparePunches)
            if (auto punch = std::dynamic_pointer_cast<PunchTween>(t)) state.sparePunches.push_back(std::move(punch));
        return true;
    });
}

// Has no value to change: it just lets time run until its completion callback fires.
class CallTween : public Tween {
public:
    explicit CallTween(float seconds) : Tween(seconds) { m_ease = Ease::Linear; }

protected:
    void Apply(float) override {}
};

template <class T, class... A>
std::shared_ptr<T> Make(A&&... args) {
    // Comes before the tween is built, so without a world the caller gets this function's
    // logic_error and nothing is created.
    TweenState& state = RunningState();
    auto tween = std::make_shared<T>(std::forward<A>(args)...);
    state.running.push_back(tween);
    return tween;
}

// A lambda doesn't deduce to std::function<T()>, so callers name T themselves.
template <class T>
TweenHandle MakeValue(std::function<T()> get, std::function<void(const T&)> set, const T& to, float duration,
                      T (*mix)(const T&, const T&, float)) {
    if (!get) throw std::invalid_argument("get");
    if (!set) throw std::invalid_argument("set");
    return Make<ValueTween<T>>(std::move(get), std::move(set), to, duration, mix);
}

// The target lets Kill and IsTweening find the tween by its transform. The link is needed because
// the getters and setters hold the transform by reference: once the owner is dead, the tween
// finishes without calling them.
TweenHandle OnTransform(TweenHandle tween, Transform& transform) {
    tween->SetTarget(&transform).SetLink(transform.Owner());
    return tween;
}

// A punch on `transform`, reusing a finished one nothing else holds (a shot's feedback every
// few frames then allocates nothing).
TweenHandle MakePunch(Transform& transform, PunchTween::Getter get, PunchTween::Setter set, const Vector3& punch,
                      float duration, int vibrato, float elasticity) {
    // With 0 the sine would be 0 throughout and nothing would move.
    if (vibrato < 1) throw std::invalid_argument("vibrato");
    TweenState& state = RunningState();
    std::vector<std::shared_ptr<PunchTween>>& spare = state.sparePunches;
    std::shared_ptr<PunchTween> tween;
    for (size_t i = spare.size(); i-- > 0;) {
        // A count of 1 means the spare list is the sole holder. Otherwise an old handle kept by a
        // caller would suddenly control the new punch.
        if (spare[i].use_count() != 1) continue;
        tween = std::move(spare[i]);
        // The order of spares doesn't matter, so the last one fills the gap instead of shifting
        // the rest.
        spare[i] = std::move(spare.back());
        spare.pop_back();
        tween->Rearm(std::move(get), std::move(set), punch, duration, vibrato, elasticity);
        state.running.push_back(tween);
        break;
    }
    // Make adds the new punch to the running list itself; the reused one was added above.
    if (!tween) tween = Make<PunchTween>(std::move(get), std::move(set), punch, duration, vibrato, elasticity);
    return OnTransform(tween, transform);
}

}  // namespace

// Stores the new defaults, then ends the running tweens without completing them, so their values
// stay where they are.
void Tweens::Init(const TweenSettings& settings) {
    World::CurrentState<TweenState>().settings = settings;
    KillAll(false);
}

const TweenSettings& Tweens::Settings() { return World::CurrentState<TweenState>().settings; }

// The target is a world position: each step converts through the parent, so it holds even while
// the parent moves.
TweenHandle Tweens::Move(Transform& t, const Vector3& to, float duration) {
    return OnTransform(MakeValue<Vector3>([&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); },
                                          to, duration, &MixVector3),
                       t);
}

TweenHandle Tweens::MoveLocal(Transform& t, const Vector3& to, float duration) {
    return OnTransform(MakeValue<Vector3>([&t] { return t.LocalPosition(); },
                                          [&t](const Vector3& v) { t.SetLocalPosition(v); }, to, duration, &MixVector3),
                       t);
}

// Heads for an orientation and doesn't count turns: from no rotation, 360 degrees about one axis
// is the same orientation, so nothing turns.
TweenHandle Tweens::RotateLocal(Transform& t, const Vector3& toEuler, float duration) {
    return OnTransform(MakeValue<Quaternion>([&t] { return t.LocalRotation(); },
                                             [&t](const Quaternion& q) { t.SetLocalRotation(q); },
                                             EulerToQuaternion(toEuler), duration, &MixRotation),
                       t);
}

TweenHandle Tweens::Rotate(Transform& t, const Vector3& toEuler, float duration) {
    return OnTransform(MakeValue<Quaternion>([&t] { return t.Rotation(); },
                                             [&t](const Quaternion& q) { t.SetRotation(q); },
                                             EulerToQuaternion(toEuler), duration, &MixRotation),
                       t);
}

TweenHandle Tweens::ScaleLocal(Transform& t, const Vector3& to, float duration) {
    return OnTransform(MakeValue<Vector3>([&t] { return t.LocalScale(); },
                                          [&t](const Vector3& v) { t.SetLocalScale(v); }, to, duration, &MixVector3),
                       t);
}

TweenHandle Tweens::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return MakePunch(t, [&t] { return t.LocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, punch,
                     duration, vibrato, elasticity);
}

TweenHandle Tweens::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return MakePunch(t, [&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); },
                     punch, duration, vibrato, elasticity);
}

// No target or link is set here or in the other functions that take a getter and setter. The
// caller must add SetTarget for Kill to find the tween, and SetLink if it should end with an
// object.
TweenHandle Tweens::Float(std::function<float()> get, std::function<void(const float&)> set, float to, float duration) {
    return MakeValue<float>(std::move(get), std::move(set), to, duration, &MixFloat);
}

TweenHandle Tweens::Colour(std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                           float duration) {
    return MakeValue<Color>(std::move(get), std::move(set), to, duration, &MixColor);
}

TweenHandle Tweens::Alpha(std::function<Color()> get, std::function<void(const Color&)> set, float to, float duration) {
    // Checked here because this call goes to Make directly, past the checks in MakeValue.
    if (!get) throw std::invalid_argument("get");
    if (!set) throw std::invalid_argument("set");
    return Make<AlphaTween>(std::move(get), std::move(set), to, duration);
}

TweenHandle Tweens::Size(std::function<Vector2()> get, std::function<void(const Vector2&)> set, const Vector2& to,
                         float duration) {
    return MakeValue<Vector2>(std::move(get), std::move(set), to, duration, &MixVector2);
}

TweenHandle Tweens::Vector(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& to,
                           float duration) {
    return MakeValue<Vector3>(std::move(get), std::move(set), to, duration, &MixVector3);
}

// Negative seconds count as 0. Killing the tween with complete set runs the callback early;
// killing it without drops the call.
TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    if (!callback) throw std::invalid_argument("callback");
    auto tween = Make<CallTween>(std::max(0.0f, seconds));
    tween->OnComplete(std::move(callback));
    return tween;
}

// The sequence is in the running list from the start, so steps must be added before its first
// update begins it; later additions throw.
SequenceHandle Tweens::CreateSequence() { return Make<Sequence>(); }

// Adds a tween that isn't listed, such as one built outside these functions. One already listed is
// left as it is, and a killed one is not revived.
TweenHandle Tweens::Play(TweenHandle tween) {
    if (!tween) throw std::invalid_argument("tween");
    if (tween->m_inSequence) throw std::logic_error("the tween belongs to a sequence");
    std::vector<TweenHandle>& running = RunningState().running;
    if (std::find(running.begin(), running.end(), tween) == running.end()) running.push_back(tween);
    return tween;
}

int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    std::vector<TweenHandle>& running = Running();
    int count = 0;
    // Fixes the range first, so tweens started by callbacks during the loop aren't killed. The
    // second test in the loop covers a callback that shortens the list.
    const size_t n = running.size();
    for (size_t i = 0; i < n && i < running.size(); ++i) {
        // This copy keeps the tween alive if its callback causes the list to be changed.
        TweenHandle t = running[i];
        if (t->m_killed || t->m_inSequence || t->m_target != target) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

int Tweens::KillAll(bool complete) {
    TweenState& state = World::CurrentState<TweenState>();
    std::vector<TweenHandle>& running = state.running;
    int count = 0;
    const size_t n = running.size();
    for (size_t i = 0; i < n && i < running.size(); ++i) {
        TweenHandle t = running[i];
        // Tweens in a sequence are left to it and are not counted.
        if (t->m_killed || t->m_inSequence) continue;
        t->Kill(complete);
        ++count;
    }
    // During an update, erasing would shift the entries being walked; UpdateFrame drops the
    // finished ones itself when it is done.
    if (!state.updating)
        DropFinished(state);
    return count;
}

// Paused tweens count as tweening, and so do those still in their delay. A null target gives
// false, though tweens without a target exist.
bool Tweens::IsTweening(const void* target) {
    const std::vector<TweenHandle>& running = Running();
    return target && std::any_of(running.begin(), running.end(), [target](const TweenHandle& t) {
               return !t->m_killed && !t->m_inSequence && t->m_target == target;
           });
}

// Filters the list instead of taking its size, because ended tweens may still be in it.
int Tweens::ActiveCount() {
    const std::vector<TweenHandle>& running = Running();
    return static_cast<int>(std::count_if(running.begin(), running.end(), [](const TweenHandle& t) {
        return !t->m_killed && !t->m_inSequence;
    }));
}

// -2 differs from any counted frame and from the -1 of a tween made without a world, so tweens
// created this frame advance as well.
void Tweens::Update(float deltaTime, float unscaledDeltaTime) { UpdateFrame(deltaTime, unscaledDeltaTime, -2); }

void Tweens::UpdateFrame(float deltaTime, float unscaledDeltaTime, int64_t frame) {
    TweenState& state = World::CurrentState<TweenState>();
    if (state.updating) throw std::logic_error("Tweens::Update is not reentrant");
    state.updating = true;
    std::vector<TweenHandle>& running = state.running;
    // Tweens added by callbacks during the walk wait for the next update.
    const size_t n = running.size();
    for (size_t i = 0; i < n; ++i) {
        // Looked up by index each time, because a callback that adds a tween may move the list's
        // storage.
        Tween* t = running[i].get();
        // A tween made this frame waits for the next one, since this frame's delta covers time
        // before it existed.
        if (t->m_killed || t->m_inSequence || t->m_createdFrame == frame) continue;
        // Tested here as well as in Goto, because Advance returns early for a paused tween and
        // would leave it listed after its object died.
        if (t->LinkDead()) {
            t->Finish();
            continue;
        }
        try {
            t->Advance(t->m_unscaled ? unscaledDeltaTime : deltaTime);
        } catch (...) {
            // If the flag stayed set, later updates would throw as reentrant.
            state.updating = false;
            throw;
        }
    }
    state.updating = false;
    // Runs after the walk, when erasing entries can no longer disturb the indices.
    DropFinished(state);
}

}  // namespace Engine
