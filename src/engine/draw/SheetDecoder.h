#pragma once

#include "engine/draw/Bitmap.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Turns sheets of pictures from PNG into premultiplied pixels on threads of its own, so that a frame need not wait
// for the largest of them. A sheet is known by the PNG it was given, which the caller keeps alive meanwhile.
class SheetDecoder {
public:
    using Png = std::shared_ptr<const std::string>;

    struct Decoded {
        Png png;
        Bitmap pixels;
        std::string fault; // Set when the PNG is damaged, and then no pixels.
    };

    SheetDecoder();
    ~SheetDecoder();
    SheetDecoder(const SheetDecoder&) = delete;
    SheetDecoder& operator=(const SheetDecoder&) = delete;

    // Asked again before it is done, a sheet is still decoded once.
    void Request(const Png& png);

    // What is done since the last call, in no particular order.
    std::vector<Decoded> TakeFinished();

    // Waits for that one, asking for it first if need be, and leaves the others waiting to be taken.
    Decoded Await(const Png& png);

    // The same work on the caller's thread.
    static Decoded DecodeHere(const Png& png);

private:
    void Work(const std::stop_token& stop);
    bool IsKnown(const Png& png) const;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Png> waiting;
    std::vector<Png> busy;
    std::vector<Decoded> finished;
    std::vector<std::jthread> workers;
};

}
