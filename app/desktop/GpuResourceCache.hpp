#pragma once

#include <memory>
#include <unordered_map>

namespace app {

// Engine resources (meshes, textures) that never change once made, each uploaded to the GPU on
// first use and released once the last holder lets go. Uploader provides
// `static Gpu upload(const Source&)` and `static void release(Gpu&)`.
template <class Source, class Gpu, class Uploader>
class GpuResourceCache {
public:
    GpuResourceCache() = default;
    ~GpuResourceCache() {
        for (auto& [key, entry] : entries_)
            Uploader::release(entry.gpu);
    }
    GpuResourceCache(const GpuResourceCache&) = delete;
    GpuResourceCache& operator=(const GpuResourceCache&) = delete;

    const Gpu& get(const std::shared_ptr<Source>& source) {
        auto found = entries_.find(source.get());
        // An address can come back for a new resource once the old one is gone.
        if (found != entries_.end() && found->second.source.expired()) {
            Uploader::release(found->second.gpu);
            entries_.erase(found);
            found = entries_.end();
        }
        if (found == entries_.end())
            found = entries_.emplace(source.get(), Entry{source, Uploader::upload(*source)}).first;
        return found->second.gpu;
    }

    void releaseUnused() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.source.expired()) {
                Uploader::release(it->second.gpu);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        Gpu gpu;
    };
    std::unordered_map<const Source*, Entry> entries_;
};

} // namespace app
