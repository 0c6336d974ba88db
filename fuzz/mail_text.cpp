// The mail list entry's fields and the error report's entries. Input: a
// text (read as an entry and as a report) and a name, separated by 0x1F.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "fuzz/fuzz_input.h"
#include "host/mail_text.h"

namespace {

void CheckEntry(const std::wstring& entry) {
    const std::wstring sender = host::MailSender(entry);
    const std::wstring subject = host::MailSubject(entry);
    const std::size_t first = entry.find(L'\t');
    if (first == std::wstring::npos || entry.find(L'\t', first + 1) == std::wstring::npos) {
        FUZZ_CHECK(sender.empty() && subject == entry, entry, sender + L"|" + subject);
        return;
    }
    // Nothing is lost: the date, the sender and the subject make the entry.
    const std::wstring rebuilt = entry.substr(0, first) + L'\t' + sender + L'\t' + subject;
    FUZZ_CHECK(rebuilt == entry, entry, rebuilt, entry);
    FUZZ_CHECK(sender.find(L'\t') == std::wstring::npos, entry, sender);
}

void CheckReport(const std::wstring& report, const std::wstring& name) {
    const std::int32_t count = host::ErrorEntryCount(report);
    const std::int32_t last = std::min(count, 64);
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t n : {kMin, -1, 0, count, count + 1, kMax}) host::ErrorEntryName(report, n);
    for (std::int32_t n = 1; n <= last; ++n) {
        const std::wstring entry = host::ErrorEntryName(report, n);
        FUZZ_CHECK(entry.find_first_of(L"\r\n") == std::wstring::npos, report, entry);
    }

    host::ReportListsName(report, name);
    // Any piece of the report is listed in it, however its spaces fall.
    const std::size_t cut = name.size() % (report.size() + 1);
    const std::wstring piece = report.substr(cut, name.size());
    FUZZ_CHECK(host::ReportListsName(report, piece), report, piece);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::wstring> args = fuzz::WideArguments(data, size, 2);
    CheckEntry(args[0]);
    CheckReport(args[0], args[1]);
    return 0;
}
