// A short soak: the library's routines at random against the stand-in's
// chaos mode, zandor beside it worked by real input, for about a minute in
// all over fixed seeds. The summary is printed whatever the outcome.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "child_process.h"
#include "soak/win/run.h"
#include "standin_driver.h"

namespace {

const std::string kMedia = testsupport::ToWindowsPath(ZANDOR_TEST_MEDIA_DIR);

struct Case {
    std::uint64_t seed;
    const char* rate;  // "" for the host's default
};

struct ShortSoak : ::testing::TestWithParam<Case> {};

TEST_P(ShortSoak, BreaksNothing) {
    testsupport::TempDir songs;
    ASSERT_TRUE(CopyFileA((kMedia + "\\one.mp3").c_str(), (songs.path() + "\\a.mp3").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((kMedia + "\\two.mp3").c_str(), (songs.path() + "\\b.mp3").c_str(), FALSE));
    soak::Options o;
    o.seconds = 20;
    o.seed = GetParam().seed;
    o.rate = GetParam().rate;
    o.songs = songs.path();
    const soak::Report report = soak::Run(o);
    const std::string summary = report.Summary();
    std::fputs(summary.c_str(), stdout);
    EXPECT_TRUE(report.broken.empty()) << summary;
    EXPECT_GT(report.Calls(), 5) << summary;
}

// 202 at 200 faults a minute: mail arrived while zandor started, before the
// first call, and its later delete was taken for one of an entry never there.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, ShortSoak, ::testing::Values(Case{20261217u, ""}, Case{202u, "200"}));

}  // namespace
