#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/gles/GlName.h"

#include <optional>

namespace engine {

class Shader;
struct DrawItem;

/// Where a draw list is seen from.
struct ViewMatrices {
    Mat4 worldToView;
    Mat4 worldToClip;
};

/// A shader, compiled for one choice of which of its samplers have a texture.
class Program {
public:
    /// Bit n of `textured` stands for the shader's sampler n, which reads texture unit n. A fault is logged.
    Program(const Shader& shader, unsigned textured);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool IsUsable() const { return _linked; }
    /// Makes it the current program, with the item's values.
    void Use(const DrawItem& item, const ViewMatrices& view);

private:
    struct Uniform {
        PropertyName name;
        GLint location = -1;
        int components = 1;
        /// 0 unless it is an array.
        int length = 0;
        /// GL starts a uniform at zero too.
        Vec4 value{0};
    };

    void FindUniforms(const Shader& shader);
    void SetMatrices(const DrawItem& item, const ViewMatrices& view) const;
    static void Send(const Uniform& uniform, const float* values, int count);

    GLuint _name;
    bool _linked = false;
    std::vector<Uniform> _uniforms;
    GLint _objectToClip = -1;
    GLint _objectToWorld = -1;
    GLint _worldToClip = -1;
    GLint _normalToView = -1;
    GLint _blendWeight = -1;
};

} // namespace engine
