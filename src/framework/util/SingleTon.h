#pragma once

#include "framework/Prelude.h"

namespace framework {

// The base of a manager that is a plain object, made on first use.
template <class T>
class SingleTon {
public:
    static T& Instance()
    {
        std::unique_ptr<T>& instance = Static<Slot>()._instance;
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }

    static void SetInstance(std::unique_ptr<T> instance) { Static<Slot>()._instance = std::move(instance); }

private:
    struct Slot {
        std::unique_ptr<T> _instance;
    };
};

}
