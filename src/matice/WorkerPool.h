#pragma once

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
// Run(count, task) runs task(0) in the calling thread and task(1 ..) in the
// workers, and returns when all are done. A task's floating-point faults are
// raised again in the calling thread (FE_INVALID, which its guard then sees)
// and a std::bad_alloc is thrown again there, as if the caller had run every
// task itself: the outcome does not depend on the thread count. Tasks that no
// worker can take (fewer were started) run in the calling thread.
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
    void Work(int index);

    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    std::vector<std::thread> workers_;
    std::vector<Outcome> outcome_;
    const std::function<bool(int)>* task_ = nullptr;
    int count_ = 0;
    int pending_ = 0;
    std::uint64_t round_ = 0;
    bool stop_ = false;
};

}  // namespace vertano
