/*
 * Turns named meshes into one block of bytes and back. Encode writes what Decode reads, in the
 * same order, and both walk the vertex lists with MeshData::ForEachVertexList, so a change to its
 * order or to an item's type changes the format. The Take functions shorten the view they are
 * given, which thereby marks how far reading has come. Their errors, and those of Add, leave
 * Decode as a ContentError with the file's name.
 */
#include "engine/render/MeshPack.h"

#include "engine/assets/ResourceStore.h"

#include <algorithm>
#include <bit>
#include <cstring>

// The file is the signature and the number of meshes, and for each its name, its vertex lists, the number of its
// submeshes and their indices. Every list is a 32-bit count and then its items as they lie in memory.
namespace engine {
namespace {

// Counts and items are copied straight from memory, so the byte order of the machine is that of
// the file.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view Signature = "MESHES1\n";

void WriteCount(std::string& bytes, std::size_t count) {
    const auto number = static_cast<std::uint32_t>(count);
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

template <class List>
void WriteList(std::string& bytes, const List& list) {
    // The count is of items, not bytes: a list of three 32-bit indices takes 4 + 12 bytes. A name
    // is written the same way, as a list of characters.
    WriteCount(bytes, list.size());
    if (!list.empty())
        bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(list[0]));
}

std::string_view Take(std::string_view& bytes, std::size_t size) {
    if (size > bytes.size())
        throw std::invalid_argument("it ends too early");
    // The result points into the caller's bytes and owns nothing.
    const std::string_view taken = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return taken;
}

std::size_t TakeCount(std::string_view& bytes) {
    std::uint32_t count = 0;
    // Copied rather than read through a cast pointer, since a name of odd length leaves what
    // follows unaligned.
    std::memcpy(&count, Take(bytes, sizeof count).data(), sizeof count);
    return count;
}

template <class List>
void TakeList(std::string_view& bytes, List& list) {
    const std::size_t count = TakeCount(bytes);
    const std::string_view items = Take(bytes, count * sizeof(list[0]));
    list.resize(count);
    std::ranges::copy(items, reinterpret_cast<char*>(list.data()));
}

MeshData TakeGeometry(std::string_view& bytes) {
    MeshData geometry;
    // Lists that the mesh lacks are in the file too, as a count of zero, so there is no need to
    // mark which are present.
    MeshData::ForEachVertexList([&](auto list, const auto&) { TakeList(bytes, geometry.*list); });
    for (std::size_t left = TakeCount(bytes); left > 0; --left)
        TakeList(bytes, geometry.submeshes.emplace_back());
    return geometry;
}

} // namespace

Asset<MeshPack> MeshPack::Load(ResourceStore& store, std::string_view path) {
    const std::string file = std::string(path).append(Extension);
    const std::optional<std::string> bytes = store.ReadBytes(file);
    // A file that cannot be read gives null, whereas damaged bytes throw.
    return bytes ? std::make_shared<MeshPack>(Decode(*bytes, file)) : nullptr;
}

MeshPack MeshPack::Decode(std::string_view bytes, std::string_view file) {
    try {
        // Fewer bytes than the signature has already fail in Take, with the message about ending
        // too early.
        if (Take(bytes, Signature.size()) != Signature)
            throw std::invalid_argument("it has no signature");
        MeshPack pack;
        for (std::size_t left = TakeCount(bytes); left > 0; --left) {
            std::string name;
            TakeList(bytes, name);
            // Also refuses a repeated name, and geometry whose lists or indices do not fit
            // together.
            pack.Add(std::move(name), TakeGeometry(bytes));
        }
        // Bytes left over mean that the counts and the contents disagree.
        if (!bytes.empty())
            throw std::invalid_argument("it goes on after the last mesh");
        return pack;
    } catch (const std::invalid_argument& error) {
        throw ContentError(std::string(file) + " is not a sound pack of meshes: " + error.what());
    }
}

void MeshPack::Add(std::string name, MeshData geometry) {
    if (Find(name))
        throw std::invalid_argument("there are two meshes named \"" + name + "\"");
    // The mesh is made before the list grows, so inconsistent geometry throws and leaves the pack
    // as it was.
    _meshes.push_back(std::make_shared<Mesh>(std::move(name), std::move(geometry)));
}

std::string MeshPack::Encode() const {
    std::string bytes(Signature);
    WriteCount(bytes, _meshes.size());
    for (const Asset<Mesh>& mesh : _meshes) {
        const MeshData& geometry = mesh->Geometry();
        WriteList(bytes, mesh->Name());
        MeshData::ForEachVertexList([&](auto list, const auto&) { WriteList(bytes, geometry.*list); });
        WriteCount(bytes, geometry.submeshes.size());
        for (const std::vector<std::uint32_t>& indices : geometry.submeshes)
            WriteList(bytes, indices);
    }
    return bytes;
}

Asset<Mesh> MeshPack::Find(std::string_view name) const {
    // Searches in the order of adding; Add keeps names unique, so there is at most one match.
    const auto found = std::ranges::find(_meshes, name, &Mesh::Name);
    return found == _meshes.end() ? nullptr : *found;
}

} // namespace engine
