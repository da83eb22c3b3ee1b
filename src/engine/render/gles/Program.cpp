/*
 * Compiles a shader into a GL program and feeds it an item's values. The constructor builds both
 * stages from one source, links them and, if that works, lists the uniforms that material
 * properties can set. Use makes the program current before it sends anything, because uniform
 * calls go to the current program. Values stay in the program between uses, so an unchanged
 * property that is no array is not sent again.
 */
#include "engine/render/gles/Program.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <array>

namespace engine {
namespace {

using Message = std::array<char, 1024>;

// The version line has to come first in GLSL. For the samplers _MainTex and _Mask, a `textured` of
// 2 defines HAS_Mask alone.
std::string StageSource(const Shader& shader, GLenum stage, unsigned textured) {
    std::string source =
        fmt::format("#version 300 es\n#define {}\n", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT");
    for (std::size_t i = 0; i < shader.Samplers().size(); ++i) {
        if (textured & (1u << i))
            source += fmt::format("#define HAS{}\n", shader.Samplers()[i]);
    }
    return source + shader.Source();
}

/// Adds the compiler's words to `report`.
void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string& report) {
    const GLuint compiled = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    // The result is not checked here: a failed compile makes the link fail, and the report then
    // explains why.
    glCompileShader(compiled);
    Message message{};
    glGetShaderInfoLog(compiled, message.size(), nullptr, message.data());
    report += message.data();
    glAttachShader(program, compiled);
    // Just marks the stage for deletion; GL frees it once the program it is attached to is gone.
    glDeleteShader(compiled);
}

/// 0 for a type that no property can set.
int ComponentsOf(GLenum type) {
    return IndexOf(std::array<GLenum, 4>{GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4}, type) + 1;
}

} // namespace

Program::Program(const Shader& shader, unsigned textured) : _name(glCreateProgram()) {
    std::string report;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER})
        AttachStage(_name, stage, StageSource(shader, stage, textured), report);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    _linked = linked == GL_TRUE;
    if (_linked) {
        FindUniforms(shader);
        return;
    }
    Message message{};
    glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
    LogError("The shader {} does not compile: {}", shader.Name(), Trim(report + message.data()));
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::FindUniforms(const Shader& shader) {
    glUseProgram(_name);
    for (int unit = 0; unit < Count(shader.Samplers()); ++unit)
        glUniform1i(glGetUniformLocation(_name, shader.Samplers()[unit].c_str()), unit);
    _objectToClip = glGetUniformLocation(_name, "uObjectToClip");
    _objectToWorld = glGetUniformLocation(_name, "uObjectToWorld");
    _worldToClip = glGetUniformLocation(_name, "uWorldToClip");
    _normalToView = glGetUniformLocation(_name, "uNormalToView");
    // Must be known before the loop below, which leaves it out because SetMatrices sends it.
    _blendWeight = glGetUniformLocation(_name, "uBlendWeight");

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, text.size(), nullptr, &length, &type, text.data());
        const std::string_view name = text.data();
        const GLint location = glGetUniformLocation(_name, text.data());
        if (ComponentsOf(type) > 0 && location != _blendWeight) {
            // GL names an array by its first element: `_Tints[0]` with size 8 is stored as
            // `_Tints` with length 8. Matrices do not get here, as ComponentsOf gives 0 for them.
            _uniforms.push_back(
                {name.substr(0, name.find('[')), location, ComponentsOf(type), name.ends_with(']') ? length : 0});
        }
    }
}

void Program::Use(const DrawItem& item, const ViewMatrices& view) {
    glUseProgram(_name);
    SetMatrices(item, view);
    for (Uniform& uniform : _uniforms) {
        const PropertyBlock::Property* property = item.material->FindProperty(uniform.name, item.properties);
        const Vec4 value = property ? property->vector : Vec4(0);
        // Arrays are sent whenever the property exists, cut to the whole elements that fit: 10
        // floats for a vec4 array of 8 give 2. Without the property an array keeps what it had,
        // while a plain uniform goes back to zero.
        if (uniform.length > 0 && property)
            Send(uniform, property->floats.data(),
                 std::min(uniform.length, Count(property->floats) / uniform.components));
        else if (uniform.length == 0 && std::exchange(uniform.value, value) != value)
            Send(uniform, &value.x, 1);
    }
}

void Program::SetMatrices(const DrawItem& item, const ViewMatrices& view) const {
    const Mat4 objectToClip = view.worldToClip * item.transform;
    glUniformMatrix4fv(_objectToClip, 1, GL_FALSE, &objectToClip[0].x);
    glUniformMatrix4fv(_objectToWorld, 1, GL_FALSE, &item.transform[0].x);
    glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, &view.worldToClip[0].x);
    glUniform1f(_blendWeight, item.blendWeight);
    // GL ignores a location of -1, so this test just saves working out a matrix that the shader
    // does not read.
    if (_normalToView >= 0) {
        const glm::mat3 normalToView = NormalMatrix(view.worldToView * item.transform);
        glUniformMatrix3fv(_normalToView, 1, GL_FALSE, &normalToView[0].x);
    }
}

void Program::Send(const Uniform& uniform, const float* values, int count) {
    constexpr std::array senders{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    senders[uniform.components - 1](uniform.location, count, values);
}

} // namespace engine
