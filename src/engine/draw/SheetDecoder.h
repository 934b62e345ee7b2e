#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/Fonts.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Turns sheets of pictures from PNG into premultiplied pixels, and letters into their distance fields, on threads of
// its own, so that a frame need not wait for them. A sheet is known by the PNG it was given, which the caller keeps
// alive meanwhile, and a letter by its character.
class SheetDecoder {
public:
    using Png = std::shared_ptr<const std::string>;

    // A sheet, or with no PNG a letter.
    struct Order {
        Png png;
        GlyphOrder letter;

        bool operator==(const Order& other) const
        {
            return png ? png == other.png : !other.png && letter.code == other.letter.code;
        }
    };

    struct Decoded {
        Order order;
        Bitmap pixels;
        std::string fault; // Set when the PNG is damaged, and then no pixels.
    };

    SheetDecoder();
    ~SheetDecoder();
    SheetDecoder(const SheetDecoder&) = delete;
    SheetDecoder& operator=(const SheetDecoder&) = delete;

    // Asked again before it is done, an order is still carried out once. One that is `first` goes before all that are
    // waiting, also when it was asked for before.
    void Request(const Order& order, bool first = false);

    // What is done since the last call, in no particular order.
    std::vector<Decoded> TakeFinished();

    // Waits for that one, asking for it first if need be, and leaves the others waiting to be taken.
    Decoded Await(const Order& order);

    // The same work on the caller's thread.
    static Decoded DecodeHere(const Order& order);

private:
    void Work(const std::stop_token& stop);
    bool IsKnown(const Order& order) const;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Order> waiting;
    std::vector<Order> busy;
    std::vector<Decoded> finished;
    std::vector<std::jthread> workers;
};

}
