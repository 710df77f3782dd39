#pragma once
#include <memory>
#include <utility>

#include "Modules/Elusive/IConcealer.h"

namespace Game {

// Keeps a value in memory only in disguise; revealed on every read, disguised afresh on every write.
// Not copyable: copies would share one concealer and break each other's disguise.
template <class T>
class Elusive {
public:
    struct ValueObjectWrapper {
        T value;
    };

    // A null concealer stores the value plain.
    explicit Elusive(std::shared_ptr<IConcealer<T>> concealer) : m_concealer(std::move(concealer)) { Set(T{}); }
    Elusive(T newValue, std::shared_ptr<IConcealer<T>> concealer) : m_concealer(std::move(concealer)) {
        Set(newValue);
    }
    Elusive(const Elusive&) = delete;
    Elusive& operator=(const Elusive&) = delete;

    T Get() const { return m_concealer ? m_concealer->Reveal(m_value->value) : m_value->value; }

    void Set(T newValue) {
        if (m_concealer) {
            m_concealer->Refresh();
            newValue = m_concealer->Conceal(newValue);
        }
        m_value = std::make_unique<ValueObjectWrapper>(ValueObjectWrapper{newValue});
    }

private:
    std::unique_ptr<ValueObjectWrapper> m_value;
    std::shared_ptr<IConcealer<T>> m_concealer;
};

}  // namespace Game
