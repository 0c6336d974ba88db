#pragma once
// The one owner for handles zandor opens or creates: move-only, it gives the
// handle back when it goes. Each kind names how it is given back and which
// value means "none". Windows of another program are never owned: they stay
// plain handle values. This header needs no windows.h (a HANDLE is a void*),
// so headers outside platform/ can hold a file or a search.
#include <cstdint>
#include <utility>

namespace platform {

// The value a kind's functions give for "none". Every kind takes a null
// handle as none; a file and a directory search (CreateFile, FindFirstFile)
// report failure as INVALID_HANDLE_VALUE, all bits set, which for them is
// none as well.
enum class NoHandle { Null, NullOrAllBits };

template <typename H, typename Closer, NoHandle kNone = NoHandle::Null>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(H h) : h_(h) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& o) noexcept : h_(o.release()) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    static bool Valid(H h) {
        if (h == H{}) return false;
        if constexpr (kNone == NoHandle::NullOrAllBits) {
            return reinterpret_cast<std::uintptr_t>(h) != ~std::uintptr_t{0};
        } else {
            return true;
        }
    }

    H get() const { return h_; }
    explicit operator bool() const { return Valid(h_); }
    // Gives up ownership, e.g. a region handed to SetWindowRgn.
    H release() { return std::exchange(h_, H{}); }
    void reset(H h = H{}) {
        if (Valid(h_)) Closer{}(h_);
        h_ = h;
    }

private:
    H h_{};
};

// CloseHandle and FindClose, defined where windows.h is.
struct CloseKernelObject {
    void operator()(void* handle) const;
};
struct CloseFileSearch {
    void operator()(void* handle) const;
};

using UniqueKernelHandle = UniqueHandle<void*, CloseKernelObject>;  // processes, threads, events
using UniqueFile = UniqueHandle<void*, CloseKernelObject, NoHandle::NullOrAllBits>;
using UniqueFind = UniqueHandle<void*, CloseFileSearch, NoHandle::NullOrAllBits>;

}  // namespace platform
