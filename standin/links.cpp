#include "links.h"

#include <vector>

#include "core/keyword_link.h"
#include "windows/host_log.h"
#include "windows/reasons.h"
#include "windows/window_kinds.h"

namespace standin {
namespace {

// Every link the kinds declare. Letters compare without regard to case and
// the longest prefix wins, so the order does not matter.
const std::vector<KeywordLink>& KeywordLinks() {
    static const std::vector<KeywordLink> links = [] {
        std::vector<KeywordLink> all;
        for (const KindDeclaration* declaration : KindDeclarations()) {
            all.insert(all.end(), declaration->links.begin(), declaration->links.end());
        }
        return all;
    }();
    return links;
}

}  // namespace

void OpenKeyword(const std::string& boxText) {
    const std::string keyword = KeywordOf(boxText);
    LogHostEvent("keyword " + keyword);
    std::string rest;
    const OpenedBecause reason(kOpenedByLink);
    if (const KeywordLink* link = MatchKeywordLink(KeywordLinks(), keyword, rest)) link->open(rest);
}

}  // namespace standin
