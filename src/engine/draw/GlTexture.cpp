/*
 * Owns one GL texture from construction to destruction, so its context must be current for both
 * and for writing.
 */
#include "engine/draw/GlTexture.h"

#include "engine/draw/Bitmap.h"

#include <GLES2/gl2.h>

namespace engine {

GlTexture::GlTexture(int width, int height)
{
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer only reserves storage; the contents are undefined until written.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GlTexture::~GlTexture()
{
    glDeleteTextures(1, &id);
}

void GlTexture::Write(const Bitmap& bitmap, int left, int top) const
{
    glBindTexture(GL_TEXTURE_2D, id);
    // The bitmap must fit within the texture at this position, or GL reports an error and writes
    // nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}
