#pragma once

namespace engine {

struct Bitmap;

// A smoothly filtered RGBA texture of the current GL context.
class GlTexture {
public:
    GlTexture(int width, int height);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned Id() const { return id; }
    void Write(const Bitmap& bitmap, int left, int top) const;

private:
    unsigned id = 0;
};

}
