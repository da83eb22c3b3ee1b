/*
 * Keeps GL copies of meshes, batches and textures up to date and makes the surfaces that are drawn
 * into. Callers bind or draw, and the upload happens inside when something has changed: a mesh
 * compares versions, a texture sends its changed rows, a surface compares sizes. Batches differ in
 * needing an upload before their draws. Vertex arrays remember the attribute layout and the index
 * buffer, so they are bound before either is set.
 */
#include "engine/render/gles/GpuResources.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

/// As "shaders/Prelude.glsl" numbers them.
enum Attribute : GLuint { PositionAttribute = 0, ColorAttribute = 3, UvAttribute = 4 };

/// GL takes a place in the bound buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

template <class List>
GLsizeiptr ByteSize(const List& list) {
    return static_cast<GLsizeiptr>(list.size() * sizeof(list[0]));
}

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Size2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void GpuMesh::SetFallbacks() {
    GLuint attribute = 0;
    MeshData::ForEachVertexList([&](auto, const auto& fallback) {
        // Attributes whose array is disabled read these values, which belong to the context and
        // not to a vertex array. A three-float fallback overwrites x, y and z and leaves w at 1.
        GLfloat value[] = {0, 0, 0, 1};
        std::memcpy(value, &fallback, sizeof fallback);
        glVertexAttrib4fv(attribute++, value);
    });
}

void GpuMesh::Draw(const Mesh& mesh, int submesh) {
    glBindVertexArray(_array.Get());
    if (std::exchange(_version, mesh.Version()) != mesh.Version())
        Upload(mesh);
    glDrawRangeElements(GL_TRIANGLES, 0, mesh.VertexCount() - 1,
                        static_cast<GLsizei>(mesh.Geometry().submeshes[submesh].size()), GL_UNSIGNED_INT,
                        BufferOffset(_submeshOffsets[submesh]));
}

// Replaces both buffers whole. The vertex lists lie end to end in one buffer, so after three
// positions of 12 bytes the next list starts at byte 36. The vertex array must be bound already,
// as Draw does.
void GpuMesh::Upload(const Mesh& mesh) {
    const MeshData& geometry = mesh.Geometry();
    GLsizeiptr size = 0;
    MeshData::ForEachVertexList([&](auto list, const auto&) { size += ByteSize(geometry.*list); });
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    GLuint attribute = 0;
    GLintptr offset = 0;
    MeshData::ForEachVertexList([&](auto list, const auto& fallback) {
        const auto& values = geometry.*list;
        // An absent list takes no room, but its attribute number is still used up so that later
        // lists keep theirs. The shader then reads the value from SetFallbacks.
        if (values.empty()) {
            glDisableVertexAttribArray(attribute++);
            return;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, ByteSize(values), values.data());
        glVertexAttribPointer(attribute, sizeof fallback / sizeof(float), GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
        glEnableVertexAttribArray(attribute++);
        offset += ByteSize(values);
    });

    size = 0;
    _submeshOffsets.clear();
    for (const std::vector<std::uint32_t>& indices : geometry.submeshes) {
        // Offsets are in bytes: submeshes of 6 and 3 indices start at 0 and 24.
        _submeshOffsets.push_back(size);
        size += ByteSize(indices);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    for (std::size_t i = 0; i < geometry.submeshes.size(); ++i) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(_submeshOffsets[i]),
                        ByteSize(geometry.submeshes[i]), geometry.submeshes[i].data());
    }
}

// Overwrites the previous list's batches, so a list must be drawn before the next is uploaded.
// Without indices the old contents stay.
void GpuBatches::Upload(const DrawList& list) {
    if (list.Indices().empty())
        return;
    glBindVertexArray(_array.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, ByteSize(list.Vertices()), list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, ByteSize(list.Indices()), list.Indices().data(), GL_STREAM_DRAW);

    const auto describe = [](Attribute attribute, int count, GLenum type, std::size_t offset) {
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(BatchVertex), BufferOffset(offset));
        glEnableVertexAttribArray(attribute);
    };
    describe(PositionAttribute, 3, GL_FLOAT, offsetof(BatchVertex, position));
    describe(UvAttribute, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    describe(ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
}

void GpuBatches::Draw(int firstIndex, int indexCount) {
    glBindVertexArray(_array.Get());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

GLuint GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _name.Get());
    const Texture::Rows changed = texture.TakeChangedRows();
    // The first call sends the whole picture. After that the range is half open: first 4 and end 7
    // send three full rows. Mipmaps are made again just when pixels were sent.
    if (!std::exchange(_created, true)) {
        Create(texture);
    } else if (changed.first < changed.end) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed.first, texture.Size().x, changed.end - changed.first, GL_RGBA,
                        GL_UNSIGNED_BYTE, &texture.Pixels().At(0, changed.first));
    } else {
        return _name.Get();
    }
    if (texture.Options().mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    return _name.Get();
}

void GpuTexture::Create(const Texture& texture) {
    const TextureOptions& options = texture.Options();
    const Size2 size = texture.Size();
    // A target starts from a new Bitmap's pixels. That temporary lives until the call returns, by
    // which time GL has copied them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.IsTarget() ? Bitmap(size).Pixels() : texture.Pixels().Pixels());
    // Blending two mipmaps would double a software renderer's work, for little that shows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Surface::Bind(Size2 size, int samples, GLuint texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    glViewport(0, 0, size.x, size.y);
    // The viewport is context state, so it is set even when the buffers are kept. Since just the
    // size is compared, a surface must be given the same texture and sample count from call to
    // call.
    if (std::exchange(_size, size) == size)
        return;
    if (texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    else
        Attach(GL_COLOR_ATTACHMENT0, _color.Get(), GL_RGBA8, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, _depth.Get(), GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot make a picture of this size");
}

void Surface::CopyTo(GLuint framebuffer, Size2 corner) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The bind above sets both the draw and the read target, so the read one has to be set after
    // it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Get());
    const Size2 end = corner + _size;
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine
