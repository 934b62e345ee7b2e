#pragma once

struct SDL_Window;

namespace engine {

// SDL's video system, one window and its OpenGL ES 2 context, which is current for as long as this lasts.
class GlWindow {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    enum class Kind {
        Desktop,   // Upright like a phone, as large as suits the display, and at first hidden.
        Offscreen, // Needs no display, and is there only for its context.
    };

    // A FatalError when there is no display or no GL.
    GlWindow(Kind kind, const char* title);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window; }

    // As the pointer measures it, and in real pixels, of which a dense display has more.
    Size Points() const;
    Size Pixels() const;

private:
    void Open(Kind kind, const char* title);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}
