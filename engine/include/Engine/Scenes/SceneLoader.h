#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

class Scene;
class SceneObject;
class Transform;

// A parsed scene or template file: {"objects": [...]}. Each object:
//   {"id": "cam", "name": "Main Camera", "active": true, "tag": "MainCamera", "layer": 0,
//    "transform": {"position": {...}, "rotation": {...euler degrees}, "scale": {...}},
//    "parent": "otherId" | "children": [...objects],
//    "components": [{"type": "Engine.Camera", "id": "camera", "enabled": true, "fields": {...}}]}
// Only "name" is required; a template has exactly one root object.
class SceneData {
public:
    SceneData(std::string file, JsonValue json) : m_file(std::move(file)), m_json(std::move(json)) {}

    // Parses text; `file` names it in errors. Throws SceneDataError.
    static std::shared_ptr<const SceneData> FromText(std::string file, std::string_view text);
    // Reads <assets root>/<relativePath> (e.g. "scenes/Level1.json"). Throws SceneDataError.
    static std::shared_ptr<const SceneData> Read(std::string_view relativePath);
    // Whether the assets folder has that file.
    static bool Exists(std::string_view relativePath);

    const std::string& File() const { return m_file; }
    const JsonValue& Json() const { return m_json; }

private:
    std::string m_file;
    JsonValue m_json;
};

class SceneLoader {
public:
    // Creates the file's objects as roots of `scene` (the active scene when null). Components are
    // created (OnCreate/OnEnable) only after every object and field was read; on error nothing
    // is left behind and SceneDataError is thrown.
    static std::vector<SceneObject*> Build(const SceneData& data, Scene* scene = nullptr,
                                           const ComponentRegistry& registry = ComponentRegistry::Global());
};

// A copy of the template's root object at a world pose, under `parent` (or a root of the active
// scene). References inside the template point to the copy's own objects.
SceneObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
// Same, with field values this copy takes in place of the template's, read with the template's
// ids before the copy is created: {"<object id>": {"<Component.Type>": {"field": value}}}.
// Null `overrides` is none. Throws SceneDataError for an unknown id, component or field.
SceneObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent, const JsonValue* overrides);

// Forgets the current world's parsed template files (they are cached by file in its state).
void ClearTemplateCache();

}  // namespace Engine
