#pragma once
// The host's keyword box on its toolbar, which opens keywords and the
// host's own links.
#include <string>

namespace host {

// Sets the keyword box to `keyword` and presses space and Enter there. Does
// not wait for what it opens. When the box did not take the text (the host
// did not answer in time), no key is pressed: they would open whatever the
// box held before.
void OpenKeyword(const std::wstring& keyword);

}  // namespace host
