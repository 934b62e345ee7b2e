#pragma once

#include "framework/Prelude.h"
#include "framework/events/GameEvent.h"

#include <typeindex>

namespace framework {

// A value of any enumeration, together with that enumeration.
struct EventId {
    template <class E>
        requires std::is_enum_v<E>
    EventId(E member) : enumeration(typeid(E)), value(static_cast<int>(member)), name(NameOf(member))
    {
    }

    bool operator<(const EventId& other) const
    {
        return value != other.value ? value < other.value : enumeration < other.enumeration;
    }

    std::type_index enumeration;
    int value;
    std::string_view name;
};

// The event bus. The listeners of one id share one signature, run at once in the order they were added, and end with
// their owners, whether or not they are ever removed. A signature that does not match is an Error.
//
//     EventCenter::AddListener(GameEvent::金币变化, {this, &CoinRoot::UpdateCoinCount});
//     EventCenter::AddListener<PropType>(GameEvent::道具数量变化, {this, &Prop::PropCountChanged});
class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventId id, std::type_identity_t<Callback<Args...>> callback)
    {
        std::shared_ptr<Entry>& entry = OnListenerAdding(id, typeid(Callback<Args...>));
        if (!entry)
            entry = std::make_shared<Listeners<Args...>>();
        static_cast<Listeners<Args...>&>(*entry).signal.Add(std::move(callback));
    }

    template <class... Args>
    static void RemoveListener(EventId id, const std::type_identity_t<Callback<Args...>>& callback)
    {
        if (Entry* entry = OnListenerRemoving(id, typeid(Callback<Args...>)))
            static_cast<Listeners<Args...>*>(entry)->signal.Remove(callback);
        OnListenerRemoved(id);
    }

    // Calls those who were listening when it began. An error in one of them goes back to the raiser.
    template <class... Args>
    static void Broadcast(EventId id, const Args&... args)
    {
        if (const std::shared_ptr<Entry> entry = OnBroadcasting(id, typeid(Callback<Args...>)))
            static_cast<Listeners<Args...>&>(*entry).signal.Emit(args...);
    }

    // Over all ids.
    static std::size_t ListenerCount();

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual const std::type_info& Signature() const = 0;
        virtual std::size_t Count() const = 0;
    };

    template <class... Args>
    struct Listeners final : Entry {
        const std::type_info& Signature() const override { return typeid(Callback<Args...>); }
        std::size_t Count() const override { return signal.Count(); }

        Signal<Args...> signal;
    };

    struct State;

    static std::shared_ptr<Entry>& OnListenerAdding(EventId id, const std::type_info& signature);
    static Entry* OnListenerRemoving(EventId id, const std::type_info& signature);
    static void OnListenerRemoved(EventId id);
    static std::shared_ptr<Entry> OnBroadcasting(EventId id, const std::type_info& signature);
};

}
