#pragma once

#include "veskframework/Common/VeskSetBase.h"

namespace Vesk::inline Common
{
// A store of value entries addressed by int pointers, which hands out the last released slot first.
// It never clears an entry and never moves one: growth adds a block, so references survive an Add.
template <class T>
class VeskSet : public VeskSetBase
{
public:
    VeskSet(int baseCapacity, int ptrsOffset)
        : VeskSetBase(baseCapacity, ptrsOffset, {sizeof(T), &NewBlock, &DeleteBlock})
    {
    }

    // Throws std::out_of_range for a pointer outside the storage.
    T& Get(int ptr) { return *static_cast<T*>(CheckedEntry(ptr)); }
    const T& Get(int ptr) const { return *static_cast<const T*>(CheckedEntry(ptr)); }

    // Unchecked, for a pointer that Add handed out.
    T& operator[](int ptr) { return *static_cast<T*>(Entry(ptr)); }

private:
    static void* NewBlock(int count) { return new T[count](); }
    static void DeleteBlock(void* block) { delete[] static_cast<T*>(block); }
};
}
