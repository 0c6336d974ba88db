#pragma once
// The skin: a JPEG in the program's resources, decoded once by the system's
// picture loader and drawn at its own size.
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <memory>

namespace platform {

class SkinPicture {
public:
    SkinPicture() = default;
    // The RCDATA resource `id` of `instance`; empty when it is missing or
    // cannot be decoded.
    static SkinPicture FromResource(HINSTANCE instance, int id);

    explicit operator bool() const { return picture_ != nullptr; }
    // At (0, 0) of `dc`, width x height pixels.
    void Draw(HDC dc, int width, int height) const;

private:
    struct Release {
        void operator()(IPicture* p) const { p->Release(); }
    };
    std::unique_ptr<IPicture, Release> picture_;
};

}  // namespace platform
