#include "engine/draw/SheetDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {
namespace {

// Two keep the largest sheets of a level within a few frames, and leave the other cores to software GL.
constexpr int Workers = 2;

}

SheetDecoder::SheetDecoder()
{
    // The library readies its PNG reader on first use, which two threads must not do at once.
    IMG_Init(IMG_INIT_PNG);
    for (int i = 0; i < Workers; ++i)
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

// The threads are stopped and joined before the members that they use go.
SheetDecoder::~SheetDecoder()
{
    for (std::jthread& worker : workers)
        worker.request_stop();
    changed.notify_all();
    workers.clear();
}

void SheetDecoder::Request(const Order& order, bool first)
{
    {
        const std::lock_guard lock(mutex);
        if (const auto queued = std::ranges::find(waiting, order); first && queued != waiting.end()) {
            waiting.erase(queued);
            waiting.push_front(order);
            return;
        }
        if (IsKnown(order))
            return;
        if (first)
            waiting.push_front(order);
        else
            waiting.push_back(order);
    }
    changed.notify_one();
}

std::vector<SheetDecoder::Decoded> SheetDecoder::TakeFinished()
{
    const std::lock_guard lock(mutex);
    return std::exchange(finished, {});
}

SheetDecoder::Decoded SheetDecoder::Await(const Order& order)
{
    std::unique_lock lock(mutex);
    const auto taken = [&] { return std::ranges::find(finished, order, &Decoded::order); };
    if (!IsKnown(order)) {
        // Nobody has it yet: this thread is as quick as any.
        lock.unlock();
        return DecodeHere(order);
    }
    if (const auto queued = std::ranges::find(waiting, order); queued != waiting.end()) {
        waiting.erase(queued);
        lock.unlock();
        return DecodeHere(order);
    }
    changed.wait(lock, [&] { return taken() != finished.end(); });
    const auto done = taken();
    Decoded decoded = std::move(*done);
    finished.erase(done);
    return decoded;
}

SheetDecoder::Decoded SheetDecoder::DecodeHere(const Order& order)
{
    Decoded decoded{.order = order};
    try {
        if (order.png) {
            decoded.pixels = Bitmap::FromPng(*order.png);
            decoded.pixels.Premultiply();
        } else {
            decoded.pixels = Fonts::Picture(order.letter);
        }
    } catch (const std::exception& fault) {
        decoded.fault = fault.what();
    }
    return decoded;
}

void SheetDecoder::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [&] { return !waiting.empty(); })) {
        Order order = std::move(waiting.front());
        waiting.pop_front();
        busy.push_back(order);

        lock.unlock();
        Decoded decoded = DecodeHere(order);
        lock.lock();

        std::erase(busy, order);
        finished.push_back(std::move(decoded));
        changed.notify_all();
    }
}

bool SheetDecoder::IsKnown(const Order& order) const
{
    return std::ranges::find(waiting, order) != waiting.end() || std::ranges::find(busy, order) != busy.end() ||
           std::ranges::find(finished, order, &Decoded::order) != finished.end();
}

}
