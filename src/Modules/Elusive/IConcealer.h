#pragma once

namespace Game {

// A reversible disguise for values kept in memory.
template <class T>
class IConcealer {
public:
    virtual ~IConcealer() = default;
    virtual T Conceal(T value) = 0;
    virtual T Reveal(T value) = 0;
    // Moves to the next disguise; values concealed before no longer reveal.
    virtual void Refresh() = 0;
};

}  // namespace Game
