/*
 * Keeps the page list in a function-local static, so a registration running during another source
 * file's static initialisation finds the list already constructed.
 */
#include "Modules/UDM/DebugMenuRegistry.h"

namespace UDM {

namespace {

std::vector<DebugMenuRegistry::Entry>& Storage() {
    static std::vector<DebugMenuRegistry::Entry> entries;
    return entries;
}

}  // namespace

const std::vector<DebugMenuRegistry::Entry>& DebugMenuRegistry::Entries() { return Storage(); }

bool DebugMenuRegistry::Add(Entry entry) {
    for (const Entry& e : Storage())
        if (e.typeName == entry.typeName) return false;
    Storage().push_back(std::move(entry));
    return true;
}

}  // namespace UDM
