#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vertano {

// Threads kept for the many short parallel steps of one computation (the
// steps of the conjugate gradients run a few hundred times a millisecond
// each; starting threads for every one would cost a good part of what the
// second core saves). The owner makes a pool for the computation and drops it
// at its end: nothing is shared between computations, so two of them (the
// desktop's and a test's, say) never wait for each other.
//
// Run(count, task) runs task(0 .. count - 1) and returns when all are done.
// The calling thread and the workers take the tasks one at a time, the
// caller first: a task a worker has not taken yet, because it has not been
// woken or the processor is busy with another program, the caller runs
// itself rather than wait for it. Which thread runs a task does not change
// what it computes. A task's floating-point faults are raised again in the
// calling thread (FE_INVALID, which its guard then sees) and a
// std::bad_alloc is thrown again there, as if the caller had run every task
// itself: the outcome does not depend on the thread count.
class WorkerPool {
  public:
    // Up to threads - 1 workers (none for one thread or fewer).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The calling thread and the workers that were started.
    [[nodiscard]] int Threads() const { return static_cast<int>(workers_.size()) + 1; }

    // False when a task returned false or threw something other than
    // std::bad_alloc.
    [[nodiscard]] bool Run(int count, const std::function<bool(int)>& task);

  private:
    // A task's result: its body's answer, and its faults.
    struct Outcome {
        bool ok = true;
        bool fault = false;
        bool memory = false;
    };
    static Outcome Guarded(const std::function<bool(int)>& task, int k);
    void Work();
    // Takes the next task of round `round` of `count`; -1 when none is left
    // (or the round is over).
    int Take(std::uint32_t round, int count);
    // Runs tasks of round `round` while there are some to take.
    void RunTaken(std::uint32_t round, const std::function<bool(int)>& task, int count);

    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    std::vector<std::thread> workers_;
    std::vector<Outcome> outcome_;
    const std::function<bool(int)>* task_ = nullptr;
    int count_ = 0;
    int finished_ = 0;
    std::uint32_t round_ = 0;
    // The round (high half) and the next task to take (low half), so that a
    // worker late for a round can never take a task of the next one.
    std::atomic<std::uint64_t> next_{0};
    bool stop_ = false;
};

}  // namespace vertano
