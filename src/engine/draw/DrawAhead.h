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

    // How much a pose magnifies in the direction in which it does so most.
    static float LargestScale(const Pose& pose);

private:
    friend class Renderer;

    // The renderer is there, and what is foreseen reaches it.
    static void Listen();
    static void HandTo(Atlas& atlas);
};

}
