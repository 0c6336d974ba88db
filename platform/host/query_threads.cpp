#include "platform/host/query_threads.h"

#include <windows.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/system/unique_handle.h"

namespace platform {
namespace {

class QueryThread : public std::enable_shared_from_this<QueryThread> {
public:
    using Job = std::function<void()>;

    static bool Run(Job job) {
        std::shared_ptr<QueryThread> thread = TakeIdle();
        if (!thread) {
            try {
                thread = std::make_shared<QueryThread>();
                if (!thread->wake_) return false;
                std::thread([thread] { thread->Loop(); }).detach();
            } catch (const std::exception&) {
                return false;
            }
        }
        thread->job_ = std::move(job);
        SetEvent(thread->wake_.get());
        return true;
    }

    QueryThread() : wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    QueryThread(const QueryThread&) = delete;
    QueryThread& operator=(const QueryThread&) = delete;

private:
    static std::shared_ptr<QueryThread> TakeIdle() {
        const std::lock_guard<std::mutex> lock(idle_mutex_);
        if (idle_.empty()) return nullptr;
        std::shared_ptr<QueryThread> thread = std::move(idle_.back());
        idle_.pop_back();
        return thread;
    }

    // The job is set before the wake-up, and taken only after it.
    void Loop() {
        for (;;) {
            WaitForSingleObject(wake_.get(), INFINITE);
            Job job = std::move(job_);
            job_ = nullptr;
            if (job) job();
            const std::lock_guard<std::mutex> lock(idle_mutex_);
            idle_.push_back(shared_from_this());
        }
    }

    UniqueKernelHandle wake_;
    Job job_;
    static std::mutex idle_mutex_;
    static std::vector<std::shared_ptr<QueryThread>> idle_;
};

std::mutex QueryThread::idle_mutex_;
std::vector<std::shared_ptr<QueryThread>> QueryThread::idle_;

}  // namespace

bool RunOnQueryThread(std::function<void()> job) { return QueryThread::Run(std::move(job)); }

}  // namespace platform
