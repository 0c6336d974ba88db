#include "platform/ui/skin_picture.h"

#include "platform/ui/late_library.h"

namespace platform {

SkinPicture SkinPicture::FromResource(HINSTANCE instance, int id) {
    SkinPicture skin;
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found) return skin;
    const DWORD size = SizeofResource(instance, found);
    const void* bytes = LockResource(LoadResource(instance, found));
    if (!bytes || size == 0) return skin;
    // The loader reads from a stream, which wants memory of its own.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy) return skin;
    void* dst = GlobalLock(copy);
    CopyMemory(dst, bytes, size);
    GlobalUnlock(copy);
    // The picture loader's libraries load with the first picture, not with
    // the program: the window's first line needs none of them.
    const auto make_stream = LateFunction<decltype(CreateStreamOnHGlobal)>(L"ole32.dll", "CreateStreamOnHGlobal");
    const auto load_picture = LateFunction<decltype(OleLoadPicture)>(L"oleaut32.dll", "OleLoadPicture");
    IStream* stream = nullptr;
    if (!make_stream || !load_picture || FAILED(make_stream(copy, TRUE, &stream))) {
        GlobalFree(copy);
        return skin;
    }
    IPicture* picture = nullptr;
    HRESULT loaded =
        load_picture(stream, static_cast<LONG>(size), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    // COM is set up with the first song; a loader that wants it before then
    // gets it here, and reads the stream again from its start.
    if (loaded == CO_E_NOTINITIALIZED) {
        const auto initialize = LateFunction<decltype(OleInitialize)>(L"ole32.dll", "OleInitialize");
        LARGE_INTEGER start{};
        if (initialize && SUCCEEDED(initialize(nullptr)) && SUCCEEDED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) {
            loaded = load_picture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                                  reinterpret_cast<void**>(&picture));
        }
    }
    if (SUCCEEDED(loaded)) skin.picture_.reset(picture);
    stream->Release();
    return skin;
}

void SkinPicture::Draw(HDC dc, int width, int height) const {
    if (!picture_) return;
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    picture_->get_Width(&w);
    picture_->get_Height(&h);
    picture_->Render(dc, 0, 0, width, height, 0, h, w, -h, nullptr);
}

}  // namespace platform
