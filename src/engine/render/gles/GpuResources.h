#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/gles/GlName.h"

#include <unordered_map>
#include <vector>

namespace engine {

class DrawList;
class Mesh;
class Texture;

/// What the back end keeps for each of some objects, for as long as that object exists.
template <class Entry>
class GpuCache {
public:
    Entry& For(const Object& object) {
        Slot& slot = _slots[object.Key().slot];
        if (slot.owner != object.Key())
            slot = {object.Key()};
        return slot.entry;
    }

    void DropOrphans() {
        std::erase_if(_slots, [](const auto& slot) { return !slot.second.owner.Exists(); });
    }

private:
    struct Slot {
        ObjectKey owner;
        Entry entry;
    };

    std::unordered_map<std::uint32_t, Slot> _slots;
};

class GpuMesh {
public:
    /// Sets what shaders read for the vertex lists that a mesh does not have; once for a context.
    static void SetFallbacks();

    void Draw(const Mesh& mesh, int submesh);

private:
    void Upload(const Mesh& mesh);

    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<std::size_t> _submeshOffsets;
    std::uint32_t _version = 0;
};

/// The batches of one draw list.
class GpuBatches {
public:
    void Upload(const DrawList& list);
    void Draw(int firstIndex, int indexCount);

private:
    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
};

class GpuTexture {
public:
    /// Binds it to the active unit, with its pixels up to date.
    GLuint Bind(const Texture& texture);

private:
    void Create(const Texture& texture);

    GlTexture _name;
    bool _created = false;
};

/// Colour and depth to draw into.
class Surface {
public:
    /// Binds it, and makes its buffers anew when the size has changed. Its colour goes to `texture` unless that is 0.
    void Bind(Size2 size, int samples = 0, GLuint texture = 0);
    /// Copies its colour to `corner` of another frame buffer, and leaves that one bound.
    void CopyTo(GLuint framebuffer, Size2 corner = Size2(0));

    GLuint Framebuffer() { return _framebuffer.Get(); }
    Size2 Size() const { return _size; }

private:
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    Size2 _size{0};
};

} // namespace engine
