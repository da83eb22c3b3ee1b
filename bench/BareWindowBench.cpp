// The floor under every drawn figure: a window of the game's size and multisampling that only clears and presents.

#include "engine/device/desktop/Window.h"
#include "support/Measures.h"

#include <GLES3/gl3.h>

namespace {

using namespace engine;

constexpr Size2 Size{540, 960};
constexpr int Samples = 4;

class BareWindow {
public:
    // The buffers end with the window's context.
    BareWindow() {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    }

    /// False when the driver refused any of it.
    bool DrawFrame() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glClearColor(0.4f, 0.7f, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, Size.x, Size.y, 0, 0, Size.x, Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        _window.Present();
        glFinish();
        return glGetError() == GL_NO_ERROR;
    }

private:
    static void Attach(GLenum attachment, GLenum format) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, Size.x, Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    Window _window{{.size = Size, .offscreen = true}};
    GLuint _framebuffer = 0;
};

/// Time and memory mean most when this runs alone, before anything else has loaded the graphics driver.
void BareWindowFirstFrame(benchmark::State& state) {
    std::optional<BareWindow> window;
    for ([[maybe_unused]] auto iteration : state) {
        if (!window.emplace().DrawFrame())
            state.SkipWithError("the frame was not drawn");
    }
    state.counters["residentMB"] = ResidentMegabytes();
}

void BareWindowFrame(benchmark::State& state) {
    BareWindow window;
    bool drawn = window.DrawFrame();
    MeasureSteps(state, [&] { drawn &= window.DrawFrame(); });
    if (!drawn)
        state.SkipWithError("a frame was not drawn");
}

BENCHMARK(BareWindowFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindowFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
