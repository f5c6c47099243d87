#include "matice/ConjugateGradients.h"

#include <cmath>
#include <memory>
#include <optional>

#include "matice/FpGuard.h"
#include "matice/SparseLdlt.h"
#include "matice/SubtreePlan.h"
#include "matice/WorkerPool.h"

namespace vertano {

namespace {

// Below this many entries of the factor (or of N) a solve (a product) is too
// short to be shared: handing it to another thread would cost about as much.
constexpr std::size_t kSharedEntries = std::size_t{1} << 16;

// y := N x, N symmetric by its lower triangle.
void Multiply(const SparseSymmetric& N, const Tvector& x, Tvector& y) {
    y.assign(static_cast<std::size_t>(N.n), 0);
    for (int32_t j = 0; j < N.n; ++j) {
        const Real xj = x[j];
        Real sum = 0;
        for (int32_t p = N.start[j]; p < N.start[j + 1]; ++p) {
            const int32_t i = N.row[p];
            const Real v = N.value[p];
            if (i == j) {
                sum += v * xj;
            } else {
                y[i] += v * xj;
                sum += v * x[i];
            }
        }
        y[j] += sum;
    }
}

// The entries of N below the diagonal by rows, each row's in ascending
// columns (the order in which Multiply adds them into y[i]), and ranges of
// rows of about equal work for the threads. Row i of N x is then its own:
// the same sum, in the same order, as Multiply forms it.
class RowProduct {
  public:
    RowProduct(const SparseSymmetric& N, int threads) : N_(N) {
        const int32_t n = N.n;
        start_.assign(static_cast<std::size_t>(n) + 1, 0);
        for (int32_t j = 0; j < n; ++j) {
            for (int32_t p = N.start[j]; p < N.start[j + 1]; ++p) {
                if (N.row[p] != j) ++start_[N.row[p] + 1];
            }
        }
        for (int32_t i = 0; i < n; ++i) start_[i + 1] += start_[i];
        entry_.resize(static_cast<std::size_t>(start_[n]));
        column_.resize(entry_.size());
        std::vector<int32_t> next(start_.begin(), start_.end() - 1);
        for (int32_t j = 0; j < n; ++j) {
            for (int32_t p = N.start[j]; p < N.start[j + 1]; ++p) {
                const int32_t i = N.row[p];
                if (i == j) continue;
                entry_[next[i]] = p;
                column_[next[i]++] = j;
            }
        }
        Split(threads);
    }

    [[nodiscard]] int Ranges() const { return static_cast<int>(split_.size()) - 1; }

    // y[i] = (N x)_i for the rows of range k.
    void Rows(int k, const Tvector& x, Tvector& y) const {
        for (int32_t i = split_[k]; i < split_[k + 1]; ++i) {
            Real below = 0;
            for (int32_t e = start_[i]; e < start_[i + 1]; ++e) {
                below += N_.value[entry_[e]] * x[column_[e]];
            }
            Real sum = 0;
            for (int32_t p = N_.start[i]; p < N_.start[i + 1]; ++p) {
                sum += N_.value[p] * x[N_.row[p]];
            }
            y[i] = below + sum;
        }
    }

  private:
    void Split(int threads) {
        const int32_t n = N_.n;
        const auto work = [&](int32_t i) {
            return static_cast<double>(start_[i + 1] - start_[i] + N_.start[i + 1] - N_.start[i]);
        };
        double total = 0;
        for (int32_t i = 0; i < n; ++i) total += work(i);
        split_.assign(1, 0);
        double sum = 0;
        for (int32_t i = 0; i < n; ++i) {
            sum += work(i);
            if (static_cast<int>(split_.size()) < threads &&
                sum >= total * static_cast<double>(split_.size()) / threads) {
                split_.push_back(i + 1);
            }
        }
        if (split_.back() != n) split_.push_back(n);
    }

    const SparseSymmetric& N_;
    std::vector<int32_t> start_;
    std::vector<int32_t> entry_;   // index into N.value
    std::vector<int32_t> column_;  // its column
    std::vector<int32_t> split_;
};

// Serial, or by the rows of a RowProduct in a pool.
class Product {
  public:
    Product(const SparseSymmetric& N, WorkerPool* pool) : N_(N), pool_(pool) {
        if (pool_ != nullptr && pool_->Threads() > 1 && N.value.size() >= kSharedEntries) {
            rows_.emplace(N, pool_->Threads());
        }
    }
    // y := N x; false when a thread faulted.
    [[nodiscard]] bool operator()(const Tvector& x, Tvector& y) const {
        if (!rows_) {
            Multiply(N_, x, y);
            return true;
        }
        y.resize(static_cast<std::size_t>(N_.n));
        return pool_->Run(rows_->Ranges(), [&](int k) {
            rows_->Rows(k, x, y);
            return true;
        });
    }

  private:
    const SparseSymmetric& N_;
    WorkerPool* pool_;
    std::optional<RowProduct> rows_;
};

Real Dot(const Tvector& a, const Tvector& b, int32_t n) {
    Real s = 0;
    for (int32_t i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

}  // namespace

Preconditioner::Preconditioner(const LdltFactor& f, int threads)
    : value_(f.value.begin(), f.value.end()), d_(f.d.begin(), f.d.end()) {
    if (threads > 1 && f.value.size() >= kSharedEntries) Plan(f, threads);
}

bool Preconditioner::Of(const LdltFactor& f) const {
    return f.n > 0 && d_.size() == static_cast<std::size_t>(f.n) && value_.size() == f.value.size();
}

// The groups and the top of the elimination tree of f's pattern (a column's
// parent is its first row below the diagonal). Each column's rows must be
// those of its own group first and then the top's, as they are in a factor
// (its rows are ancestors, and a group holds whole subtrees); a factor that
// is not so is solved in one thread.
void Preconditioner::Plan(const LdltFactor& f, int threads) {
    const int32_t n = f.n;
    std::vector<int32_t> parent(static_cast<std::size_t>(n), -1);
    std::vector<double> own(static_cast<std::size_t>(n));
    for (int32_t j = 0; j < n; ++j) {
        for (int32_t p = f.start[j]; p < f.start[j + 1]; ++p) {
            if (f.row[p] <= j) return;
            if (parent[j] < 0 || f.row[p] < parent[j]) parent[j] = f.row[p];
        }
        own[j] = 1.0 + f.start[j + 1] - f.start[j];
    }
    detail::SubtreePlan plan = detail::PlanSubtrees(parent, own, threads);
    std::vector<int32_t> group(static_cast<std::size_t>(n), -1);
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
        for (const int32_t j : plan.groups[g]) group[j] = static_cast<int32_t>(g);
    }
    std::vector<int32_t> inner(static_cast<std::size_t>(n));
    std::vector<int32_t> border;
    for (int32_t j = 0; j < n; ++j) {
        int32_t p = f.start[j];
        if (group[j] >= 0) {
            while (p < f.start[j + 1] && group[f.row[p]] == group[j]) ++p;
        }
        inner[j] = p;
        if (p < f.start[j + 1]) border.push_back(j);
        for (; p < f.start[j + 1]; ++p) {
            if (group[f.row[p]] >= 0) return;
        }
    }
    groups_ = std::move(plan.groups);
    top_ = std::move(plan.top);
    inner_ = std::move(inner);
    border_ = std::move(border);
}

// L y = y: the groups' columns on their own rows side by side, then, in
// ascending columns, the updates of the top's rows. A row gets its updates
// from its descendants in ascending columns, as in the serial solve.
void Preconditioner::Forward(const LdltFactor& f, std::vector<double>& y, WorkerPool* pool) const {
    const std::vector<int32_t>& start = f.start;
    const std::vector<int32_t>& row = f.row;
    if (pool == nullptr || pool->Threads() < 2 || groups_.empty()) {
        for (int32_t j = 0; j < f.n; ++j) {
            const double yj = y[j];
            if (yj == 0) continue;
            for (int32_t p = start[j]; p < start[j + 1]; ++p) y[row[p]] -= value_[p] * yj;
        }
        return;
    }
    (void)pool->Run(static_cast<int>(groups_.size()), [&](int g) {
        for (const int32_t j : groups_[g]) {
            const double yj = y[j];
            if (yj == 0) continue;
            for (int32_t p = start[j]; p < inner_[j]; ++p) y[row[p]] -= value_[p] * yj;
        }
        return true;
    });
    for (const int32_t j : border_) {
        const double yj = y[j];
        if (yj == 0) continue;
        for (int32_t p = inner_[j]; p < start[j + 1]; ++p) y[row[p]] -= value_[p] * yj;
    }
}

void Preconditioner::BackwardColumn(const LdltFactor& f, std::vector<double>& y, int32_t j) const {
    double s = y[j] / d_[j];
    for (int32_t p = f.start[j]; p < f.start[j + 1]; ++p) s -= value_[p] * y[f.row[p]];
    y[j] = s;
}

// D^-1 and L^T: the top first, then the groups side by side; a column reads
// only its ancestors' rows, which are done by then.
void Preconditioner::Backward(const LdltFactor& f, std::vector<double>& y, WorkerPool* pool) const {
    if (pool == nullptr || pool->Threads() < 2 || groups_.empty()) {
        for (int32_t j = f.n - 1; j >= 0; --j) BackwardColumn(f, y, j);
        return;
    }
    for (const int32_t j : top_) BackwardColumn(f, y, j);
    (void)pool->Run(static_cast<int>(groups_.size()), [&](int g) {
        const std::vector<int32_t>& columns = groups_[g];
        for (auto it = columns.rbegin(); it != columns.rend(); ++it) BackwardColumn(f, y, *it);
        return true;
    });
}

bool Preconditioner::Solve(const LdltFactor& f, Tvector& x, WorkerPool* pool) const {
    const int32_t n = f.n;
    if (!Of(f) || static_cast<int32_t>(x.size()) < n) return false;
    if (!groups_.empty() && inner_.size() != static_cast<std::size_t>(n)) return false;
    std::vector<double> y(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) y[f.perm[i]] = static_cast<double>(x[i]);
    Forward(f, y, pool);
    Backward(f, y, pool);
    bool finite = true;
    for (int32_t i = 0; i < n; ++i) {
        const double v = y[f.perm[i]];
        finite = finite && std::isfinite(v);
        x[i] = v;
    }
    return finite;
}

CgResult PreconditionedCg(const SparseSymmetric& N, const LdltFactor& f, const Preconditioner& M,
                          const Tvector& b, Tvector& x, int32_t most, Real tolerance, int threads) {
    CgResult result;
    const int32_t n = N.n;
    if (f.n != n || !M.Of(f) || n < 1 || static_cast<int32_t>(b.size()) < n) return result;
    const FpGuard guard;
    std::unique_ptr<WorkerPool> pool;
    if (threads > 1 && (M.Shared() || N.value.size() >= kSharedEntries)) {
        pool = std::make_unique<WorkerPool>(threads);
    }
    const Product multiply(N, pool.get());
    x.assign(b.begin(), b.begin() + n);
    if (!M.Solve(f, x, pool.get())) return result;
    const Real limit = tolerance * tolerance;
    Tvector r(b.begin(), b.begin() + n);
    Tvector q;
    if (!multiply(x, q)) return result;
    for (int32_t i = 0; i < n; ++i) r[i] -= q[i];
    Tvector z = r;
    if (!M.Solve(f, z, pool.get())) return result;
    Tvector p = z;
    Real rz = Dot(r, z, n);
    while (rz > limit && result.iterations < most) {
        if (!multiply(p, q)) return result;
        const Real pq = Dot(p, q, n);
        if (!(pq > 0)) return result;
        const Real alpha = rz / pq;
        for (int32_t i = 0; i < n; ++i) {
            x[i] += alpha * p[i];
            r[i] -= alpha * q[i];
        }
        z = r;
        if (!M.Solve(f, z, pool.get())) return result;
        const Real next = Dot(r, z, n);
        const Real beta = next / rz;
        for (int32_t i = 0; i < n; ++i) p[i] = z[i] + beta * p[i];
        rz = next;
        ++result.iterations;
    }
    result.converged = rz <= limit && guard.Ok();
    return result;
}

}  // namespace vertano
