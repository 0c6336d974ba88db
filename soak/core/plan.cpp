/*
 * Makes the random calls of the soak and says what each may touch and how long it may take.
 * Steps() joins the routine table with the hand-written entries of Specials(), DrawStep picks one
 * by weight, and the step's maker then draws its arguments from the same Rng and the current
 * World. BoundMs works out the time limit for such a call. WindowWrites sorts a window path into
 * the same kWrites flags that the steps carry, so the two can be compared, while Fills and
 * PressesOrCloses sort message names.
 */
#include "soak/core/plan.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace soak {

// The state moves on by a fixed amount and a copy of it is scrambled, so the state alone decides
// all later draws. One draw more or less in a maker therefore changes the rest of a run with the
// same seed.
std::uint64_t Rng::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Gives 0 to n - 1. For n == 0 it returns 0 without a division by zero and without using up a
// draw.
std::uint32_t Rng::Below(std::uint32_t n) { return n == 0 ? 0 : static_cast<std::uint32_t>(Next() % n); }

namespace {

using cli::Value;
using sdk::Kind;

std::wstring Wide(const std::string& ansi) {
    // Our own texts are plain ASCII or Windows-1252, one byte a character.
    std::wstring w;
    // Read as unsigned, so \xE9 becomes U+00E9; a signed char would turn it into a negative number
    // first.
    for (unsigned char c : ansi) w += static_cast<wchar_t>(c);
    return w;
}

Value Of(Kind kind, std::wstring text = {}) {
    Value v;
    v.kind = kind;
    v.text = std::move(text);
    return v;
}

Value Text(const std::string& s) { return Of(Kind::Text, Wide(s)); }
Value WText(const std::wstring& s) { return Of(Kind::Text, s); }
Value Texts(const std::vector<std::string>& items) {
    std::string joined;
    // The break goes between items, not after the last: {"a", "b"} gives "a\r\nb", and no items
    // give an empty text.
    for (std::size_t i = 0; i < items.size(); ++i) joined += (i ? "\r\n" : "") + items[i];
    return Of(Kind::Texts, Wide(joined));
}
Value Number(std::int32_t n) {
    Value v = Of(Kind::Number);
    v.number = n;
    return v;
}
Value Flag(bool b) {
    Value v = Of(Kind::Flag);
    // A flag travels in the number field as 1 or 0.
    v.number = b ? 1 : 0;
    return v;
}
Value Window(std::uint32_t w) {
    Value v = Of(Kind::Window);
    v.window = w;
    return v;
}
Value Numbers(std::vector<std::int32_t> n) {
    Value v = Of(Kind::Numbers);
    v.numbers = std::move(n);
    return v;
}

// Texts a host or the system gets: Windows-1252, one line or a few.
std::string HostText(Rng& rng) {
    static const std::vector<std::string> words = {
        "hi", "all", "soak", "line", "caf\xE9", "na\xEFve", "brb", "50%", "a&b", "<tag>", "tab\there",
        "\"quoted\"", "back\\slash", "::", "12345", "x",
    };
    std::string s;
    // One to six words and none of them empty, so the text is never empty. No word holds a line
    // break either, which keeps one HostText to one line when several are joined.
    const std::uint32_t n = 1 + rng.Below(6);
    for (std::uint32_t i = 0; i < n; ++i) s += (i ? " " : "") + rng.Pick(words);
    if (rng.OneIn(12)) s.append(60 + rng.Below(80), 'z');  // past the 92 a chat line takes
    return s;
}

// Texts for the text toolkit: anything Unicode holds.
std::wstring AnyText(Rng& rng) {
    static const std::vector<std::wstring> pieces = {
        L"hello", L"|a|", L"/\\", L"(|)", L"[]", L"|_|", L"___", L"\u00AF\u00AF\u00AF", L"name\tmessage",
        L"name: msg", L" ", L"\r\n", L"\n", L"\r", L"Zo\u00EB", L"\u65E5\u672C", L"\U0001F600", L"",
        L"abc", L"a b c", L"\u0000x", L"\u202Eevil",
    };
    std::wstring s;
    // Zero to seven pieces, so an empty text can come out too.
    const std::uint32_t n = rng.Below(8);
    for (std::uint32_t i = 0; i < n; ++i) s += rng.Pick(pieces);
    // One text in 20 gets 2000 to 4999 bars at its end.
    if (rng.OneIn(20)) s.append(2000 + rng.Below(3000), L'|');
    // The C interface ends a text at its first NUL.
    s.erase(std::remove(s.begin(), s.end(), L'\0'), s.end());
    return s;
}

std::string Name(Rng& rng, const World& w) {
    // Of ten draws 0 to 5 mean a member, 6 and 7 a sender, 8 and 9 a stranger. An empty list falls
    // through to the next, so without members 0 to 7 all mean a sender.
    const std::uint32_t pick = rng.Below(10);
    if (pick < 6 && !w.members.empty()) {
        std::string n = rng.Pick(w.members);
        if (rng.OneIn(3)) {
            // Raises ASCII letters only: 'a' is 97 and becomes 65, 'A'. Bytes above 127 stay, so
            // the result is still the same name but for its case.
            for (char& c : n) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        }
        return n;
    }
    if (pick < 8 && !w.senders.empty()) return rng.Pick(w.senders);
    return w.strangers.empty() ? "Nobody" : rng.Pick(w.strangers);
}

std::string Room(Rng& rng, const World& w) { return w.rooms.empty() ? "Lobby" : rng.Pick(w.rooms); }

std::string File(Rng& rng, const World& w, const char* stem) {
    // One path in ten lies in a folder named missing.
    if (rng.OneIn(10)) return w.dir + "\\missing\\none.txt";
    // Just three names for each stem, so routines that save and routines that load with the same
    // stem often meet on one file.
    return w.dir + "\\" + stem + std::to_string(rng.Below(3)) + ".txt";
}

std::uint32_t OwnWindow(Rng& rng, const World& w) {
    // The 0 at the end stands for no window, so routines also get a handle that names nothing.
    const std::vector<std::uint32_t> windows = {w.scratch, w.edit, w.button, w.list, w.list2, w.combo, 0};
    return rng.Pick(windows);
}

std::int32_t Index(Rng& rng) {
    const std::uint32_t pick = rng.Below(10);
    // One draw in ten gives -1 and one gives 1000, to go past both ends of a list; the other eight
    // give 0 to 7.
    if (pick == 0) return -1;
    if (pick == 1) return 1000;
    return static_cast<std::int32_t>(rng.Below(8));
}

// The generic maker for rows that reach nothing but memory.
std::vector<Value> FromRow(Rng& rng, const sdk::Routine& row) {
    std::vector<Value> args;
    // Values are added in the order of the row's arguments. A None adds nothing.
    for (std::size_t i = 0; i < sdk::ArgumentCount(row); ++i) {
        switch (row.arguments[i].kind) {
        case Kind::Text: args.push_back(WText(AnyText(rng))); break;
        case Kind::Texts: args.push_back(Of(Kind::Texts, AnyText(rng))); break;
        // Gives -2 to 9. The cast comes before the subtraction, because an unsigned 0 - 2 would
        // wrap round to a huge number.
        case Kind::Number: args.push_back(Number(static_cast<std::int32_t>(rng.Below(12)) - 2)); break;
        case Kind::Flag: args.push_back(Flag(rng.OneIn(2))); break;
        case Kind::Numbers: args.push_back(Numbers({40, 13})); break;
        case Kind::Window: args.push_back(Window(0)); break;
        case Kind::None: break;
        }
    }
    return args;
}

using Maker = std::function<std::vector<Value>(Rng&, const World&)>;

// What the routine table does not tell about a verb. `waits` is how many full wait limits BoundMs
// allows the call, `writes` the kWrites flags of the windows it may change, and `weight` its share
// in DrawStep. The entries of Specials() are filled by position, so the order of these fields
// matters.
struct Special {
    int waits;
    unsigned writes;
    int weight;
    Maker make;
};

Maker None() {
    return [](Rng&, const World&) { return std::vector<Value>{}; };
}
Maker OneIndex() {
    return [](Rng& r, const World&) { return std::vector<Value>{Number(Index(r))}; };
}
Maker OneName() {
    return [](Rng& r, const World& w) { return std::vector<Value>{Text(Name(r, w))}; };
}
Maker OneRoom() {
    return [](Rng& r, const World& w) { return std::vector<Value>{Text(Room(r, w))}; };
}
Maker OneOwnWindow() {
    return [](Rng& r, const World& w) { return std::vector<Value>{Window(OwnWindow(r, w))}; };
}
// The maker keeps the pointer and not a copy of the text, so `stem` must outlive it; the string
// literals passed below do.
Maker OneFile(const char* stem) {
    return [stem](Rng& r, const World& w) { return std::vector<Value>{Text(File(r, w, stem))}; };
}

// Keyed by the routine's verb and built once, on first use. MakeSteps looks verbs up from the
// routine table, so an entry whose verb has no row there is never used. The three values before
// each maker are waits, writes and weight, and the maker must give its values in the order the
// routine takes them.
const std::map<std::string, Special>& Specials() {
    static const std::map<std::string, Special> specials = {
        // Chat
        {"send-chat", {0, kWritesRoom, 4, [](Rng& r, const World&) { return std::vector<Value>{Text(HostText(r))}; }}},
        {"send-chat-lines",
         {0, kWritesRoom, 1,
          [](Rng& r, const World&) {
              std::vector<std::string> lines;
              // One to three lines. `n` is drawn once in the loop's head; drawn in the condition,
              // it would change on each turn.
              for (std::uint32_t i = 0, n = 1 + r.Below(3); i < n; ++i) lines.push_back(HostText(r));
              Value text = Texts(lines);
              text.kind = Kind::Text;  // one text, its lines joined
              return std::vector<Value>{text};
          }}},
        {"show-room-owner-notice", {0, kWritesRoom, 1, None()}},
        // Rooms
        {"open-keyword",
         {0, kWritesKeyword, 2,
          [](Rng& r, const World& w) {
              // The whole list is made before one entry is picked, so the room and the name take
              // their draws even when "news" wins.
              const std::vector<std::string> keywords = {"test://room/" + Room(r, w), "news", "host:im/send/" + Name(r, w),
                                                         "Parental Controls", "  ", "weather"};
              return std::vector<Value>{Text(r.Pick(keywords))};
          }}},
        {"enter-room-a", {0, kWritesKeyword, 1, OneRoom()}},
        {"enter-room-b", {0, kWritesKeyword, 1, OneRoom()}},
        {"enter-room-c", {0, kWritesKeyword, 1, OneRoom()}},
        {"wait-for-room", {2, kWritesNothing, 1, OneRoom()}},
        // Members
        {"members", {0, kWritesNothing, 2, [](Rng& r, const World&) { return std::vector<Value>{Flag(r.OneIn(2))}; }}},
        {"members-in-combo",
         {0, kWritesNothing, 1,
          [](Rng& r, const World& w) { return std::vector<Value>{Window(w.combo), Flag(r.OneIn(2))}; }}},
        {"ignore-member", {2, kWritesAccount, 1, OneName()}},
        {"ignore-member-at", {2, kWritesAccount, 1, OneIndex()}},
        // Instant messages
        {"send-im",
         {2, kWritesSendIm | kWritesKeyword, 2,
          [](Rng& r, const World& w) { return std::vector<Value>{Text(Name(r, w)), Text(HostText(r))}; }}},
        {"is-online", {2, kWritesSendIm | kWritesKeyword, 1, OneName()}},
        {"ims-on", {2, kWritesSendIm | kWritesKeyword, 1, None()}},
        {"ims-off", {2, kWritesSendIm | kWritesKeyword, 1, None()}},
        {"ims-on-for", {2, kWritesSendIm | kWritesKeyword, 1, OneName()}},
        {"ims-off-for", {2, kWritesSendIm | kWritesKeyword, 1, OneName()}},
        {"im-reply",
         {0, kWritesImReply, 1, [](Rng& r, const World&) { return std::vector<Value>{Text(HostText(r))}; }}},
        // Mail
        {"close-mail-windows", {1, kWritesNothing, 1, None()}},
        {"mail-open", {0, kWritesNothing, 1, OneIndex()}},
        {"mail-open-2", {0, kWritesNothing, 1, OneIndex()}},
        {"mail-open-3", {0, kWritesNothing, 1, OneIndex()}},
        {"saved-mail-open", {0, kWritesNothing, 1, OneIndex()}},
        {"mail-sender", {0, kWritesNothing, 1, OneIndex()}},
        {"mail-subject", {0, kWritesNothing, 1, OneIndex()}},
        {"saved-mail-sender", {0, kWritesNothing, 1, OneIndex()}},
        {"saved-mail-subject", {0, kWritesNothing, 1, OneIndex()}},
        {"mail-delete", {0, kWritesNothing, 2, OneIndex()}},
        {"saved-mail-delete", {0, kWritesNothing, 2, OneIndex()}},
        {"mail-delete-from",
         {0, kWritesNothing, 2,
          [](Rng& r, const World& w) {
              // One in five goes through Name, which may give someone who sent nothing. The empty
              // check comes first, so Pick is not asked to choose from an empty list.
              return std::vector<Value>{Text(w.senders.empty() || r.OneIn(5) ? Name(r, w) : r.Pick(w.senders))};
          }}},
        {"mail-delete-not-from",
         {0, kWritesNothing, 1,
          [](Rng& r, const World& w) {
              // Names a known sender when there is one, so that the mail of at least that sender
              // is meant to stay.
              return std::vector<Value>{Text(w.senders.empty() ? Name(r, w) : r.Pick(w.senders))};
          }}},
        {"mail-remove-duplicates",
         {0, kWritesNothing, 2,
          [](Rng& r, const World& w) { return std::vector<Value>{Window(r.OneIn(2) ? w.scratch : 0), Flag(r.OneIn(2))}; }}},
        {"saved-mail-remove-duplicates",
         {0, kWritesNothing, 1,
          [](Rng& r, const World& w) { return std::vector<Value>{Window(r.OneIn(2) ? w.scratch : 0), Flag(r.OneIn(2))}; }}},
        {"mail-send",
         {2, kWritesCompose, 2,
          [](Rng& r, const World& w) {
              std::string to = Name(r, w);
              // Half the time there are two recipients, separated by ", ". They are drawn
              // independently and may be the same.
              if (r.OneIn(2)) to += ", " + Name(r, w);
              return std::vector<Value>{Text(to), Text(HostText(r)), Text(HostText(r))};
          }}},
        {"mail-forward",
         {2, kWritesCompose, 1,
          [](Rng& r, const World& w) { return std::vector<Value>{Text(Name(r, w)), Text(HostText(r)), Flag(r.OneIn(2))}; }}},
        {"mail-error-entry",
         {0, kWritesNothing, 1, [](Rng& r, const World&) { return std::vector<Value>{Number(static_cast<std::int32_t>(r.Below(4)))}; }}},
        {"check-screen-name", {3, kWritesCompose, 1, OneName()}},
        // Menus
        {"menu-item",
         {0, kWritesNothing, 1,
          [](Rng& r, const World&) {
              // Edit and Members only: File's items would end the host.
              return std::vector<Value>{Number(1 + static_cast<std::int32_t>(r.Below(2))),
                                        Number(static_cast<std::int32_t>(r.Below(5)))};
          }}},
        {"menu-item-by-text",
         {0, kWritesNothing, 1,
          [](Rng& r, const World&) {
              const std::vector<std::string> texts = {"Copy", "Paste", "Caf\xE9", "Padded", "Buddy", "Privacy", "nothing such"};
              return std::vector<Value>{Text(r.Pick(texts))};
          }}},
        {"toolbar-menu",
         {1, kWritesNothing, 1,
          [](Rng& r, const World&) {
              const std::vector<std::int32_t> icons = {3, 6, 10};
              // The keys are 40 one to three times, then a single 27 in one case of four and 13 in
              // the others, so the list has two to four entries.
              std::vector<std::int32_t> keys = {40};
              for (std::uint32_t i = 0, n = r.Below(3); i < n; ++i) keys.push_back(40);
              keys.push_back(r.OneIn(4) ? 27 : 13);
              return std::vector<Value>{Number(r.Pick(icons)), Numbers(keys)};
          }}},
        {"toolbar-menu-down-4", {1, kWritesNothing, 1, None()}},
        {"toolbar-menu-down-5", {1, kWritesNothing, 1, None()}},
        {"toolbar-menu-up-right", {1, kWritesNothing, 1, None()}},
        {"toolbar-menu-down-2", {1, kWritesNothing, 1, None()}},
        // Accounts
        {"can-set-parental-controls", {2, kWritesAccount | kWritesKeyword, 1, None()}},
        {"member-profile", {2, kWritesAccount, 1, OneName()}},
        {"set-mail-preferences", {2, kWritesAccount, 1, None()}},
        // Windows: only the soak's own
        {"pause",
         {0, kWritesNothing, 1, [](Rng& r, const World&) { return std::vector<Value>{Number(r.OneIn(4) ? 1 : 0)}; }}},
        {"window-caption", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"control-text", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"list-item-text", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"set-control-text",
         {0, kWritesNothing, 1,
          [](Rng& r, const World& w) { return std::vector<Value>{Window(OwnWindow(r, w)), Text(HostText(r))}; }}},
        {"click", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"press-space", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"hide-window", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"unhide-window", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"close-window", {0, kWritesNothing, 1, OneOwnWindow()}},
        {"not-topmost", {0, kWritesNothing, 1, OneOwnWindow()}},
        // Files
        {"file-exists", {0, kWritesNothing, 1, OneFile("text")}},
        {"file-attributes", {0, kWritesNothing, 1, OneFile("text")}},
        {"file-normal", {0, kWritesNothing, 1, OneFile("text")}},
        {"file-hidden", {0, kWritesNothing, 1, OneFile("text")}},
        {"file-read-only", {0, kWritesNothing, 1, OneFile("text")}},
        {"save-text",
         {0, kWritesNothing, 2,
          [](Rng& r, const World& w) { return std::vector<Value>{Text(HostText(r)), Text(File(r, w, "text"))}; }}},
        {"load-text", {0, kWritesNothing, 1, OneFile("text")}},
        {"save-list",
         {0, kWritesNothing, 2,
          [](Rng& r, const World& w) {
              std::vector<std::string> items;
              // Zero to four names, so an empty list is saved at times, and a name may come twice.
              for (std::uint32_t i = 0, n = r.Below(5); i < n; ++i) items.push_back(Name(r, w));
              return std::vector<Value>{Text(File(r, w, "list")), Texts(items)};
          }}},
        {"save-combo",
         {0, kWritesNothing, 1, [](Rng& r, const World& w) { return std::vector<Value>{Text(File(r, w, "list")), Window(w.combo)}; }}},
        {"load-list", {0, kWritesNothing, 1, OneFile("list")}},
        {"load-combo",
         {0, kWritesNothing, 1, [](Rng& r, const World& w) { return std::vector<Value>{Text(File(r, w, "list")), Window(w.combo)}; }}},
        {"save-paired-lists",
         {0, kWritesNothing, 1,
          [](Rng& r, const World& w) { return std::vector<Value>{Text(File(r, w, "pairs")), Window(w.list), Window(w.list2)}; }}},
        {"load-paired-lists",
         {0, kWritesNothing, 1,
          [](Rng& r, const World& w) { return std::vector<Value>{Text(File(r, w, "pairs")), Window(w.list), Window(w.list2)}; }}},
        // Sounds: files that are not there or not sound; nothing is heard.
        {"play-wave", {0, kWritesNothing, 1, OneFile("sound")}},
        {"play-media", {0, kWritesNothing, 1, OneFile("sound")}},
        {"stop-media", {0, kWritesNothing, 1, OneFile("sound")}},
        // Slides: the soak's own window, put back afterwards.
        {"slide-down", {1, kWritesNothing, 1, [](Rng&, const World& w) { return std::vector<Value>{Window(w.scratch)}; }}},
        {"slide-up", {1, kWritesNothing, 1, [](Rng&, const World& w) { return std::vector<Value>{Window(w.scratch)}; }}},
        {"slide-left", {1, kWritesNothing, 1, [](Rng&, const World& w) { return std::vector<Value>{Window(w.scratch)}; }}},
        {"slide-right", {1, kWritesNothing, 1, [](Rng&, const World& w) { return std::vector<Value>{Window(w.scratch)}; }}},
    };
    return specials;
}

std::vector<Step> MakeSteps() {
    std::vector<Step> steps;
    for (const sdk::Routine& row : sdk::Routines()) {
        const auto& specials = Specials();
        // An entry in Specials wins even where the generic maker could serve, since that is how a
        // routine gets its own weight, flags or arguments.
        const auto it = specials.find(row.verb);
        if (it != specials.end()) {
            steps.push_back({row.verb, it->second.waits, it->second.writes, it->second.weight, it->second.make, &row});
        } else if (sdk::ArgumentCount(row) == 0 || row.reach == sdk::Reach::Memory) {
            // Finders, counts and readers without arguments, and the text toolkit.
            const sdk::Routine* r = &row;
            // The maker holds a pointer to the row and the step holds another, so the routine
            // table must stay in place as long as the steps do.
            steps.push_back({row.verb, 0, kWritesNothing, 1, [r](Rng& rng, const World&) { return FromRow(rng, *r); }, &row});
        } else {
            // A routine that takes arguments and reaches past memory must have its entry in
            // Specials. Random values from FromRow are not good enough there, so the first use of
            // Steps() fails instead of leaving the routine out.
            throw std::logic_error(std::string("the soak has no argument maker for ") + row.verb);
        }
    }
    return steps;
}

}  // namespace

const std::vector<Step>& Steps() {
    // Built once and not changed afterwards, so the pointers and references that FindStep and
    // DrawStep hand out stay good. If MakeSteps throws, nothing is stored and the next call tries
    // again.
    static const std::vector<Step> steps = MakeSteps();
    return steps;
}

const Step* FindStep(const std::string& verb) {
    for (const Step& s : Steps())
        if (s.verb == verb) return &s;
    // An unknown verb gives null, which the caller has to check for.
    return nullptr;
}

const Step& DrawStep(Rng& rng) {
    // Summed on the first call and kept, which holds because the steps and their weights do not
    // change.
    static const int total = [] {
        int t = 0;
        for (const Step& s : Steps()) t += s.weight;
        return t;
    }();
    int pick = static_cast<int>(rng.Below(static_cast<std::uint32_t>(total)));
    for (const Step& s : Steps()) {
        // With weights 4, 1 and 2 the total is 7. A pick of 4 is not below 4, becomes 0, and 0 is
        // below 1, so the second step is taken; picks 5 and 6 take the third.
        if (pick < s.weight) return s;
        pick -= s.weight;
    }
    // With positive weights the pick is below their sum and the loop has returned by now.
    return Steps().back();
}

std::int64_t BoundMs(const Step& step, const std::vector<Value>& args, std::int64_t wait_ms, std::int64_t send_ms,
                     std::int64_t sends) {
    // Each wait and each send is taken at its full limit. With 2 waits of 5000 ms and 3 sends of
    // 1000 ms the bound is 13000 ms, and the cases below add what these two do not cover.
    std::int64_t bound = step.waits * wait_ms + sends * send_ms;
    // The argument counts seconds: 1 adds 1000 ms. A negative one adds nothing, as it would
    // otherwise shorten the bound.
    if (step.verb == "pause" && !args.empty()) bound += std::max<std::int64_t>(0, args[0].number) * 1000;
    if (step.verb == "send-chat-lines" && !args.empty()) {
        // A second after each line it posts, and each line two messages (its
        // text, then Enter) that may each wait out the send limit when the
        // host stalls and comes back between them.
        const auto lines = static_cast<std::int64_t>(cli::Lines(args[0].text).size());
        // Two lines with a send limit of 500 ms add 2 * (1000 + 1000) = 4000 ms.
        bound += lines * (1000 + 2 * send_ms);
    }
    if (step.verb == "set-mail-preferences") bound += 1000;  // the last look's pause
    // The soak hides its own top-level window: a window of the caller's
    // thread has no send limit, and Wine with no window manager holds the
    // thread 2 s while X unmaps one (showing it again is quick).
    if (step.verb == "hide-window") bound += kWineUnmapMs;
    // Matches every verb that begins with "toolbar-menu" and replaces the bound instead of adding
    // to it, so whatever was added before is lost for these. With wait_ms 10000 and 2 sends of 500
    // ms the bound is 4000 + 1000 = 5000 ms.
    if (step.verb.rfind("toolbar-menu", 0) == 0) bound = std::min<std::int64_t>(4000, wait_ms) + sends * send_ms;
    return bound;
}

unsigned WindowWrites(const std::string& path, const World& world) {
    if (path.empty() || path[0] == '>') return kWritesKeyword;  // the frame: its keyword box
    // PathTop drops a " (N)" at the end, so a caption changed that way still equals the name in
    // the World lists.
    const std::string top = PathTop(path);
    // The first match wins, so the order of these tests counts. Rooms come first: a room with
    // "Profile" in its name is still a room.
    if (std::find(world.rooms.begin(), world.rooms.end(), top) != world.rooms.end()) return kWritesRoom;
    // Must come before the search for "Instant Message" below, which this caption also contains
    // and which would make it a reply window.
    if (top == "Send Instant Message") return kWritesSendIm;
    if (top == "Write Mail" || top.rfind("Fwd: ", 0) == 0) return kWritesCompose;
    if (top.find("Instant Message") != std::string::npos) return kWritesImReply;
    // The whole caption must equal a member's name, with the same case.
    if (std::find(world.members.begin(), world.members.end(), top) != world.members.end()) return kWritesAccount;
    if (top == "Member Profile" || top.find("Profile") != std::string::npos || top.find("Preferences") != std::string::npos ||
        top.find("Parental") != std::string::npos)
        return kWritesAccount;
    // A caption that matches nothing gives no flag, so a new kind of window a routine writes to
    // needs a test above.
    return kWritesNothing;
}

// Messages that put text into a control or set its selection. Names are compared whole and with
// case, as they stand in the trace's message field.
bool Fills(const std::string& m) {
    return m == "WM_SETTEXT" || m == "WM_CHAR" || m == "EM_REPLACESEL" || m == "WM_PASTE" || m == "EM_SETSEL";
}

// Messages that press, choose, close or destroy. The list shares no name with Fills, and a message
// may be in neither, such as WM_GETTEXT.
bool PressesOrCloses(const std::string& m) {
    return m == "WM_CLOSE" || m == "BM_CLICK" || m == "WM_LBUTTONDOWN" || m == "WM_LBUTTONUP" || m == "WM_KEYDOWN" ||
           m == "WM_KEYUP" || m == "BM_SETCHECK" || m == "WM_COMMAND" || m == "WM_SYSCOMMAND" || m == "WM_DESTROY";
}

}  // namespace soak
