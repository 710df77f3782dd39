/*
 * Builds the menu panel once, when the controller is created: an instantiated section template
 * becomes the panel, and the registered pages are added to it as sub-sections. Pages are first
 * created and sorted, then built, and a page that throws at either stage is logged and skipped
 * while the rest carry on. Showing and hiding switch the panel's root object and, if there is one,
 * the background. The root's own active flag is the record of whether the menu is open.
 */
#include "Modules/UDM/DebugMenuController.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/UI/Selectable.h"
#include "Engine/World.h"
#include "Modules/UDM/UI/DefaultContainer.h"
#include "Modules/UDM/UI/MenuSection.h"

namespace UDM {

namespace {

// Holds plain pointers that own nothing: OnCreate adds a controller and OnDestroy must take it out
// again.
std::vector<DebugMenuController*>& Live() {
    static std::vector<DebugMenuController*> controllers;
    return controllers;
}

// Rethrows the error to recover its type; anything not derived from std::exception has no message
// to read.
std::string What(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// Returns the list itself, not a copy, so creating or destroying a controller while looping over
// it invalidates the iterators.
const std::vector<DebugMenuController*>& DebugMenuController::All() { return Live(); }

std::vector<DebugMenuController::Page> DebugMenuController::CreatePages(
    const std::vector<DebugMenuRegistry::Entry>& entries) {
    std::vector<std::pair<std::string, Page>> pages;
    for (const DebugMenuRegistry::Entry& entry : entries) {
        try {
            auto page = entry.create();
            // Name() is read inside the try and kept as the sort key, so a throw drops just this
            // page and the sort never calls page code.
            std::string name = page->Name();
            pages.push_back({std::move(name), Page{entry.typeName, std::move(page)}});
        } catch (...) {
            Engine::Log::Error(fmt::format("[DebugMenu] page {} skipped: {}", entry.typeName, What(std::current_exception())));
        }
    }
    // Ordinal: byte by byte, case-sensitive.
    std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Page> out;
    for (auto& named : pages) out.push_back(std::move(named.second));
    return out;
}

void DebugMenuController::OnCreate() {
    // Joins the list before the checks, so OnDestroy has an entry to remove even when setup stops
    // early.
    Live().push_back(this);
    if (!m_container || !m_registry) {
        Engine::Log::Error("[DebugMenu] the menu has no container or registry");
        return;
    }
    Engine::Transform& parent = m_container->Owner()->GetTransform();
    Engine::SceneObject* root = Engine::Instantiate(Engine::TemplateRef(m_registry->debugMenuSection), parent.Position(),
                                                    parent.Rotation(), &parent);
    auto* section = root->GetComponent<UI::MenuSection>();
    if (!section) {
        // m_selectionSection is still empty here, so after this return the menu counts as not
        // shown.
        Engine::DestroyImmediate(root);
        Engine::Log::Error("[DebugMenu] the debugMenuSection template lacks its MenuSection");
        return;
    }
    m_selectionSection = Engine::Handle<Engine::SceneObject>(root);

    UI::DefaultContainer container(*section, m_registry);
    for (Page& page : CreatePages(DebugMenuRegistry::Entries())) {
        try {
            container.Section(page.page);
            // A page is kept only once its section has been built; the section was given its own
            // shared reference by the call above.
            m_menus.push_back(std::move(page.page));
        } catch (...) {
            Engine::Log::Error(fmt::format("[DebugMenu] page {} skipped: {}", page.typeName, What(std::current_exception())));
        }
    }

    if (m_background) {
        auto* button = m_background->Owner()->AddComponent<Engine::UI::Button>();
        m_backgroundClick = button->onClick.Subscribe([this] { SetDebugMenuShown(false); });
    }
    root->SetActive(false);
}

void DebugMenuController::OnDestroy() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The click callback captures this, so it must not stay subscribed after the controller is
    // gone.
    m_backgroundClick.Reset();
    m_menus.clear();
}

void DebugMenuController::SetDebugMenuShown(bool shown) {
    if (m_selectionSection) m_selectionSection->SetActive(shown);
    if (m_background) m_background->Owner()->SetActive(shown);
}

bool DebugMenuController::IsDebugMenuShown() const { return m_selectionSection && m_selectionSection->IsActiveSelf(); }

Engine::SceneObject* DebugMenuController::DebugButton() const { return m_debugButton ? m_debugButton->Owner() : nullptr; }

void DebugMenuController::SetDebugButtonVerticalAnchor(float value) {
    if (!m_debugButton) return;
    Engine::UI::RectTransform& rect = *m_debugButton;
    // Both anchors get the same y, so they span no vertical range: with x values of 0.5 and a
    // value of 1, both anchors and the pivot become (0.5, 1).
    rect.SetAnchorMin({rect.AnchorMin().x, value});
    rect.SetAnchorMax({rect.AnchorMax().x, value});
    rect.SetPivot({rect.Pivot().x, value});
}

DebugMenuController* DebugMenuLoading::LoadDefaultDebugMenu() {
    Engine::SceneObject* object =
        Engine::Instantiate(Engine::TemplateRef(std::string(kTemplatePath)), Engine::Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    Engine::KeepAcrossLoads(object);
    auto* controller = object->GetComponent<DebugMenuController>();
    // Callers get a controller or an exception, never null.
    if (!controller) throw std::logic_error("the DefaultDebugMenu template lacks its DebugMenuController");
    return controller;
}

}  // namespace UDM
