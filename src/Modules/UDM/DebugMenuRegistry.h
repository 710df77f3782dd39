#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Modules/UDM/ADebugMenu.h"

namespace UDM {

// The page classes of the program. A page class registers itself in its own source file with
// UDM_DEBUG_MENU(Type); the game library is linked whole, so every registration runs.
class DebugMenuRegistry {
public:
    struct Entry {
        std::string typeName;
        std::function<std::shared_ptr<ADebugMenu>()> create;
    };

    DebugMenuRegistry() = delete;

    // Registration order; registering a type name twice keeps the first.
    static const std::vector<Entry>& Entries();

    template <class T>
    static bool Register(std::string typeName) {
        static_assert(std::is_base_of_v<ADebugMenu, T>, "a debug page derives from ADebugMenu");
        static_assert(!std::is_abstract_v<T>, "only concrete page classes are pages");
        static_assert(std::is_default_constructible_v<T>, "a page has a parameterless constructor");
        return Add({std::move(typeName), [] { return std::static_pointer_cast<ADebugMenu>(std::make_shared<T>()); }});
    }

private:
    static bool Add(Entry entry);
};

}  // namespace UDM

#define UDM_DETAIL_CONCAT2(a, b) a##b
#define UDM_DETAIL_CONCAT(a, b) UDM_DETAIL_CONCAT2(a, b)
// Makes a page class appear in every debug menu; use once, at namespace scope of its source file.
#define UDM_DEBUG_MENU(Type) \
    [[maybe_unused]] static const bool UDM_DETAIL_CONCAT(udmDebugMenuRegistered_, __LINE__) = \
        ::UDM::DebugMenuRegistry::Register<Type>(#Type)
