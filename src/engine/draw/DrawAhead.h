#pragma once

#include <string_view>

namespace engine {

class Atlas;
class Node;
struct Pose;
class Sprite;
class Template;

// Tells the renderer what is about to be shown, so that it brings the pictures to the graphics card over the frames
// before they are first drawn rather than in that frame. A game without a window keeps nothing of it.
class DrawAhead {
public:
    // Whatever a copy of it shows at first, its inactive parts too.
    static void Template(const engine::Template& from);

    // Whatever the tree shows, its inactive parts too, as large as it is now.
    static void Tree(const Node& root);

    // Its largest size, in screen units to one of its own: a picture that is drawn smaller needs nothing more.
    static void Picture(const Sprite& sprite, float magnification = 1);
    static void Text(std::string_view utf8);

    // How much a pose magnifies in the direction in which it does so most. One that has shrunk to nothing, as a
    // dialog does before it pops in, is taken at its own size.
    static float LargestScale(const Pose& pose);

    // Whether all that the tree shows now can be drawn in this frame. What cannot is readied before anything else
    // foreseen. Always so without a renderer.
    static bool IsReady(const Node& root);

    // Whether there is a renderer to tell.
    static bool IsListening();

private:
    friend class Renderer;

    // The renderer and its atlas are there, or, with none, gone.
    static void Listen(Atlas* atlas);
    static void HandTo(Atlas& atlas);

    // How many trees were not ready since the last call.
    static int TakeNotReady();
};

}
