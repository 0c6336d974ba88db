#pragma once
// Runs a program as a script would, its output and errors caught in files
// (a pipe could be held open by a process Wine starts for it).
#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
    DWORD exit = 0;
    std::string out;  // bytes, as written
    std::string err;
};

// One argument quoted so that CommandLineToArgvW and the C runtime split it back out.
std::wstring QuoteWide(const std::wstring& arg);

// Runs `program` with `args`; `environment` entries ("NAME=VALUE") are added
// to this process's own. A program still running after `timeoutMs` is
// killed and the test fails.
ProgramResult RunProgram(const std::wstring& program, const std::vector<std::wstring>& args,
                         const std::vector<std::wstring>& environment = {}, DWORD timeoutMs = 60000);

std::wstring Wide(const std::string& utf8);

}  // namespace testsupport
