/*
 * Reads scene and template files from the assets folder and turns their JSON into live objects.
 * Text becomes a shared, constant SceneData; Builder then makes the objects and components
 * switched off, links parents, reads fields, applies overrides, checks values and only then
 * activates. This order matters because a field may refer to an id that stands later in the file.
 * A failure before the roots are activated destroys the objects made so far and passes the
 * exception on. Templates go through a cache kept per world and must have exactly one root.
 */
#include "Engine/Scenes/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Engine/Component.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A world's parsed template files, by file.
struct TemplateCache {
    // Keyed by the full path, assets root included. Entries are shared, so a build keeps its data
    // when the cache is cleared.
    std::map<std::string, std::shared_ptr<const SceneData>, std::less<>> files;
};

// One object of the file while it is built.
struct PendingObject {
    // Points into the SceneData, as the fields pointer below does, so the data has to outlive the
    // Builder.
    const JsonValue* json;
    SceneObject* object;
    std::string name;
    // The flag from the file; the object itself stays inactive until the end of the build.
    bool active = true;
    struct PendingComponent {
        const JsonValue* fields;
        Component* component;
        const ComponentRegistry::TypeInfo* info;
    };
    std::vector<PendingComponent> components;
};

// Meant for one Run: m_pending and the id tables fill up during the build and aren't reset.
class Builder {
public:
    Builder(const SceneData& data, const ComponentRegistry& registry, const JsonValue* overrides = nullptr)
        : m_data(data), m_context(data.File(), registry), m_overrides(overrides) {}

    std::vector<SceneObject*> Run(Scene* scene, Transform* parent, const Vector3* position, const Quaternion* rotation,
                                  bool singleRoot) {
        try {
            return Build(scene, parent, position, rotation, singleRoot);
        } catch (...) {
            // Roots go first; the second pass takes what is still alive, such as a root that was
            // already hung under the caller's parent.
            for (auto& o : m_created)
                if (o->IsAlive() && o->GetTransform().Parent() == nullptr) World::Current().DestroyImmediate(o.get());
            for (auto& o : m_created)
                if (o->IsAlive()) World::Current().DestroyImmediate(o.get());
            throw;
        }
    }

private:
    [[noreturn]] void Fail(const std::string& object, const std::string& field, const std::string& problem) const {
        throw SceneDataError(m_data.File(), object, "", field, problem);
    }

    std::vector<SceneObject*> Build(Scene* scene, Transform* parent, const Vector3* position,
                                    const Quaternion* rotation, bool singleRoot) {
        const JsonValue& json = m_data.Json();
        if (!json.is_object()) Fail("", "", "expected an object {\"objects\": [...]}");
        for (auto it = json.begin(); it != json.end(); ++it)
            if (it.key() != "objects") Fail("", it.key(), "unknown field");
        auto objects = json.find("objects");
        if (objects == json.end()) Fail("", "objects", "missing required field");
        if (!objects->is_array()) Fail("", "objects", "expected an array");
        World& world = World::Current();
        if (!scene) scene = world.ActiveScene();

        // 1. objects and components, all inactive
        for (size_t i = 0; i < objects->size(); ++i) Create((*objects)[i], nullptr, scene, "objects[" + std::to_string(i) + "]");

        // 2. flat parents
        for (auto& p : m_pending) {
            auto it = p.json->find("parent");
            if (it == p.json->end() || it->is_null()) continue;
            if (!it->is_string()) Fail(p.name, "parent", "expected an object id");
            // The objects all exist by now, so a parent may stand later in the file. Component ids
            // aren't looked up here and count as dangling.
            SceneObject* target = m_context.FindObject(it->get<std::string>());
            if (!target) Fail(p.name, "parent", "dangling reference '" + it->get<std::string>() + "'");
            // Refuses the link that would close a loop. With A under B already set, B naming A as
            // its parent fails, because A is a child of B.
            if (target == p.object || target->GetTransform().IsChildOf(&p.object->GetTransform()))
                Fail(p.name, "parent", "the parent chain loops");
            p.object->GetTransform().SetParent(&target->GetTransform(), false);
        }
        for (auto& p : m_pending) CheckDepth(p);
        std::vector<SceneObject*> roots;
        for (auto& p : m_pending)
            if (p.object->GetTransform().Parent() == nullptr) roots.push_back(p.object);
        // Instantiate returns the first root, so a template with none or with two is refused here.
        if (singleRoot && roots.size() != 1) Fail("", "objects", "a template has exactly one root object");

        // 3. fields, now that every id is known
        for (auto& p : m_pending) {
            m_context.object = p.name;
            for (auto& c : p.components) {
                m_context.component = c.info->name;
                m_context.path.clear();
                // A component without fields is still read, from an empty object, so its missing
                // required fields are reported.
                static const JsonValue kEmpty = JsonValue::object();
                const JsonValue& fields = c.fields ? *c.fields : kEmpty;
                SceneFieldReader reader(m_context, fields, &c.info->required);
                c.info->readFields(*c.component, reader);
                reader.Finish();
            }
        }
        m_context.component.clear();
        // Overrides are read over the template's values, and the check comes after them, so it
        // judges the values the component ends up with.
        if (m_overrides) ReadOverrides(*m_overrides);
        CheckFields();

        // 4. place the roots, then activate: components are created in file order
        for (SceneObject* r : roots) {
            // The parent is set before position and rotation so that the caller's values are
            // written last. Null pointers leave the root as the file placed it.
            if (parent) r->GetTransform().SetParent(parent, false);
            if (position) r->GetTransform().SetPosition(*position);
            if (rotation) r->GetTransform().SetRotation(*rotation);
        }
        // Objects below a root get their flag first, while the root is still off; the roots follow
        // last.
        for (auto& p : m_pending)
            if (p.object->GetTransform().Parent() != nullptr && p.object->GetTransform().Parent() != parent)
                p.object->SetActive(p.active);
        // With the list empty, the cleanup in Run finds nothing to destroy, so an exception while
        // the roots are activated leaves the objects standing.
        m_created.clear();  // from here on the objects are the caller's
        for (auto& p : m_pending)
            if (p.object->GetTransform().Parent() == nullptr || p.object->GetTransform().Parent() == parent)
                if (Object::IsAlive(p.object)) p.object->SetActive(p.active);
        return roots;
    }

    // {"<object id>": {"<Component.Type>": {fields}}}: read over the template's own values, with the
    // template's ids. A component type the object has several of names its first one.
    void ReadOverrides(const JsonValue& overrides) {
        if (!overrides.is_object()) Fail("", "overrides", "expected an object {\"<object id>\": {...}}");
        for (auto o = overrides.begin(); o != overrides.end(); ++o) {
            SceneObject* target = m_context.FindObject(o.key());
            auto pending = std::find_if(m_pending.begin(), m_pending.end(), [&](const PendingObject& p) { return p.object == target; });
            if (!target || pending == m_pending.end()) Fail(o.key(), "overrides", "no object with id '" + o.key() + "'");
            if (!o->is_object()) Fail(o.key(), "overrides", "expected an object {\"<Component.Type>\": {...}}");
            m_context.object = pending->name;
            for (auto c = o->begin(); c != o->end(); ++c) {
                auto component = std::find_if(pending->components.begin(), pending->components.end(),
                                              [&](const PendingObject::PendingComponent& pc) { return pc.info->name == c.key(); });
                if (component == pending->components.end())
                    throw SceneDataError(m_data.File(), pending->name, c.key(), "overrides", "the object has no such component");
                if (!c->is_object()) throw SceneDataError(m_data.File(), pending->name, c.key(), "overrides", "expected an object");
                m_context.component = c.key();
                m_context.path.clear();
                // No required list is passed: an override may give a single field and leave the
                // others at the template's value.
                SceneFieldReader reader(m_context, c.value());
                component->info->readFields(*component->component, reader);
                reader.Finish();
            }
        }
        m_context.component.clear();
    }

    // The values each component read, overrides included.
    void CheckFields() const {
        for (const auto& p : m_pending) {
            // The text has no outer quotes: for a.json and Door it is a.json', object 'Door, which
            // reads properly once a message puts it in quotes.
            FieldCheck check(m_data.File() + "', object '" + p.name);
            for (const auto& c : p.components) {
                if (!c.info->checkFields) continue;
                try {
                    // A FieldCheckError doesn't say which component it came from, so it is turned
                    // into a SceneDataError that adds file, object and type.
                    c.info->checkFields(*c.component, check);
                } catch (const FieldCheckError& e) {
                    throw SceneDataError(m_data.File(), p.name, c.info->name, e.Field(), e.Problem());
                }
            }
        }
    }

    // Object trees deeper than this are refused: walks over the hierarchy recurse.
    static constexpr int kMaxObjectDepth = 64;

    // Counts the object itself, so 64 levels pass and the 65th fails. It runs after the flat
    // parents are linked, because depth isn't final before. The error names the key that nested
    // the object: parent if it has one, otherwise children.
    void CheckDepth(const PendingObject& p) const {
        int depth = 0;
        for (const Transform* t = &p.object->GetTransform(); t; t = t->Parent())
            if (++depth > kMaxObjectDepth)
                Fail(p.name, p.json->contains("parent") ? "parent" : "children",
                     "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }

    // Makes one object with its components, then its children, depth first, so m_pending holds a
    // parent before its nested children. where stands in for the name in errors until the name is
    // read.
    void Create(const JsonValue& json, SceneObject* nestedParent, Scene* scene, const std::string& where) {
        if (!json.is_object()) Fail(where, "", "expected an object");
        auto nameIt = json.find("name");
        if (nameIt == json.end()) Fail(where, "name", "missing required field");
        if (!nameIt->is_string()) Fail(where, "name", "expected a string");
        const std::string name = nameIt->get<std::string>();

        SceneObject* object = World::Current().CreateObject(name, scene);
        // Off from the start, because the components added below have not read their fields yet.
        object->SetActive(false);
        m_created.push_back(SharedFrom(object));
        m_pending.push_back({&json, object, name, true, {}});
        // An index, not a reference: creating children grows m_pending, which can move its
        // elements.
        const size_t self = m_pending.size() - 1;
        if (nestedParent) object->GetTransform().SetParent(&nestedParent->GetTransform(), false);

        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& key = it.key();
            const JsonValue& v = it.value();
            if (key == "name") continue;
            if (key == "id") {
                if (!v.is_string()) Fail(name, "id", "expected a string");
                const std::string id = v.get<std::string>();
                // Objects and components share one id space, since a reference gives just an id
                // and doesn't say which kind it means.
                if (m_context.FindObject(id) || m_context.FindComponent(id)) Fail(name, "id", "duplicate id '" + id + "'");
                m_context.AddObject(id, object);
            } else if (key == "active") {
                if (!v.is_boolean()) Fail(name, "active", "expected true or false");
                m_pending[self].active = v.get<bool>();
            } else if (key == "tag") {
                if (!v.is_string()) Fail(name, "tag", "expected a string");
                object->SetTag(v.get<std::string>());
            } else if (key == "layer") {
                if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 31)
                    Fail(name, "layer", "expected an integer 0..31");
                object->SetLayer(static_cast<int>(v.get<std::int64_t>()));
            } else if (key == "transform") {
                ReadTransform(v, *object, name);
            } else if (key == "parent") {
                // Nesting already fixed the parent. For a top-level object the value is read
                // later, once the other objects exist.
                if (nestedParent) Fail(name, "parent", "a nested child can't name a parent");
            } else if (key == "children") {
                if (!v.is_array()) Fail(name, "children", "expected an array");
            } else if (key == "components") {
                if (!v.is_array()) Fail(name, "components", "expected an array");
                for (size_t i = 0; i < v.size(); ++i) AddComponent(v[i], self, "components[" + std::to_string(i) + "]");
            } else {
                Fail(name, key, "unknown field");
            }
        }
        // Children wait until the loop is done, so the object's own components are created before
        // theirs, whatever the order of keys in the file.
        auto children = json.find("children");
        if (children != json.end())
            for (size_t i = 0; i < children->size(); ++i)
                Create((*children)[i], object, scene, name + ".children[" + std::to_string(i) + "]");
    }

    // Missing parts and axes keep their defaults: {"scale": {"x": 2}} gives scale (2, 1, 1) with
    // position and rotation 0. The object's transform is written only after the whole value was
    // accepted.
    void ReadTransform(const JsonValue& json, SceneObject& object, const std::string& name) {
        if (!json.is_object()) Fail(name, "transform", "expected an object");
        Vector3 position(0.0f), euler(0.0f), scale(1.0f);
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& key = it.key();
            Vector3* target = key == "position" ? &position : key == "rotation" ? &euler : key == "scale" ? &scale : nullptr;
            if (!target) Fail(name, "transform." + key, "unknown field");
            if (!it->is_object()) Fail(name, "transform." + key, "expected an object {\"x\", \"y\", \"z\"}");
            for (auto c = it->begin(); c != it->end(); ++c) {
                const std::string& axis = c.key();
                if (axis != "x" && axis != "y" && axis != "z") Fail(name, "transform." + key + "." + axis, "unknown field");
                if (!c->is_number()) Fail(name, "transform." + key + "." + axis, "expected a number");
                const float value = static_cast<float>(c->get<double>());
                // Checked after the narrowing, because a number that is finite as a double, such
                // as 1e39, has no finite float.
                if (!std::isfinite(value)) Fail(name, "transform." + key + "." + axis, "expected a finite number");
                (*target)[axis == "x" ? 0 : axis == "y" ? 1 : 2] = value;
            }
        }
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalEuler(euler);
        object.GetTransform().SetLocalScale(scale);
    }

    // Checks the whole entry before the component is created. Its fields are only remembered,
    // because references in them may point to objects that don't exist yet.
    void AddComponent(const JsonValue& json, size_t owner, const std::string& where) {
        const std::string& objectName = m_pending[owner].name;
        if (!json.is_object()) Fail(objectName, where, "expected an object");
        auto type = json.find("type");
        if (type == json.end()) Fail(objectName, where + ".type", "missing required field");
        if (!type->is_string()) Fail(objectName, where + ".type", "expected a string");
        const std::string typeName = type->get<std::string>();
        const ComponentRegistry::TypeInfo* info = m_context.Registry().Find(typeName);
        if (!info) throw SceneDataError(m_data.File(), objectName, typeName, "type", "unknown component type '" + typeName + "'");
        auto fail = [&](const std::string& field, const std::string& problem) {
            throw SceneDataError(m_data.File(), objectName, typeName, field, problem);
        };
        const JsonValue* fields = nullptr;
        bool enabled = true;
        std::string id;
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            if (key == "id") {
                if (!it->is_string()) fail("id", "expected a string");
                id = it->get<std::string>();
                if (m_context.FindObject(id) || m_context.FindComponent(id)) fail("id", "duplicate id '" + id + "'");
            } else if (key == "enabled") {
                if (!it->is_boolean()) fail("enabled", "expected true or false");
                enabled = it->get<bool>();
            } else if (key == "fields") {
                if (!it->is_object()) fail("fields", "expected an object");
                fields = &it.value();
            } else {
                fail(key, "unknown field");
            }
        }
        std::shared_ptr<Component> component = info->create();
        Component* raw = m_pending[owner].object->AddComponent(std::move(component));
        raw->SetEnabled(enabled);
        if (!id.empty()) m_context.AddComponent(id, raw);
        m_pending[owner].components.push_back({fields, raw, info});
    }

    const SceneData& m_data;
    SceneReadContext m_context;
    const JsonValue* m_overrides;
    std::vector<PendingObject> m_pending;
    std::vector<std::shared_ptr<SceneObject>> m_created;  // dropped once the build succeeded
};

// Reads the bytes unchanged. An empty file counts as read: inserting nothing marks buffer as
// failed, not in, and the caller gets an empty string.
std::string ReadText(const fs::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    ok = !in.bad();
    return buffer.str();
}

}  // namespace

// file serves only as a name, for errors and for the data; nothing is opened. It is copied, not
// moved, because the catch still needs it.
std::shared_ptr<const SceneData> SceneData::FromText(std::string file, std::string_view text) {
    try {
        return std::make_shared<const SceneData>(file, Json::Parse(text));
    } catch (const JsonError& e) {
        throw SceneDataError(file, "", "", "", e.what());
    }
}

// Tells whether the file is there, not whether it parses. The error_code overload keeps a file
// system error from throwing; such a file counts as not there.
bool SceneData::Exists(std::string_view relativePath) {
    if (!Assets::IsInsidePath(relativePath)) return false;
    std::error_code error;
    return fs::is_regular_file(fs::path(Assets::Root()) / std::string(relativePath), error);
}

// Gives a separate problem text for a path outside the folder, a missing file and an unreadable
// one; malformed JSON is reported by FromText.
std::shared_ptr<const SceneData> SceneData::Read(std::string_view relativePath) {
    const std::string name(relativePath);
    if (!Assets::IsInsidePath(relativePath)) throw SceneDataError(name, "", "", "", "not a path inside the assets folder");
    const fs::path file = fs::path(Assets::Root()) / name;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) throw SceneDataError(name, "", "", "", "the file is missing");
    bool ok = false;
    std::string text = ReadText(file, ok);
    if (!ok) throw SceneDataError(name, "", "", "", "the file can't be read");
    return FromText(name, text);
}

std::vector<SceneObject*> SceneLoader::Build(const SceneData& data, Scene* scene, const ComponentRegistry& registry) {
    Builder builder(data, registry);
    return builder.Run(scene, nullptr, nullptr, nullptr, false);
}

// The path is kept without its extension: enemies/bat reads enemies/bat.json.
std::shared_ptr<const SceneData> TemplateRef::Data() const {
    if (m_path.empty()) throw std::invalid_argument("template: no path set");
    const std::string relative = m_path + ".json";
    auto& files = World::CurrentState<TemplateCache>().files;
    // With the root in the key, a change of the assets root doesn't bring up a file of the former
    // root.
    const std::string key = (fs::path(Assets::Root()) / relative).string();
    auto it = files.find(key);
    if (it != files.end()) return it->second;
    auto data = SceneData::Read(relative);
    // Reached only when the read worked, so a failure isn't cached and the next call tries the
    // file again.
    files.emplace(key, data);
    return data;
}

void ClearTemplateCache() { World::CurrentState<TemplateCache>().files.clear(); }

SceneObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return Instantiate(original, position, rotation, parent, nullptr);
}

// Throws invalid_argument for an unset template or a dead parent before anything is built. A null
// parent is allowed; the scene is then null too, and Build takes the active one.
SceneObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent, const JsonValue* overrides) {
    if (!original.IsSet()) throw std::invalid_argument("original");
    if (parent && !Object::IsAlive(parent->Owner())) throw std::invalid_argument("parent");
    // Holds the data for the length of the build, even if the cache is cleared meanwhile.
    auto data = original.Data();
    Builder builder(*data, ComponentRegistry::Global(), overrides);
    Scene* scene = parent ? parent->Owner()->OwningScene() : nullptr;
    auto roots = builder.Run(scene, parent, &position, &rotation, true);
    return roots.front();
}

}  // namespace Engine
