/*
 * Keeps a short list of documents, each with the tick count of its latest message. NoteWorkedOn
 * moves a document to the front with a fresh time; WorkedOnLately filters by age and leaves closed
 * windows out of its answer, though not out of the list.
 */
#include "windows/worked_on.h"

#include <algorithm>
#include <utility>

#include "windows/window_paths.h"

namespace standin {
namespace {

// Latest first; a window appears once.
std::vector<std::pair<HWND, DWORD>> g_lately;
constexpr size_t kMostRemembered = 32;

}  // namespace

void NoteWorkedOn(HWND window) {
    HWND document = DocumentHolding(window);
    if (!document) return;
    g_lately.erase(std::remove_if(g_lately.begin(), g_lately.end(),
                                  [document](const auto& seen) { return seen.first == document; }),
                   g_lately.end());
    g_lately.insert(g_lately.begin(), {document, GetTickCount()});
    // A call adds at most one entry, so dropping the last one is enough to stay at 32.
    if (g_lately.size() > kMostRemembered) g_lately.pop_back();
}

std::vector<HWND> WorkedOnLately(DWORD withinMs) {
    const DWORD now = GetTickCount();
    std::vector<HWND> found;
    for (const auto& [window, at] : g_lately) {
        // Unsigned difference: right across the tick count's wrap.
        if (now - at <= withinMs && IsWindow(window)) found.push_back(window);
    }
    return found;
}

}  // namespace standin
