#pragma once
// The invariants, checked from what the host's logs say as they grow: a
// mail deleted only as the deleting routine's rule allowed at that moment,
// text typed only into a window of the kind the routine running types
// into, and no window the user had open filled, pressed or closed.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "soak/core/logs.h"
#include "soak/core/mail_ledger.h"
#include "soak/core/plan.h"
#include "soak/core/report.h"

namespace soak {

// A ground-truth line about a mail list (host.txt).
struct MailTruth {
    enum class Kind { Insert, Remove, Delete } kind;
    MailList list;
    int index;  // -1 when the line gives none
    std::string entry;
};
std::optional<MailTruth> ParseMailTruth(const std::string& line);

class Checker {
public:
    // `user_windows`: captions of the windows the user had open before the
    // first call; `report` takes what breaks.
    Checker(World world, std::vector<std::string> user_windows, Report& report);

    MailLedger& Ledger() { return ledger_; }
    // A window so captioned that opens (again) holds these entries in that list.
    void ListsOnOpen(const std::string& caption, MailList list, std::vector<std::string> entries);

    void BeginCall(const Step& step, const std::vector<cli::Value>& args, std::int64_t now_ms);
    void EndCall(std::int64_t now_ms, bool met_hang);
    // A hang started or ended: calls meanwhile may have messages handled late.
    void Fault(const soak::Fault& fault);

    void HostLine(const std::string& line, std::int64_t now_ms);
    void TraceLine(const Traced& traced, std::int64_t now_ms);

    // How many windows so captioned the host said were closed by BY
    // ("another program", "host", "chaos") so far.
    int Closes(const std::string& by, const std::string& caption) const;
    // The routines a message seen now may have come from, for a report.
    std::string Running(std::int64_t now_ms) const;

private:
    struct CallRecord {
        std::string verb;
        unsigned writes;
        std::int64_t start_ms;
        std::int64_t end_ms;  // -1 while it runs
        bool met_hang;
        std::optional<DeleteRule> rule;
    };
    // The calls a message seen now may have come from: the one running and
    // those that ended a moment ago, or met a hang not long before.
    std::vector<const CallRecord*> Recent(std::int64_t now_ms) const;
    bool IsUserWindow(const std::string& path) const;

    World world_;
    std::vector<std::string> user_windows_;
    Report& report_;
    MailLedger ledger_;
    std::vector<CallRecord> calls_;  // the last few
    int hangs_open_ = 0;
    std::map<std::string, int> closes_;
    struct Origin {
        std::string caption;
        MailList list;
        std::vector<std::string> entries;
    };
    std::vector<Origin> origins_;
};

// How long after a call ends its messages may still arrive at a host that
// answered slowly, and after one that hung.
inline constexpr std::int64_t kLateMs = 2000;
inline constexpr std::int64_t kLateAfterHangMs = 60000;

}  // namespace soak
