// Owns something that a C library made, and gives it back through the library's own function.
#pragma once

#include <memory>

namespace sancak {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* thing) const {
        release(thing);
    }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace sancak
