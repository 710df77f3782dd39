#pragma once
#include <memory>

#include "Modules/Elusive/Elusive.h"
#include "Modules/Elusive/IntConcealer.h"

namespace Game {

// A concealed int with a concealer of its own. Copies take the value, never the concealer.
class ElusiveInt : public Elusive<int> {
public:
    ElusiveInt() : Elusive<int>(std::make_shared<IntConcealer>()) {}
    ElusiveInt(int newValue) : Elusive<int>(newValue, std::make_shared<IntConcealer>()) {}
    ElusiveInt(const ElusiveInt& other) : ElusiveInt(other.Get()) {}
    ElusiveInt& operator=(const ElusiveInt& other) {
        Set(other.Get());
        return *this;
    }
};

}  // namespace Game
