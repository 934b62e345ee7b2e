#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something to call later, with the owner it ends with: `{this, &Prop::OnClick}`, `{this, [this] { ... }}`, or a
// plain function. Calling it after its owner has gone does nothing, so a lambda may capture that owner.
// Two callbacks are equal when they are the same operation on the same target; a lambda equals only its copies.
template <class... Args>
class Callback {
public:
    Callback() = default;

    Callback(void (*function)(Args...)) : life(Lifetime::Forever()), body(MakeBody(function, nullptr, function)) {}

    template <std::derived_from<Object> Owner, class Class, class Result>
    Callback(Owner* owner, Result (Class::*method)(Args...))
        : life(owner->Life()),
          body(MakeBody([owner, method](Args... args) { (owner->*method)(std::move(args)...); }, owner, method))
    {
    }

    template <std::invocable<Args...> Lambda>
    Callback(const Object* owner, Lambda lambda) : life(owner->Life()), body(MakeBody(std::move(lambda), owner))
    {
    }

    template <std::invocable<Args...> Lambda>
    Callback(Lifetime owner, Lambda lambda) : life(owner), body(MakeBody(std::move(lambda), nullptr))
    {
    }

    // False when it is empty or its owner has gone.
    explicit operator bool() const { return life.Alive(); }

    void operator()(Args... args) const
    {
        // The copy keeps the running code intact should it replace this very callback.
        if (const auto running = body; life.Alive())
            running->call(std::move(args)...);
    }

    // The class of the object it is bound to, if any.
    const std::type_info* OwnerType() const { return body ? body->ownerType : nullptr; }

    bool operator==(const Callback& other) const
    {
        return body == other.body || (life == other.life && body && other.body && body->operation != Operation() &&
                                      body->operation == other.body->operation);
    }

private:
    using Operation = std::array<char, 2 * sizeof(void*)>;

    struct Body {
        std::function<void(Args...)> call;
        const std::type_info* ownerType = nullptr;
        Operation operation{};
    };

    template <class Pointer = void*>
    static std::shared_ptr<const Body> MakeBody(std::function<void(Args...)> call, const Object* owner,
                                                Pointer operation = nullptr)
    {
        static_assert(sizeof(Pointer) <= sizeof(Operation));
        auto made = std::make_shared<Body>();
        made->call = std::move(call);
        made->ownerType = owner ? &typeid(*owner) : nullptr;
        std::memcpy(made->operation.data(), &operation, sizeof(Pointer));
        return made;
    }

    Lifetime life;
    std::shared_ptr<const Body> body;
};

template <class Owner, class Class, class Result, class... Args>
Callback(Owner*, Result (Class::*)(Args...)) -> Callback<Args...>;

// A list of callbacks. Emit calls those that were there when it began, so a listener may add and remove freely.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener)
    {
        std::erase_if(listeners, [](const auto& known) { return !known; });
        listeners.push_back(std::move(listener));
    }

    // Removes the latest registration.
    void Remove(const Callback<Args...>& listener)
    {
        if (const auto found = std::find(listeners.rbegin(), listeners.rend(), listener); found != listeners.rend())
            listeners.erase(std::next(found).base());
    }

    // Those whose owners are still there.
    std::size_t Count() const
    {
        return static_cast<std::size_t>(
            std::count_if(listeners.begin(), listeners.end(), [](const auto& known) { return bool(known); }));
    }

    void Emit(const Args&... args) const
    {
        if (listeners.size() == 1)
            return listeners.front()(args...);
        for (const auto& listener : std::vector(listeners))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

}
