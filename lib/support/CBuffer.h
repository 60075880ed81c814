// Owner of memory from the C allocator (the library uses no new/delete):
// freed when the owner goes. Also takes buffers that a C function hands out
// through a pointer argument (out()).
#pragma once

#include <stddef.h>
#include <stdlib.h>

namespace vorn {

template <typename T>
class CBuffer {
public:
    CBuffer() = default;
    // `count` zeroed elements (calloc); empty when that fails.
    explicit CBuffer(size_t count) : p_(static_cast<T *>(calloc(count, sizeof(T)))) {}
    ~CBuffer() { free(p_); }
    CBuffer(const CBuffer &) = delete;
    CBuffer &operator=(const CBuffer &) = delete;

    T *get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T &operator[](size_t i) const { return p_[i]; }

    // Where a C function stores a buffer it allocated for the caller: the
    // buffer held so far is freed first.
    T **out()
    {
        free(p_);
        p_ = nullptr;
        return &p_;
    }

private:
    T *p_ = nullptr;
};

}  // namespace vorn
