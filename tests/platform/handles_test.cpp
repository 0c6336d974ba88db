#include "platform/system/handles.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/system/clock.h"

namespace {

// A file opened with no sharing: a second open fails while the first handle
// is open, so it shows whether the owner has closed it.
HANDLE OpenUnshared(const wchar_t* path) {
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
}

class FileOwner : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t dir[MAX_PATH];
        ASSERT_NE(GetTempPathW(MAX_PATH, dir), 0u);
        path_ = std::wstring(dir) + L"zandor-handles-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    }
    void TearDown() override { DeleteFileW(path_.c_str()); }
    bool Held() {
        platform::UniqueFile probe(OpenUnshared(path_.c_str()));
        return !probe;
    }
    std::wstring path_;
};

TEST_F(FileOwner, AnOwnerClosesItsHandleOnceWhereverItWasMoved) {
    platform::UniqueFile moved;
    {
        platform::UniqueFile file(OpenUnshared(path_.c_str()));
        ASSERT_TRUE(file);
        EXPECT_TRUE(Held());
        moved = std::move(file);
        EXPECT_FALSE(file);
    }
    EXPECT_TRUE(Held()) << "the moved-from owner closed nothing";
    moved.reset();
    EXPECT_FALSE(Held());
}

// What the system's functions give for "none" is none to the owner, and it
// closes nothing: a file's or a search's all-bits value would otherwise be
// taken for the process itself.
TEST(UniqueHandle, TheNoneOfEachKindIsEmptyAndClosesNothing) {
    platform::UniqueFile failed_open(CreateFileW(L"Z:\\no\\such\\folder\\file", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                                 0, nullptr));
    EXPECT_FALSE(failed_open);
    WIN32_FIND_DATAW entry;
    platform::UniqueFind failed_search(FindFirstFileW(L"Z:\\no\\such\\folder\\*", &entry));
    EXPECT_FALSE(failed_search);
    EXPECT_FALSE(platform::UniqueKernelHandle(nullptr));
    EXPECT_FALSE(platform::UniqueFile(nullptr));
    // For an event, a thread or a process, all bits set is the process's own
    // pseudo-handle, not none.
    EXPECT_TRUE(platform::UniqueKernelHandle::Valid(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(platform::UniqueFile::Valid(INVALID_HANDLE_VALUE));
}

TEST(SelectedObject, PutsBackWhatWasSelectedBefore) {
    const platform::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const HGDIOBJ before = GetCurrentObject(dc.get(), OBJ_PEN);
    {
        const platform::UniquePen pen(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        const platform::SelectedObject selected(dc.get(), pen.get());
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), pen.get());
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), before);
}

TEST(SleepQuietlyUntilSet, EndsWhenTheEventIsSetAndOtherwiseAtItsTime) {
    const platform::UniqueKernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(event);
    const std::uint64_t start = platform::TickCountMs();
    EXPECT_FALSE(platform::SleepQuietlyUntilSet(event.get(), 50));
    EXPECT_GE(platform::TickCountMs() - start, 40u);
    EXPECT_FALSE(platform::SleepQuietlyUntilSet(nullptr, 1));

    std::thread setter([&event] {
        Sleep(20);
        SetEvent(event.get());
    });
    const std::uint64_t woke = platform::TickCountMs();
    EXPECT_TRUE(platform::SleepQuietlyUntilSet(event.get(), 10000));
    EXPECT_LT(platform::TickCountMs() - woke, 5000u);
    setter.join();
}

}  // namespace
