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
            workers_.emplace_back([this] { Work(); });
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

int WorkerPool::Take(std::uint32_t round, int count) {
    std::uint64_t v = next_.load();
    for (;;) {
        if (static_cast<std::uint32_t>(v >> 32) != round) return -1;
        const auto k = static_cast<int>(v & 0xFFFFFFFFu);
        if (k >= count) return -1;
        if (next_.compare_exchange_weak(v, v + 1)) return k;
    }
}

void WorkerPool::RunTaken(std::uint32_t round, const std::function<bool(int)>& task, int count) {
    for (int k = Take(round, count); k >= 0; k = Take(round, count)) {
        const Outcome outcome = Guarded(task, k);
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            outcome_[static_cast<std::size_t>(k)] = outcome;
            last = ++finished_ == count;
        }
        if (last) done_.notify_all();
    }
}

void WorkerPool::Work() {
    std::uint32_t seen = 0;
    for (;;) {
        const std::function<bool(int)>* task = nullptr;
        int count = 0;
        std::uint32_t round = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            round = round_;
            task = task_;
            count = count_;
        }
        RunTaken(round, *task, count);
    }
}

bool WorkerPool::Run(int count, const std::function<bool(int)>& task) {
    if (count <= 0) return true;
    std::uint32_t round = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        outcome_.assign(static_cast<std::size_t>(count), Outcome{});
        task_ = &task;
        count_ = count;
        finished_ = 0;
        round = ++round_;
        next_.store(static_cast<std::uint64_t>(round) << 32);
    }
    if (count > 1 && !workers_.empty()) start_.notify_all();
    RunTaken(round, task, count);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return finished_ == count; });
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
