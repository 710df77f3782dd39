/*
 * Routes calls to the pool of their key type in one process-wide map. Adding creates a missing
 * pool, while counting, removing and looking up do not. Lookups of a type without a pool share one
 * empty pool, so enumeration needs no special case.
 */
#include "Modules/ObjectTracker/ObjectTracker.h"

#include <stdexcept>

namespace Game {

namespace {

struct Registry {
    Registry() { instances.reserve(10); }
    ObjectsPoolMap instances;
    std::shared_ptr<ObjectsPool> emptyPool = std::make_shared<ObjectsPool>();
};

// Never destroyed: worlds torn down during static destruction still unregister.
Registry& TheRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

ObjectsPoolMap& ObjectTracker::Instances() { return TheRegistry().instances; }

// A reference to a map entry lasts only until its type is cleared, so callers copy the shared_ptr.
const std::shared_ptr<ObjectsPool>& ObjectTracker::PoolOrEmpty(std::type_index type) {
    Registry& registry = TheRegistry();
    auto found = registry.instances.find(type);
    return found == registry.instances.end() ? registry.emptyPool : found->second;
}

int ObjectTracker::Count(std::type_index type) {
    auto& instances = Instances();
    auto found = instances.find(type);
    return found == instances.end() ? 0 : found->second->Size();
}

void ObjectTracker::Add(Engine::Component* component, std::type_index type) {
    if (!component) throw std::invalid_argument("component");
    auto& pool = Instances()[type];
    // operator[] leaves null for a new type. The key given here lets the pool tell exact entries
    // from derived ones.
    if (!pool) pool = std::make_shared<ObjectsPool>(type);
    pool->Add(component);
}

void ObjectTracker::Remove(Engine::Component* component, std::type_index type) {
    if (!component) throw std::invalid_argument("component");
    auto& instances = Instances();
    auto found = instances.find(type);
    if (found != instances.end()) found->second->Remove(component);
}

void ObjectTracker::SortExistingObjectsByHierarchy() {
    for (auto& [type, pool] : Instances()) pool->SortExistingObjectsByHierarchy();
}

// An open enumerator owns the old pool through its shared_ptr and unlocks that one; the next Add
// makes a new pool.
void ObjectTracker::Clear(std::type_index type) { Instances().erase(type); }

void ObjectTracker::Clear() { Instances().clear(); }

}  // namespace Game
