/*
 * Builds the service map on first use, independent of the initialisation order of other statics.
 */
#include "Modules/ServiceLocator/Services.h"

namespace Game {

Services::InstanceMap& Services::Instances() {
    static InstanceMap instances = [] {
        InstanceMap map;
        map.reserve(10);
        return map;
    }();
    return instances;
}

}  // namespace Game
