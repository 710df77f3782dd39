#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Json.h"

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Places a copy of a template under its own object, at the object's pose, when created; lets a
// scene file hold template instances. `m_overrides` gives this copy its own field values:
// {"<object id in the template>": {"<Component.Type>": {"field": value}}}.
class TemplateSpawner : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TemplateSpawner";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_template", m_template);
        v.Field("m_overrides", m_overrides);
    }

    // The copy, once made (null when the template is unset or failed to load).
    Engine::SceneObject* Instance() const { return m_instance ? m_instance.Get() : nullptr; }

protected:
    void OnCreate() override;

private:
    Engine::TemplateRef m_template;
    Engine::JsonValue m_overrides;
    Engine::Handle<Engine::SceneObject> m_instance;
};

void RegisterTemplateSpawner(Engine::ComponentRegistry& registry);

}  // namespace Game
