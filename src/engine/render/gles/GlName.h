/*
 * Wraps a GL object name in a move-only owner: the name is generated when first asked for and
 * deleted in the destructor, so both need a current context.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

/// Owns one GL object, which is made on first use.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() = default;
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    // The old name passes to `other` and is deleted when that is destroyed, not here.
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlName() {
        if (_name)
            Delete(1, &_name);
    }

    GLuint Get() {
        if (!_name)
            Generate(1, &_name);
        return _name;
    }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

} // namespace engine
