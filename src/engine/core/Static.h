#pragma once

#include "engine/core/Error.h"
#include "engine/core/Names.h"

#include <memory>

namespace engine {
namespace statics {

// Remembers how to destroy a static that has just been made.
void Enlist(void (*destroy)());

// Destroys them all, the latest first.
void Clear();

template <class T>
inline T* instance = nullptr;

template <class Interface>
struct Provider {
    std::unique_ptr<Interface> service;
};

}

// The one T of the running engine, made on first use and destroyed with the engine. All state that would be a global
// lives here, so that a process can run the game, stop it and run it again. Game thread only.
template <class T>
T& Static()
{
    if (!statics::instance<T>) [[unlikely]] {
        statics::instance<T> = new T();
        statics::Enlist([] { delete std::exchange(statics::instance<T>, nullptr); });
    }
    return *statics::instance<T>;
}

// Ports: a lower layer declares an interface and reaches it with Service; a higher one fills it with Provide.
template <class Interface>
void Provide(std::unique_ptr<Interface> service)
{
    Static<statics::Provider<Interface>>().service = std::move(service);
}

template <class Interface>
Interface* FindService()
{
    return Static<statics::Provider<Interface>>().service.get();
}

template <class Interface>
Interface& Service()
{
    if (Interface* service = FindService<Interface>())
        return *service;
    throw Error("Nothing provides {}.", TypeName<Interface>());
}

// Fills the port unless someone, such as a test, already has.
template <class Interface, class Implementation, class... Args>
void ProvideDefault(Args&&... args)
{
    if (!FindService<Interface>())
        Provide<Interface>(std::make_unique<Implementation>(std::forward<Args>(args)...));
}

}
