#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Names.h"

#include <concepts>
#include <string_view>

namespace engine {

// Anything that others may refer to weakly: nodes, components, assets.
class Object {
public:
    virtual ~Object() = default;

    Lifetime Life() const { return existence.Life(); }

private:
    Scope existence;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

// A weak reference. It reads as empty once its object is gone, and following an empty one is an Error, not a crash.
// T may be incomplete wherever the reference is only stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target), life(target ? target->Life() : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : object(other.Get()), life(other.Life())
    {
    }

    T* Get() const { return life.Alive() ? object : nullptr; }
    Lifetime Life() const { return life; }

    explicit operator bool() const { return life.Alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!life.Alive())
            ThrowEmptyRef(TypeName<T>());
        return object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object = nullptr;
    Lifetime life;
};

}
