/*
 * Turns JSON values into references, asset paths, template references and bound events, and
 * reports a problem with its place in the file. SceneReadContext carries two id tables and the
 * current object, component and path; the loader fills the tables first, because references are
 * resolved against them while fields are read. Fail throws a SceneDataError built from that
 * current place, so the place has to be set before a read starts. SceneFieldReader covers one JSON
 * object, and its Finish closes the read by looking for unknown and missing names.
 */
#include "Engine/Scenes/SceneFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"

namespace Engine {

void SceneReadContext::Fail(std::string_view problem) const {
    throw SceneDataError(m_file, object, component, path, std::string(problem));
}

// Takes the path out of a JsonError text when it carries one: "field 'a.b': expected a number"
// gives the field a.b and the problem "expected a number". That path replaces the context's own.
// Other texts go to Fail whole.
void SceneReadContext::FailFromJson(const JsonError& error) const {
    const std::string text = error.what();
    const std::string prefix = "field '";
    if (text.compare(0, prefix.size(), prefix) == 0) {
        const size_t end = text.find("': ", prefix.size());
        if (end != std::string::npos)
            throw SceneDataError(m_file, object, component, text.substr(prefix.size(), end - prefix.size()),
                                 text.substr(end + 3));
    }
    Fail(text);
}

// Overwrites an entry with the same id, so the loader looks for duplicates in both tables before
// it adds one.
void SceneReadContext::AddObject(const std::string& id, SceneObject* object) { m_objects[id] = object; }
void SceneReadContext::AddComponent(const std::string& id, Component* component) { m_components[id] = component; }

SceneObject* SceneReadContext::FindObject(std::string_view id) const {
    auto it = m_objects.find(std::string(id));
    return it == m_objects.end() ? nullptr : it->second;
}

Component* SceneReadContext::FindComponent(std::string_view id) const {
    auto it = m_components.find(std::string(id));
    return it == m_components.end() ? nullptr : it->second;
}

// Finds what a reference points at. With a component type it is the object's first component of
// that type; the id of a component gives that component; an object id gives the object itself, or
// its first acceptable component when wantComponent is set. The loader keeps ids unique across
// objects and components, so object and component aren't both set.
Object* SceneReadContext::ResolveReference(const JsonValue& json, bool wantComponent,
                                           bool (*accepts)(const Object*), std::string_view wantedType) const {
    if (!json.is_object()) Fail(R"(expected a reference {"$ref": "id"})");
    auto ref = json.find("$ref");
    if (ref == json.end() || !ref->is_string()) Fail(R"(expected a reference {"$ref": "id"})");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "$ref" && it.key() != "component") Fail("unknown member '" + it.key() + "' in a reference");
    const std::string id = ref->get<std::string>();
    SceneObject* object = FindObject(id);
    Component* component = FindComponent(id);
    if (!object && !component) Fail("dangling reference '" + id + "'");

    Object* target = nullptr;
    auto type = json.find("component");
    if (type != json.end()) {
        if (!type->is_string()) Fail("the reference's component type must be a string");
        if (!object) Fail("reference '" + id + "' names a component; only object references take a component type");
        const std::string typeName = type->get<std::string>();
        const ComponentRegistry::TypeInfo* info = m_registry.Find(typeName);
        if (!info) Fail("unknown component type '" + typeName + "'");
        for (const auto& c : object->Components())
            if (c && info->isInstance(c.get())) {
                target = c.get();
                break;
            }
        if (!target) Fail("reference '" + id + "': the object has no component '" + typeName + "'");
    } else if (component) {
        target = component;
    } else if (wantComponent) {
        for (const auto& c : object->Components())
            if (c && accepts(c.get())) {
                target = c.get();
                break;
            }
        if (!target) Fail("reference '" + id + "': the object has no component " + std::string(wantedType));
    } else {
        target = object;
    }
    // Needed for the other routes too: a component found by its id or type name may still not fit
    // the field.
    if (!accepts(target)) Fail("reference '" + id + "' is not " + std::string(wantedType));
    return target;
}

std::string SceneReadContext::ReadAssetPath(const JsonValue& json) const {
    auto it = json.is_object() ? json.find("$asset") : json.end();
    if (!json.is_object() || it == json.end() || !it->is_string() || json.size() != 1)
        Fail(R"(expected an asset reference {"$asset": "path"})");
    return it->get<std::string>();
}

// Null resets the value. The template file is read here already, so a missing or malformed one is
// reported at the field that names it instead of at the first Instantiate. value changes only once
// that worked.
void SceneReadContext::ReadTemplate(const JsonValue& json, TemplateRef& value) const {
    if (json.is_null()) {
        value = TemplateRef();
        return;
    }
    auto it = json.is_object() ? json.find("$template") : json.end();
    if (!json.is_object() || it == json.end() || !it->is_string() || json.size() != 1)
        Fail(R"(expected a template reference {"$template": "path"})");
    TemplateRef ref(it->get<std::string>());
    try {
        ref.Data();
    } catch (const SceneDataError& e) {
        Fail("template '" + ref.Path() + "' can't be loaded: " + e.what());
    }
    value = std::move(ref);
}

namespace {

// Maps a JSON value to the matching argument alternative; null becomes monostate. False means no
// fit: an array or object, an integer such as 3000000000 that is above int's range, or a number
// with no finite float.
bool ReadArgument(const JsonValue& json, MethodArgument& out) {
    if (json.is_null()) out = std::monostate{};
    else if (json.is_boolean()) out = json.get<bool>();
    else if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
    } else if (json.is_number()) {
        const float v = static_cast<float>(json.get<double>());
        if (!std::isfinite(v)) return false;
        out = v;
    }
    else if (json.is_string()) out = json.get<std::string>();
    else return false;
    return true;
}

}  // namespace

// Replaces the calls the event held, so an override doesn't add to the template's list. Calls are
// added one by one, so a failure at the second leaves the first in the event.
void SceneReadContext::ReadBoundEvent(const JsonValue& json, BoundEvent& value) {
    value.Clear();
    if (json.is_null()) return;
    if (!json.is_array()) Fail("expected an array of calls");
    SceneReadContext& self = *this;
    for (size_t i = 0; i < json.size(); ++i) {
        SceneDetail::PathScope item(self, i);
        const JsonValue& call = json[i];
        if (!call.is_object()) Fail(R"(expected a call {"target": ..., "method": "Name"})");
        for (auto it = call.begin(); it != call.end(); ++it)
            if (it.key() != "target" && it.key() != "method" && it.key() != "argument") {
                SceneDetail::PathScope member(self, it.key());
                Fail("unknown field");
            }
        Object* target = nullptr;
        {
            SceneDetail::PathScope member(self, "target");
            auto t = call.find("target");
            if (t == call.end()) Fail("missing required field");
            target = ResolveReference(*t, false, &SceneDetail::Accepts<Object>, "an object");
        }
        SceneDetail::PathScope member(self, "method");
        auto m = call.find("method");
        if (m == call.end()) Fail("missing required field");
        if (!m->is_string()) Fail("expected a string");
        const std::string name = m->get<std::string>();
        const ComponentRegistry::MethodInfo* method = m_registry.FindMethod(target, name);
        // The target itself is asked first. Only when it has no such method and is a SceneObject
        // are its components tried in order, and the first that has the method becomes the call's
        // target.
        if (!method)
            if (auto* object = dynamic_cast<SceneObject*>(target))
                for (const auto& c : object->Components())
                    if (c && (method = m_registry.FindMethod(c.get(), name))) {
                        target = c.get();
                        break;
                    }
        if (!method) Fail("no designer-callable method '" + name + "' on the target");
        MethodArgument argument;
        auto a = call.find("argument");
        if (a != call.end() && !ReadArgument(*a, argument)) Fail("the argument must be a bool, int, float or string");
        MethodArgument converted;
        // Conversion is tried for an absent argument too; whether one was written only decides
        // which message a failure gets.
        if (!ComponentRegistry::ConvertArgument(method->argument, argument, converted)) {
            if (a == call.end()) Fail("method '" + name + "' needs an argument");
            Fail("the argument doesn't fit method '" + name + "'");
        }
        value.AddCall(Handle<Object>(target), name, std::move(converted));
    }
}

// False without a list: overrides are read that way, because they name just the fields they
// change.
bool SceneFieldReader::IsRequired(std::string_view name) const {
    return m_required && std::find(m_required->begin(), m_required->end(), name) != m_required->end();
}

// Call it after the fields were read: keys missing from m_seen are reported as unknown, so an
// earlier call would refuse good fields.
void SceneFieldReader::Finish() {
    for (auto it = m_object.begin(); it != m_object.end(); ++it)
        if (std::find(m_seen.begin(), m_seen.end(), it.key()) == m_seen.end()) {
            SceneDetail::PathScope scope(m_context, it.key());
            m_context.Fail("unknown field");
        }
    // Catches required names that are neither in m_seen nor present in the JSON.
    if (m_required)
        for (const std::string& name : *m_required)
            if (std::find(m_seen.begin(), m_seen.end(), name) == m_seen.end() && !m_object.contains(name)) {
                SceneDetail::PathScope scope(m_context, name);
                m_context.Fail("missing required field");
            }
}

}  // namespace Engine
