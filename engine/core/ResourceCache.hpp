#pragma once

#include "engine/core/Resources.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Assets of one kind by resource path, each read from its file once. A missing file gives null
// and is asked for again next time (it may appear); a file the loader refuses gives null too.
template <class T>
class ResourceCache {
public:
    using Loader = std::shared_ptr<T> (*)(std::string name, const std::filesystem::path& file);

    ResourceCache(std::string extension, Loader loader) : extension_(std::move(extension)), loader_(loader) {}

    std::shared_ptr<T> load(const Resources& resources, std::string_view path) {
        std::string key(path);
        if (auto found = loaded_.find(key); found != loaded_.end()) return found->second;
        const auto file = resources.find(path, extension_);
        if (!file) return nullptr;
        auto asset = loader_(key, *file);
        if (asset) loaded_.emplace(std::move(key), asset);
        return asset;
    }

private:
    std::string extension_;
    Loader loader_;
    std::unordered_map<std::string, std::shared_ptr<T>> loaded_;
};

} // namespace engine
