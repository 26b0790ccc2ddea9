#pragma once

#include "engine/core/WorldService.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <memory>

namespace engine {

class World;

// The world's persistent key-value store. Until a file store is opened it holds one in memory, so
// headless runs and tests never touch the user's saved progress.
class StoreService : public WorldService {
public:
    explicit StoreService(World&) : store_(KeyValueStore::openInMemory()) {}

    KeyValueStore& store() { return *store_; }
    // Replaces the store; a null store (a failed open) keeps the current one.
    void use(std::unique_ptr<KeyValueStore> store) {
        if (store) store_ = std::move(store);
    }

private:
    std::unique_ptr<KeyValueStore> store_;
};

} // namespace engine
