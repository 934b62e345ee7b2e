/*
 * Draws the scene into a texture through a framebuffer of its own, and can read the result back as
 * a bitmap. The functions at the end share one target, so its size and its patience carry over
 * from one call to the next. A screenshot is a drawing followed by a read.
 */
#include "engine/host/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/draw/Renderer.h"
#include "engine/host/GlWindow.h"
#include "engine/host/LeakCheck.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// The driver is slow to start, so the context belongs to the process and serves one engine after another.
struct Context {
    Context()
    {
        // Statics are destroyed in reverse, so the leak check, made second, runs while the window
        // still stands.
        static const GlWindow window(GlWindow::Kind::Offscreen, "");
        [[maybe_unused]] static const LeakCheck leakCheck;
    }
};

class OffscreenTarget {
public:
    OffscreenTarget()
    {
        glGenFramebuffers(1, &framebuffer);
        renderer.SetPatient(true);
    }
    ~OffscreenTarget() { glDeleteFramebuffers(1, &framebuffer); }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    DrawCounts Draw(int pixelWidth)
    {
        // The texture is kept from frame to frame and made anew only for the first one or another
        // width.
        if (!pixels || viewport.width != pixelWidth)
            Resize(pixelWidth);
        const DrawCounts counts = renderer.DrawFrame(viewport);
        // Waits for the GL to carry out the frame, so that a caller's timing covers the drawing
        // and not just the queueing.
        glFinish();
        return counts;
    }

    void SetPatient(bool patient) { renderer.SetPatient(patient); }

    Bitmap Read() const
    {
        Bitmap picture(viewport.width, viewport.height);
        glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        // GL hands over the bottom row first, while a picture starts at the top.
        picture.FlipVertically();
        return picture;
    }

private:
    void Resize(int width)
    {
        // A screen twice as high as it is wide turns a width of 540 into a height of 1080.
        const auto height = static_cast<int>(std::lround(static_cast<float>(width) * Screen::Height() / Screen::Width));
        viewport = {0, 0, width, height};
        pixels.emplace(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels->Id(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Error("Cannot draw a picture of {} by {} pixels.", width, height);
    }

    // Declared first, so that the context is there before the renderer and the framebuffer are
    // made.
    Context context;
    Renderer renderer;
    GLuint framebuffer = 0;
    std::optional<GlTexture> pixels;
    Viewport viewport;
};

}

DrawCounts DrawOffscreen(int pixelWidth)
{
    return Static<OffscreenTarget>().Draw(pixelWidth);
}

void SetOffscreenPatient(bool patient)
{
    Static<OffscreenTarget>().SetPatient(patient);
}

Bitmap TakeScreenshot(int pixelWidth)
{
    DrawOffscreen(pixelWidth);
    return Static<OffscreenTarget>().Read();
}

void SaveScreenshot(const std::string& pngPath, int pixelWidth)
{
    TakeScreenshot(pixelWidth).SavePng(pngPath);
}

}
