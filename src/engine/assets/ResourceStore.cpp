/*
 * Indexes the content folders once, then answers lookups from that index and shares what it loads
 * through a cache. The index is keyed by lower-case file name with extension, so lookups
 * lower-case their argument first. `LoadCached` runs a loader, which may load further resources in
 * turn. Adding or removing files changes the index alone, not the cache or the palette.
 */
#include "engine/assets/ResourceStore.h"

#include "engine/core/Files.h"
#include "engine/core/Lists.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <filesystem>

namespace engine {

ResourceStore::ResourceStore(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        std::error_code error;
        const fs::recursive_directory_iterator entries(folder, error);
        if (error)
            throw ContentError("cannot read the content folder " + folder + ": " + error.message());
        for (const fs::directory_entry& entry : entries) {
            if (!entry.is_regular_file())
                continue;
            std::string diskPath = entry.path().generic_string();
            // Skips the separator whether or not the folder ends in one: with "content" or
            // "content/", "content/ui/Palette.json" becomes "ui/Palette.json".
            std::string name = diskPath.substr(diskPath.find_first_not_of('/', folder.size()));
            // `try_emplace` keeps an entry that is already there, which is what lets an earlier
            // folder win.
            _files.try_emplace(ToLower(name), File{name, std::move(diskPath)});
        }
    }
}

std::vector<std::string> ResourceStore::List(std::string_view folder) const {
    const std::string prefix = folder.empty() || folder.ends_with('/') ? ToLower(folder) : ToLower(folder) + "/";
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        const std::string& name = file->second.name;
        if (name.find('/', prefix.size()) == std::string::npos)
            paths.push_back(name.substr(0, name.rfind('.')));
    }
    // The map is ordered by lower-case names with extensions, so equal paths, as from "a.json" and
    // "a.png", must be brought together before `unique`.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

const ResourceStore::File* ResourceStore::FindFile(std::string_view file) const {
    const auto entry = _files.find(ToLower(file));
    return entry == _files.end() ? nullptr : &entry->second;
}

bool ResourceStore::HasFile(std::string_view file) const {
    return FindFile(file) != nullptr;
}

std::optional<std::string> ResourceStore::ReadBytes(std::string_view file) const {
    const File* found = FindFile(file);
    if (!found)
        return std::nullopt;
    return found->diskPath.empty() ? found->bytes : ReadFile(found->diskPath);
}

std::optional<Document> ResourceStore::ReadDocument(std::string_view path) const {
    const File* file = FindFile(std::string(path) + ".json");
    if (!file)
        return std::nullopt;
    return Document(file->name, *ReadBytes(file->name));
}

std::optional<std::string> ResourceStore::DiskPath(std::string_view file) const {
    const File* found = FindFile(file);
    if (!found || found->diskPath.empty())
        return std::nullopt;
    return found->diskPath;
}

void ResourceStore::AddFile(std::string_view file, std::string bytes) {
    // Assigning the whole record also empties the disk path, which is how `ReadBytes` knows to
    // return the bytes held here.
    _files[ToLower(file)] = {.name = std::string(file), .bytes = std::move(bytes)};
}

void ResourceStore::RemoveFile(std::string_view file) {
    _files.erase(ToLower(file));
}

void ResourceStore::ReleaseUnused() {
    // Freeing one resource can leave those that it held unused in turn.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

Asset<void> ResourceStore::LoadCached(std::size_t type, std::string_view path, Loader loader) {
    // The type is part of the key because one path may be loaded as two types, and `Load` casts
    // the result back unchecked.
    const std::pair key(ToLower(path), type);
    if (const auto entry = _loaded.find(key); entry != _loaded.end())
        return entry->second;
    if (Contains(_loading, key))
        throw ContentError(std::string(path) + " refers to itself");

    _loading.push_back(key);
    // Also pops when the loader throws; otherwise the next attempt would be reported as a resource
    // that refers to itself.
    const ScopeExit done([this] { _loading.pop_back(); });
    Asset<void> asset = loader(*this, path);
    // A missing resource is not remembered, so one added later with `AddFile` can still be found.
    if (asset)
        _loaded.emplace(key, asset);
    return asset;
}

std::optional<Color> ResourceStore::FindColor(std::string_view name) const {
    // Read on the first request and then kept; while the file is missing, each request looks
    // again.
    if (!_palette) {
        const std::optional<Document> document = ReadDocument("ui/palette");
        if (!document)
            return std::nullopt;
        _palette = document->Root().As<std::map<std::string, Color, std::less<>>>();
    }
    const auto entry = _palette->find(name);
    return entry == _palette->end() ? std::nullopt : std::optional(entry->second);
}

ResourceStore& Resources() {
    return Service<ResourceStore>();
}

} // namespace engine
