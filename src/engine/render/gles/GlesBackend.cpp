/*
 * Draws lists of items with OpenGL ES 3, into textures or into a picture that is then presented or
 * read back. For each list it clears the bound surface as the camera asks, uploads the batches and
 * then, item by item, binds textures, picks the program variant that fits them, sets state and
 * draws. Multisampled results are resolved into the plain surface, where presenting and reading
 * find them. GL state carries over from step to step, so their order matters.
 */
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gles/GpuResources.h"
#include "engine/render/gles/Program.h"
#include "engine/scene/World.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int Samples = 4;
constexpr PropertyName MainTexture = "_MainTex";

/// What a list is drawn into.
struct Destination {
    Size2 size;
    /// A texture has its top row first, where GL's pictures have their bottom row; and it may be see-through.
    bool isTexture = false;
};

void SetCapability(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

// Depth clears obey the depth mask, which the last item may have left off. The colour is
// multiplied by its alpha because blending expects that: red 1 at alpha 0.5 is stored as 0.5.
void Clear(const Color& color, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

// A first camera without a solid colour still clears everything, since the surface may hold an
// earlier frame. Later ones of that sort keep the colour beneath them and clear depth at most.
void ClearFor(const Camera& camera, bool first, const Destination& to) {
    const Color& background = camera.BackgroundColor();
    if (camera.GetClearFlags() == ClearFlags::SolidColor)
        Clear(to.isTexture ? background : background.WithAlpha(1), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    else if (first)
        Clear(to.isTexture ? Transparent : Black, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    else if (camera.GetClearFlags() == ClearFlags::Depth)
        Clear(Black, GL_DEPTH_BUFFER_BIT);
}

bool WantsMultisampling(const DrawList& list) {
    return list.HasMeshes() && list.GetCamera()->AllowsMultisampling();
}

void SetScissor(const std::optional<Rect>& rect, const Destination& to) {
    SetCapability(GL_SCISSOR_TEST, rect.has_value());
    if (!rect)
        return;
    // A texture's rectangles are in its own pixels, the picture's in screen units: with a screen
    // 400 wide and a picture 800 wide, x from 10 to 30 becomes 20 to 60.
    const Vec2 scale = to.isTexture ? Vec2(1) : Vec2(to.size) / ScreenSize();
    const auto pixel = [&](Vec2 point) { return Size2(glm::round(glm::clamp(point * scale, Vec2(0), Vec2(to.size)))); };
    const Size2 min = pixel(rect->min);
    // A rectangle turned inside out becomes empty, as glScissor refuses negative sizes.
    const Size2 size = glm::max(pixel(rect->max) - min, 0);
    // Counts from the other edge in a flipped texture: 100 rows high, min.y 10 and size.y 20 give
    // 70.
    glScissor(min.x, to.isTexture ? to.size.y - min.y - size.y : min.y, size.x, size.y);
}

void SetState(const DrawItem& item, const Destination& to) {
    const Material& material = *item.material;
    const bool opaque = material.blend == Blend::Opaque;
    SetCapability(GL_BLEND, !opaque);
    if (material.blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    SetCapability(GL_DEPTH_TEST, material.depthTest && item.depthTest);
    glDepthMask(opaque || material.blendWritesDepth);
    SetCapability(GL_POLYGON_OFFSET_FILL, material.depthOffset != 0);
    glPolygonOffset(material.depthOffset, material.depthOffset);

    SetCapability(GL_CULL_FACE, item.mesh && material.cull != Cull::Off);
    glCullFace(material.cull == Cull::Front ? GL_FRONT : GL_BACK);
    const bool mirrored = glm::determinant(glm::mat3(item.transform)) < 0;
    // Front faces are clockwise in the picture. A mirroring transform reverses that and so does
    // the flip for textures; both together cancel out.
    glFrontFace(mirrored == to.isTexture ? GL_CW : GL_CCW);
    SetScissor(item.scissor, to);
}

// An item's own texture overrides `_MainTex` alone. BindTextures shows white where this gives
// null.
const Texture* TextureFor(const DrawItem& item, PropertyName sampler) {
    if (item.texture && sampler == MainTexture)
        return item.texture;
    const PropertyBlock::Property* property = item.material->FindProperty(sampler, item.properties);
    return property ? property->texture.get() : nullptr;
}

class GlesBackend final : public RenderBackend {
public:
    GlesBackend() {
        GpuMesh::SetFallbacks();
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    // Binding the texture first creates its storage, which the surface then takes as its colour
    // attachment.
    void DrawToTexture(const DrawList& camera, const Texture& target) override {
        DrawCameras({&camera, 1}, _targets.For(target), {target.Size(), true}, _textures.For(target).Bind(target));
    }

    void DrawPicture(std::span<const DrawList> cameras, const DrawList& overlay, Size2 size) override {
        DrawCameras(cameras, _picture, {size}, 0);
        // The overlay's edges are smooth in its textures, so it is drawn with one sample to a pixel.
        Draw(overlay, {size});
        _meshes.DropOrphans();
        _textures.DropOrphans();
        _targets.DropOrphans();
        _programs.DropOrphans();
    }

    // Centres the picture: 800 by 600 in a window of 1000 by 600 starts at x 100. A picture larger
    // than the window gets a negative corner and is cropped.
    void Present(Size2 windowSize) override {
        const Size2 size = _picture.plain.Size();
        if (windowSize != size) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Clear(Black, GL_COLOR_BUFFER_BIT);
        }
        _picture.plain.CopyTo(0, (windowSize - size) / 2);
    }

    void Finish() override { glFinish(); }

    // GL reads the bottom row first, so the rows are turned over; alpha is forced to opaque.
    Bitmap ReadPicture() override {
        const Size2 size = _picture.plain.Size();
        Bitmap upsideDown(size);
        glBindFramebuffer(GL_FRAMEBUFFER, _picture.plain.Framebuffer());
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Pixels());
        Bitmap picture(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                picture.At(x, y) = upsideDown.At(x, size.y - 1 - y);
                picture.At(x, y).a = 255;
            }
        }
        return picture;
    }

private:
    struct Surfaces {
        Surface plain;
        Surface multisampled;
    };

    /// Leaves the result in the plain surface, which stays bound.
    void DrawCameras(std::span<const DrawList> lists, Surfaces& surfaces, const Destination& to, GLuint texture) {
        const bool multisamples = std::ranges::any_of(lists, WantsMultisampling);
        // Bound even when multisampling, because the resolve below needs its storage. The surface
        // bound last is the one drawn into.
        surfaces.plain.Bind(to.size, 0, texture);
        if (multisamples)
            surfaces.multisampled.Bind(to.size, Samples);
        if (lists.empty())
            Clear(Black, GL_COLOR_BUFFER_BIT);
        for (const DrawList& list : lists) {
            ClearFor(*list.GetCamera(), &list == lists.data(), to);
            Draw(list, to);
        }
        if (multisamples)
            surfaces.multisampled.CopyTo(surfaces.plain.Framebuffer());
    }

    void Draw(const DrawList& list, const Destination& to) {
        const Mat4 flip = ComposeMatrix(Vec3(0), Quat(), {1, to.isTexture ? -1 : 1, 1});
        const ViewMatrices view{list.WorldToView(), flip * list.Projection() * list.WorldToView()};
        _batches.Upload(list);
        for (int i = 0; i < list.ItemCount(); ++i) {
            const DrawItem& item = list.Item(i);
            const Shader& shader = *item.material->shader;
            const unsigned textured = BindTextures(item);
            // A variant is compiled when its set of textures first turns up. A failed one stays in
            // the map, so later items skip it without compiling again.
            Program& program = _programs.For(shader).try_emplace(textured, shader, textured).first->second;
            if (!program.IsUsable())
                continue;
            program.Use(item, view);
            SetState(item, to);
            if (item.mesh)
                _meshes.For(*item.mesh).Draw(*item.mesh, item.submesh);
            else
                _batches.Draw(item.firstIndex, item.indexCount);
        }
        // Clears and blits obey the scissor too, so it must not outlast the list.
        glDisable(GL_SCISSOR_TEST);
    }

    /// Tells which of the shader's samplers have a texture, a bit for each.
    unsigned BindTextures(const DrawItem& item) {
        const std::vector<std::string>& samplers = item.material->shader->Samplers();
        unsigned textured = 0;
        for (int unit = 0; unit < Count(samplers); ++unit) {
            const Texture* texture = TextureFor(item, std::string_view(samplers[unit]));
            // White leaves a colour unchanged when multiplied, and the missing bit tells the
            // shader: textures for samplers 0 and 2 of three give 1 + 4 = 5.
            const Texture& shown = texture ? *texture : _white;
            glActiveTexture(GL_TEXTURE0 + unit);
            _textures.For(shown).Bind(shown);
            textured |= texture ? 1u << unit : 0;
        }
        return textured;
    }

    const Texture _white{Bitmap(Size2(1), ToColor32(White))};
    Surfaces _picture;
    GpuBatches _batches;
    GpuCache<GpuMesh> _meshes;
    GpuCache<GpuTexture> _textures;
    GpuCache<Surfaces> _targets;
    GpuCache<std::map<unsigned, Program>> _programs;
};

} // namespace

std::unique_ptr<RenderBackend> MakeGlesBackend() {
    return std::make_unique<GlesBackend>();
}

} // namespace engine
