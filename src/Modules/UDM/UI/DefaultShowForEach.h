/*
 * Keeps a column of conditional blocks in step with a list and lets a drop-down choose the visible
 * one. The set-up order is fixed: the container must be given before Init, and Init must come
 * before the first frame step. A pick in the drop-down only stores the selected item; each block's
 * own condition reads it and shows or hides the block. Every step compares the list with the
 * cached copy and reconciles the blocks when they differ.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/UDM/UI/CustomCallbacksComponent.h"
#include "Modules/UDM/UI/DefaultDropdown.h"
#include "Modules/UDM/UI/EmptyContainer.h"
#include "Modules/UDM/UI/IContainer.h"
#include "Modules/UDM/UI/ValueText.h"

namespace UDM::UI {

// One block of widgets per item of a list the page may change in place, and a drop-down that
// picks which block is shown (or every block, with ShowEverything). Blocks of remaining items
// keep their widgets when the list changes; each distinct item has one block.
template <class T>
class DefaultShowForEach : public IShowForEach<T>, public std::enable_shared_from_this<DefaultShowForEach<T>> {
public:
    // Binds to the per-frame driver, which then owns this object.
    void SetVisualElement(CustomCallbacksComponent& visualElement) {
        m_visual = &visualElement;
        // The object must already be owned by a shared_ptr here, as it must in Init.
        auto self = this->shared_from_this();
        m_update = visualElement.onUpdate.Subscribe([self] { self->Step(); });
    }
    void SetContainer(IContainer& parentContainer) { m_parentContainer = &parentContainer; }

    void Init(std::vector<T>& items, std::function<void(IContainer&, const T&)> sectionConstructor, bool withBackground) {
        m_items = &items;
        m_sectionConstructor = std::move(sectionConstructor);
        m_withBackground = withBackground;
        // The closures stored in widgets hold weak references, so they do not keep this object
        // alive. Once it is gone, the conditions answer false.
        std::weak_ptr<DefaultShowForEach> weak = this->shared_from_this();
        m_parentContainer->ShowIf(
            [weak] {
                auto self = weak.lock();
                return self && !self->m_showEverything;
            },
            [this, weak](IContainer& container) {
                // The selection starts as T{}. With int items {3, 5}, the starting 0 is not
                // listed, so DefaultDropdownT falls back to index 0 and reports 3 at its first
                // step, which selects the block of 3.
                auto& dropdown = container.Dropdown<T>(
                    Getter<T>([weak] {
                        auto self = weak.lock();
                        return self ? self->m_selectedItem : T{};
                    }),
                    *m_items);
                dropdown.OnValueChanged([weak](const T& value) {
                    auto self = weak.lock();
                    if (!self) return;
                    // Stored before the page's callback runs, so code called from there already
                    // sees the new selection.
                    self->m_selectedItem = value;
                    if (self->m_onChanged) self->m_onChanged(value);
                });
                m_dropdown = &dropdown;
            });
        // Kept for later use, because RecreateItems adds the blocks of new items to this column
        // long after set-up.
        m_itemsContainer = m_parentContainer->VerticalBlock();
        m_parentContainer = nullptr;  // only valid during set-up
        RecreateItems();
    }

    IShowForEach<T>& ProvideNewOptions(std::vector<T>& options) override {
        m_items = &options;
        // The drop-down goes first: if it has already started, it may report a new selection
        // before the blocks are rebuilt.
        if (m_dropdown) m_dropdown->ProvideNewOptions(options);
        if (m_cachedItems) RecreateItems();
        return *this;
    }
    IShowForEach<T>& CustomNaming(std::function<std::string(const T&)> namingFunction) override {
        // This copy serves only the duplicate warning; the visible names come from the drop-down.
        m_namingFunction = namingFunction;
        if (m_dropdown) m_dropdown->CustomNaming(std::move(namingFunction));
        return *this;
    }
    IShowForEach<T>& OnValueChanged(std::function<void(const T&)> action) override {
        m_onChanged = std::move(action);
        return *this;
    }
    IShowForEach<T>& ShowEverything(bool everything) override {
        // Needs no rebuild, since the blocks' conditions and the drop-down's own condition read
        // the flag when they are next polled.
        m_showEverything = everything;
        return *this;
    }

    // The comparison depends on order, so a reordered list counts as changed. Going from {a, b} to
    // {b, a} adds and removes nothing and only moves the blocks.
    bool HasItemsChanged() const { return DefaultDropdownT<T>::Changed(m_cachedItems, *m_items); }

    void RecreateItems() {
        // Cached first, so that the next step does not see the same change again.
        m_cachedItems = *m_items;
        std::vector<size_t> vanished;
        for (size_t i = 0; i < m_itemContainers.size(); ++i)
            if (std::find(m_items->begin(), m_items->end(), m_itemContainers[i].first) == m_items->end())
                vanished.push_back(i);
        // Holds copies, so a section constructor that edits the page's list cannot invalidate the
        // loop that builds the blocks.
        std::vector<T> added;
        for (size_t i = 0; i < m_items->size(); ++i) {
            const T& item = (*m_items)[i];
            // Looks for an equal item earlier in the list: in {a, b, a} the third entry finds the
            // first and is skipped.
            if (std::find(m_items->begin(), m_items->begin() + static_cast<std::ptrdiff_t>(i), item) !=
                m_items->begin() + static_cast<std::ptrdiff_t>(i)) {
                Engine::Log::Warning(fmt::format("[DebugMenu] item \"{}\" is listed twice; it has one block", Name(item)));
                continue;
            }
            if (!Find(item)) added.push_back(item);
        }
        // Erasing from the back keeps the remaining indices right. With vanished {1, 3}, erasing 1
        // first would move entry 3 to index 2.
        for (auto it = vanished.rbegin(); it != vanished.rend(); ++it) {
            if (auto& block = m_itemContainers[*it].second) Engine::Destroy(block->Owner());
            m_itemContainers.erase(m_itemContainers.begin() + static_cast<std::ptrdiff_t>(*it));
        }
        std::weak_ptr<DefaultShowForEach> weak = this->shared_from_this();
        for (const T& item : added) {
            // The closure holds a bare this, and the inner one refers to this closure's copy of
            // the item, so both rely on being run during the call that receives them.
            auto build = [this, item](IContainer& container) {
                if (m_withBackground)
                    container.WithBackground([this, &item](IContainer& inner) { m_sectionConstructor(inner, item); });
                else
                    m_sectionConstructor(container, item);
            };
            EmptyContainerIf& block = m_itemsContainer->ShowIfEx(
                [weak, item] {
                    auto self = weak.lock();
                    return self && (self->m_showEverything || self->m_selectedItem == item);
                },
                build);
            m_itemContainers.emplace_back(item, Engine::Handle<EmptyContainerIf>(&block));
        }
        // New blocks were appended at the end of the column, so the list order is restored here.
        // An item without a live block takes no position.
        int position = 0;
        for (const T& item : *m_items)
            if (Engine::Handle<EmptyContainerIf>* block = Find(item); block && *block)
                (*block)->Owner()->GetTransform().SetSiblingIndex(position++);
    }

    // The item's block (for tests and tools).
    EmptyContainerIf* BlockOf(const T& item) {
        Engine::Handle<EmptyContainerIf>* block = Find(item);
        return block && *block ? block->Get() : nullptr;
    }
    const T& SelectedItem() const { return m_selectedItem; }

private:
    // A linear search that asks only == of T. The pointer is good until m_itemContainers next
    // grows or shrinks.
    Engine::Handle<EmptyContainerIf>* Find(const T& item) {
        for (auto& [key, block] : m_itemContainers)
            if (key == item) return &block;
        return nullptr;
    }
    std::string Name(const T& item) const { return m_namingFunction ? m_namingFunction(item) : ValueText(item); }

    void Step() {
        if (HasItemsChanged()) RecreateItems();
    }

    std::function<void(const T&)> m_onChanged;
    std::function<std::string(const T&)> m_namingFunction;
    CustomCallbacksComponent* m_visual = nullptr;  // owns this object
    std::function<void(IContainer&, const T&)> m_sectionConstructor;
    bool m_showEverything = false;
    bool m_withBackground = false;
    IContainer* m_parentContainer = nullptr;
    std::unique_ptr<IContainer> m_itemsContainer;
    IDropdown<T>* m_dropdown = nullptr;
    // Stays in order of creation; the order on screen comes from the sibling indices.
    std::vector<std::pair<T, Engine::Handle<EmptyContainerIf>>> m_itemContainers;
    T m_selectedItem{};
    std::vector<T>* m_items = nullptr;  // the caller's list
    std::optional<std::vector<T>> m_cachedItems;
    Engine::EventSubscription m_update;
};

}  // namespace UDM::UI
