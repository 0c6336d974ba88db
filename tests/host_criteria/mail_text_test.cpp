// The fields of mail list entries and the entries of the host's error
// report, as tables.
#include <gtest/gtest.h>

#include <string>

#include "host/mail_text.h"

namespace {

TEST(MailEntry, SenderAndSubjectAreTheFieldsAfterTheFirstAndSecondTab) {
    struct Case {
        const wchar_t* entry;
        const wchar_t* sender;
        const wchar_t* subject;
    };
    const Case cases[] = {
        {L"a\tb\tc", L"b", L"c"},
        {L"a\tb\tc\td", L"b", L"c\td"},  // further TABs stay in the subject
        {L"a\tb\t", L"b", L""},          // ends with its second TAB
        {L"\t\t", L"", L""},
        {L"12/16\tBlue Heron\tRe: lunch at noon", L"Blue Heron", L"Re: lunch at noon"},
        // Fewer than two TABs: no sender field, the subject is the whole text.
        {L"a\tb", L"", L"a\tb"},
        {L"plain", L"", L"plain"},
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::MailSender(c.entry), c.sender) << c.entry;
        EXPECT_EQ(host::MailSubject(c.entry), c.subject) << c.entry;
    }
}

const std::wstring kReport =
    L"Your mail could not be sent.\r\nThese screen names are not known:\r\n"
    L"Ann Lee - not a known member\r\nBlue-Heron - not a known member\r\nCy - no mail";

TEST(ErrorReport, CountsTheLinesAfterTheHeader) {
    EXPECT_EQ(host::ErrorEntryCount(kReport), 3);
    EXPECT_EQ(host::ErrorEntryCount(L"one\r\ntwo"), 0);
    EXPECT_EQ(host::ErrorEntryCount(L"one"), -1);
    EXPECT_EQ(host::ErrorEntryCount(L""), -2);
}

TEST(ErrorReport, EntryNameIsWhatStandsBeforeTheCharacterInFrontOfTheDash) {
    struct Case {
        std::wstring report;
        int n;
        const wchar_t* name;
    };
    const std::wstring header = L"h1\r\nh2\r\n";
    const Case cases[] = {
        {kReport, 1, L"Ann Lee"},
        {kReport, 2, L"Blu"},  // a name with a "-" is cut two before it
        {kReport, 3, L"Cy"},
        {kReport, 4, L""},
        {kReport, 0, L""},
        {kReport, -1, L""},
        {header + L"x-y", 1, L""},          // "-" at position 2
        {header + L"-y", 1, L""},           // at position 1
        {header + L"no dash here", 1, L""},
        {header + L"Zed - gone\r\n", 1, L"Zed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::ErrorEntryName(c.report, c.n), c.name) << c.n << " in " << std::string(c.report.begin(), c.report.end());
    }
}

TEST(ErrorReport, ANameIsListedIgnoringSpacesAndCase) {
    struct Case {
        const wchar_t* name;
        bool listed;
    };
    const Case cases[] = {
        {L"ann lee", true}, {L"AnnLee", true}, {L" A n n L e e ", true},
        {L"Cy", true},       // also inside longer words
        {L"screen", true},   // the header counts too
        {L"", true},         // the empty name is in every text
        {L"Dora", false},    {L"Ann-Lee", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::ReportListsName(kReport, c.name), c.listed) << c.name;
    }
}

}  // namespace
