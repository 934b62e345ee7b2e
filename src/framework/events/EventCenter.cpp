#include "framework/events/EventCenter.h"

#include <map>

namespace framework {

struct EventCenter::State {
    std::map<EventId, std::shared_ptr<Entry>> m_EventTable;

    // An entry whose listeners have all ended with their owners no longer fixes a signature.
    std::shared_ptr<Entry> FindLive(EventId id) const
    {
        const auto found = m_EventTable.find(id);
        return found != m_EventTable.end() && found->second->Count() > 0 ? found->second : nullptr;
    }
};

std::size_t EventCenter::ListenerCount()
{
    std::size_t count = 0;
    for (const auto& [id, entry] : Static<State>().m_EventTable)
        count += entry->Count();
    return count;
}

std::shared_ptr<EventCenter::Entry>& EventCenter::OnListenerAdding(EventId id, const std::type_info& signature)
{
    std::shared_ptr<Entry> entry = Static<State>().FindLive(id);
    if (entry && entry->Signature() != signature) // A listener of another type cannot be added.
        throw Error("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}", id.name,
                    TypeName(entry->Signature()), TypeName(signature));
    return Static<State>().m_EventTable[id] = std::move(entry);
}

EventCenter::Entry* EventCenter::OnListenerRemoving(EventId id, const std::type_info& signature)
{
    const State& state = Static<State>();
    Entry* entry = state.FindLive(id).get();
    if (!state.m_EventTable.contains(id))
        Log::Info("移除监听错误：没有事件码{0}", id.name); // Nothing to remove: no such event.
    else if (!entry)
        Log::Info("移除监听错误：事件{0}没有对应的委托", id.name); // Nothing to remove: no listener.
    else if (entry->Signature() != signature)                      // A listener of another type cannot be removed.
        throw Error("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", id.name,
                    TypeName(entry->Signature()), TypeName(signature));
    return entry;
}

void EventCenter::OnListenerRemoved(EventId id)
{
    if (State& state = Static<State>(); !state.FindLive(id))
        state.m_EventTable.erase(id);
}

std::shared_ptr<EventCenter::Entry> EventCenter::OnBroadcasting(EventId id, const std::type_info& signature)
{
    std::shared_ptr<Entry> entry = Static<State>().FindLive(id);
    if (entry && entry->Signature() != signature) // The listeners are of another type.
        throw Error("广播事件错误：事件{0}对应的委托有不同类型", id.name);
    return entry;
}

}
