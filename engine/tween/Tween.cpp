#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <array>
#include <new>

namespace engine {

namespace {

// Freed tween storage, a list per size (one per kind of tween). Per thread, since worlds may run
// on several; a block freed on another thread than it came from just joins that thread's lists.
// Under AddressSanitizer every block goes back to the heap, so a use after free is still caught.
class TweenStorage {
public:
    ~TweenStorage() {
        for (SizeClass& c : classes_)
            while (Block* block = c.head) {
                c.head = block->next;
                ::operator delete(block);
            }
    }

    void* take(std::size_t size) {
        for (SizeClass& c : classes_)
            if (c.size == size && c.head) {
                Block* block = c.head;
                c.head = block->next;
                --c.kept;
                return block;
            }
        return ::operator new(size);
    }

    void give(void* storage, std::size_t size) noexcept {
        SizeClass* free = nullptr;
        for (SizeClass& c : classes_) {
            if (c.size == size) {
                free = &c;
                break;
            }
            if (c.size == 0 && !free) free = &c;
        }
        if (!free || free->kept == kMostKept) return ::operator delete(storage);
        free->size = size;
        free->head = new (storage) Block{free->head};
        ++free->kept;
    }

private:
    struct Block {
        Block* next;
    };
    struct SizeClass {
        std::size_t size = 0;
        Block* head = nullptr;
        int kept = 0;
    };
    // More than any scene has running at once; beyond it storage is freed.
    static constexpr int kMostKept = 256;
    std::array<SizeClass, 8> classes_{};
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepStorage = false;
#else
constexpr bool kKeepStorage = true;
#endif

// Set once this thread's lists are gone (a tween outliving them at exit frees to the heap).
thread_local bool storageGone = false;

struct ThreadStorage {
    TweenStorage lists;
    ~ThreadStorage() { storageGone = true; }
};

TweenStorage* threadStorage() {
    if (!kKeepStorage || storageGone) return nullptr;
    thread_local ThreadStorage storage;
    return &storage.lists;
}

} // namespace

void* Tween::operator new(std::size_t size) {
    size = std::max(size, sizeof(void*));
    if (TweenStorage* storage = threadStorage()) return storage->take(size);
    return ::operator new(size);
}

void Tween::operator delete(void* storage, std::size_t size) noexcept {
    size = std::max(size, sizeof(void*));
    if (TweenStorage* lists = threadStorage()) return lists->give(storage, size);
    ::operator delete(storage);
}

Tween::Tween(TweenHandle handle, SceneObject* target, float duration, TweenOptions options)
    : handle_(handle), target_(target), hasTarget_(target != nullptr), duration_(std::max(0.0f, duration)),
      options_(std::move(options)), delayLeft_(std::max(0.0f, options_.delay)), loopsLeft_(loopsToPlay()) {}

int Tween::loopsToPlay() const {
    // A tween of no length ends at its first advance; looping it would never let time move on.
    if (duration_ == 0.0f) return 1;
    // Negative means forever; none at all would be a tween that never plays.
    return options_.loops == 0 ? 1 : std::max(options_.loops, -1);
}

bool Tween::targetLost() const {
    if (!hasTarget_) return false;
    const SceneObject* target = target_.get();
    return target == nullptr || target->isDestroyed();
}

void Tween::advance(float step) {
    if (retired_) return;
    if (targetLost()) {
        retired_ = true;
        return;
    }
    if (finished_ || !(step > 0.0f)) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= step;
        if (delayLeft_ > 0.0f) return;
        step = -delayLeft_; // what is left of the step after the delay plays the tween
        delayLeft_ = 0.0f;
    }
    if (!begun_) {
        begun_ = true;
        begin(target_.get());
    }
    const bool ended = moveClock(step);
    apply(target_.get(), easedProgress());
    // The per-step callback may have killed this tween or destroyed its target.
    if (retired_ || targetLost()) {
        retired_ = true;
        return;
    }
    if (!ended) return;
    finished_ = true;
    if (options_.removeOnComplete) retired_ = true;
    if (options_.onComplete) options_.onComplete();
}

void Tween::restart() {
    delayLeft_ = std::max(0.0f, options_.delay);
    elapsed_ = 0.0f;
    loopsLeft_ = loopsToPlay();
    reversed_ = false;
    finished_ = false;
}

bool Tween::moveClock(float step) {
    if (duration_ == 0.0f) return true;
    elapsed_ += step;
    // A long step may run through several short loops.
    while (elapsed_ >= duration_) {
        if (onLastLoop()) {
            elapsed_ = duration_; // clamped, so the end state is exact
            return true;
        }
        elapsed_ -= duration_;
        if (loopsLeft_ > 0) --loopsLeft_;
        if (options_.loopType == LoopType::PingPong) reversed_ = !reversed_;
    }
    return false;
}

float Tween::easedProgress() const {
    float progress = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    if (reversed_) progress = 1.0f - progress;
    // The ends bypass the curve so that start and end states are met exactly.
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    return ease(options_.ease, progress);
}

} // namespace engine
