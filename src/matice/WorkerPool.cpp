#include "matice/WorkerPool.h"

#include <algorithm>
#include <cfenv>
#include <new>

#include "matice/FpGuard.h"

namespace vertano {

WorkerPool::WorkerPool(int threads) {
    const int wanted = std::max(threads, 1) - 1;
    workers_.reserve(static_cast<std::size_t>(wanted));
    for (int i = 0; i < wanted; ++i) {
        try {
            workers_.emplace_back([this, i] { Work(i); });
        } catch (...) {
            break;  // fewer workers; the calling thread takes their tasks
        }
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    start_.notify_all();
    for (std::thread& t : workers_) t.join();
}

WorkerPool::Outcome WorkerPool::Guarded(const std::function<bool(int)>& task, int k) {
    Outcome outcome;
    try {
        FpGuard guard;
        outcome.ok = task(k);
        outcome.fault = !guard.Ok();
    } catch (const std::bad_alloc&) {
        outcome.memory = true;
    } catch (...) {
        outcome.ok = false;
    }
    return outcome;
}

void WorkerPool::Work(int index) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<bool(int)>* task = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            if (index + 1 >= count_) continue;
            task = task_;
        }
        const Outcome outcome = Guarded(*task, index + 1);
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            outcome_[static_cast<std::size_t>(index) + 1] = outcome;
            last = --pending_ == 0;
        }
        if (last) done_.notify_one();
    }
}

bool WorkerPool::Run(int count, const std::function<bool(int)>& task) {
    if (count <= 0) return true;
    const int shared = std::min(count - 1, static_cast<int>(workers_.size()));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        outcome_.assign(static_cast<std::size_t>(count), Outcome{});
        task_ = &task;
        count_ = shared + 1;
        pending_ = shared;
        if (shared > 0) ++round_;
    }
    if (shared > 0) start_.notify_all();
    outcome_[0] = Guarded(task, 0);
    for (int k = shared + 1; k < count; ++k)
        outcome_[static_cast<std::size_t>(k)] = Guarded(task, k);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
    }
    bool ok = true;
    bool fault = false;
    bool memory = false;
    for (const Outcome& o : outcome_) {
        ok = ok && o.ok;
        fault = fault || o.fault;
        memory = memory || o.memory;
    }
    if (memory) throw std::bad_alloc();
    if (fault) std::feraiseexcept(FE_INVALID);
    return ok;
}

}  // namespace vertano
