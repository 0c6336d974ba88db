/*
 * Assembles the one-line chat announcements from constant markup and an AnnouncementValues
 * snapshot that the caller has already filled. Lines with a common layout go through SessionLine,
 * FileLine or IdlerLine, and their public builders supply just the word that differs; the
 * minimized, handle and advertisement lines are joined directly. Nothing is kept between calls.
 * The builders share one signature, so a caller can pass one as a function pointer and have it run
 * on fresh values.
 */
#include "app/announcements.h"

namespace app {
namespace {

// Non-ASCII characters are written as escapes so no editor or compiler
// code page can change them: \u00E5 is "å", \u00F8 "ø", \u2022 the bullet.
const wchar_t kLeadIn[] = L"< font . face=\"tahoma\">< font . color=#000099>";
// The name element is the brand followed by the colour switch; the session
// lines and the advertisement use the brand alone.
const std::wstring kBrand = L"< font . color=#000001> <b>z< font . color=#000099>\u00E5< font . color=#000001>Ndor</b> ";
// Built from kBrand at start-up, so it has to stay below it: namespace-scope objects in one source
// file are initialised in the order of their definitions.
const std::wstring kName = kBrand + L"< font . color=#000099>";

// Plain decimal digits with no grouping: 1234 gives "1234".
std::wstring Count(std::size_t n) { return std::to_wstring(n); }

std::wstring SessionLine(const AnnouncementValues& v, const wchar_t* word) {
    // The first + needs v.bullet as a std::wstring, because two wide character arrays cannot be
    // added. With handle "bob", 12 files and the word "engaged", the text outside the markup
    // reads, after the bullet, "zåNdor • engaged [bob] mp3s [12]".
    return kLeadIn + v.bullet + kName + L"\u2022 < font . color=#000001>" + word + L" [< font . color=#000099><b>" +
           v.handle + L"</b>< font . color=#000001>] <b>mp3s</b> [< font . color=#000099><b>" + Count(v.file_count) +
           L"</b>< font . color=#000001>]";
}

std::wstring FileLine(const AnnouncementValues& v, const wchar_t* label) {
    // The bold ends after the label, so the file name follows in normal weight. A label brings its
    // own colon if it wants one.
    return kLeadIn + v.bullet + L"< font . color=#000001> <b>< font . color=#000099>" + label +
           L"</b>< font . color=#000001> " + v.file_name;
}

std::wstring IdlerLine(const AnnouncementValues& v, const wchar_t* state) {
    // The bullet appears on both sides of the name. The state text carries its own bold tags,
    // which lets "going" stay outside them while "idle..." is bold.
    return kLeadIn + v.bullet + kName + v.bullet + L" < font . color=#000001>[<b>< font . color=#000099>" +
           v.handle + L"< font . color=#000001></b>] is " + state;
}

}  // namespace

std::wstring EngagedLine(const AnnouncementValues& v) { return SessionLine(v, L"engaged"); }
std::wstring DisengagedLine(const AnnouncementValues& v) { return SessionLine(v, L"disengaged"); }

std::wstring MinimizedLine(const AnnouncementValues& v) {
    return kLeadIn + v.bullet + kName + v.bullet + L"< font . color=#000001> minimized";
}

std::wstring PlayingLine(const AnnouncementValues& v) { return FileLine(v, L"play'n:"); }
std::wstring StoppedLine(const AnnouncementValues& v) { return FileLine(v, L"stop'd:"); }
std::wstring RandomLine(const AnnouncementValues& v) { return FileLine(v, L"rand\u00F8m:"); }
std::wstring RepeatLine(const AnnouncementValues& v) { return FileLine(v, L"repeat'n"); }

std::wstring GoingIdleLine(const AnnouncementValues& v) { return IdlerLine(v, L"going <b>idle...</b>"); }
std::wstring IdleLine(const AnnouncementValues& v) { return IdlerLine(v, L"<b>idle...</b>"); }
std::wstring BackLine(const AnnouncementValues& v) { return IdlerLine(v, L"<b>back...</b>"); }

std::wstring HandleChangedLine(const AnnouncementValues& v) {
    return kLeadIn + v.bullet + L"< font . color=#000001> <b>handle changed to:</b>< font . color=#000099> " + v.handle;
}

std::wstring AdvertisementLine(const AnnouncementValues& v) {
    return kLeadIn + v.bullet + kBrand +
           L"[by <b>< font . color=#000099>m\u00EDf< font . color=#000001></b>] <b>user</b> "
           L"[<b>< font . color=#000099>" +
           v.handle + L"< font . color=#000001></b>] <b>mp3s</b>[<b>< font . color=#000099>" + Count(v.file_count) +
           L"< font . color=#000001></b>] <b>adv</b>";
}

}  // namespace app
