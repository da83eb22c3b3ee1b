#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeIndex.h"

#include <map>

namespace engine {

/// All content, by path: relative to a content folder, with "/" between names, without the file's extension and in any
/// letter case. Only files found in those folders at start-up can be reached, whatever the path says.
class ResourceStore : public DataLinks {
public:
    /// Where two folders hold the same path, the earlier one wins. Throws when a folder cannot be read.
    explicit ResourceStore(const std::vector<std::string>& folders = {});

    /// The resource at `path`, loaded on first use; null when there is none. Throws a `ContentError` for a faulty one.
    ///
    /// A type with `static Asset<T> Load(ResourceStore&, std::string_view path)` loads itself. Any other is read from
    /// `path`.json: a record, or a `std::vector` of records for a data sheet.
    template <class T>
    Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadCached(TypeIndex<T>(), path, &LoadFresh<T>));
    }

    /// The same, but a missing resource is a `ContentError` too.
    template <class T>
    Asset<T> Require(std::string_view path) {
        Asset<T> asset = Load<T>(path);
        if (!asset)
            throw ContentError("there is no resource \"" + std::string(path) + "\"");
        return asset;
    }

    /// The paths of the resources directly in `folder`, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// For loaders. `file` is a path with its extension.
    bool HasFile(std::string_view file) const;
    std::optional<std::string> ReadBytes(std::string_view file) const;
    std::optional<Document> ReadDocument(std::string_view path) const;
    /// Where the file lies on disk; nothing for one added from memory.
    std::optional<std::string> DiskPath(std::string_view file) const;

    /// Adds or replaces a file from memory. What was already loaded from it stays as it is.
    void AddFile(std::string_view file, std::string bytes);
    /// Makes a file look absent.
    void RemoveFile(std::string_view file);
    /// Frees the resources that nothing else holds.
    void ReleaseUnused();

    /// Colours are named in "ui/palette".
    std::optional<Color> FindColor(std::string_view name) const override;

private:
    using Loader = Asset<void> (*)(ResourceStore&, std::string_view);

    struct File {
        /// In its own letter case.
        std::string name;
        std::string diskPath;
        /// Only for a file added from memory.
        std::string bytes;
    };

    template <class T>
    static Asset<void> LoadFresh(ResourceStore& store, std::string_view path) {
        if constexpr (requires { T::Load(store, path); }) {
            return T::Load(store, path);
        } else {
            const std::optional<Document> document = store.ReadDocument(path);
            if (!document)
                return nullptr;
            auto value = std::make_shared<T>();
            Read(document->Root(&store), *value);
            return value;
        }
    }

    Asset<void> LoadCached(std::size_t type, std::string_view path, Loader loader);
    const File* FindFile(std::string_view file) const;

    std::map<std::string, File> _files;
    std::map<std::pair<std::string, std::size_t>, Asset<void>> _loaded;
    std::vector<std::pair<std::string, std::size_t>> _loading;
    mutable std::optional<std::map<std::string, Color, std::less<>>> _palette;
};

/// The current world's store.
ResourceStore& Resources();

/// A resource's path, null, or the resource itself written in place.
template <class T>
void Read(const Data& data, Asset<T>& asset) {
    if (data.IsNull()) {
        asset = nullptr;
        return;
    }
    if constexpr (requires(T& value) { Read(data, value); }) {
        if (!data.IsString()) {
            auto value = std::make_shared<T>();
            Read(data, *value);
            asset = std::move(value);
            return;
        }
    }
    asset = Resources().Load<T>(data.AsString());
    if (!asset)
        data.Fail("there is no resource \"" + std::string(data.AsString()) + "\"");
}

} // namespace engine
