/*
 * Instantiates the template during OnCreate, parented to the spawner's own transform, and keeps a
 * handle to the result.
 */
#include "Game/Scenes/Gameplay/TemplateSpawner.h"

#include <exception>

#include "Engine/Log.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Transform.h"

namespace Game {

void TemplateSpawner::OnCreate() {
    if (!m_template.IsSet()) {
        Engine::Log::Warning("[TemplateSpawner] No template set on " + Owner()->Name());
        return;
    }
    Engine::Transform& t = GetTransform();
    try {
        m_instance = Engine::Handle<Engine::SceneObject>(
            Engine::Instantiate(m_template, t.Position(), t.Rotation(), &t, m_overrides.is_null() ? nullptr : &m_overrides));
    } catch (const std::exception& e) {
        // The exception stops here: m_instance stays empty, Instance() returns null and OnCreate
        // returns normally.
        Engine::Log::Error("[TemplateSpawner] " + m_template.Path() + ": " + e.what());
    }
}

void RegisterTemplateSpawner(Engine::ComponentRegistry& registry) { registry.Register<TemplateSpawner>(); }

}  // namespace Game
