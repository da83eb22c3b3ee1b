/*
 * Clears a multisampled framebuffer, resolves it into the window's own and waits for the graphics
 * driver to finish. The buffers are made once on construction and reused by each draw, so the same
 * context must be current both times.
 */
#include "scorecard/BareFrame.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace {

constexpr int Samples = 4;

// Works on whichever framebuffer is bound, so the caller binds its own first.
void Attach(GLenum attachment, GLenum format) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, PictureSize.x, PictureSize.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

BareFrame::BareFrame() {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

void BareFrame::Draw() const {
    const auto [width, height] = std::pair(PictureSize.x, PictureSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // A clear obeys the depth mask, which other drawing in this context may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(0.4f, 0.7f, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Only the draw target changes; the multisampled buffer stays bound for reading, and the blit
    // resolves it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFinish();
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("the bare frame was not drawn");
}
