#pragma once

#include <cstdint>
#include <vector>

#include "matice/MatrixTypes.h"
#include "matice/Real.h"

namespace vertano {

struct SparseSymmetric;
struct LdltFactor;
class WorkerPool;

// The factor of a nearby matrix rounded to double precision, for solving
// with it as a preconditioner: it only has to be near N, and in double its
// solve reads half the bytes and runs on the vector unit (about twice as
// fast). It holds the values only; the rows and the permutation are those of
// the factor it was made from, which every solve is given again.
//
// Made for `threads` threads, it also deals the columns of a large factor
// into groups of whole subtrees of its elimination tree and a top above them
// (PlanSubtrees): a column's solve touches only the rows of its ancestors, so
// the groups are solved side by side and the top by one thread, with every
// row receiving the same operations in the same order as in the serial
// solve. The bits do not depend on the thread count.
class Preconditioner {
  public:
    Preconditioner() = default;
    explicit Preconditioner(const LdltFactor& f, int threads = 1);
    // Whether it was made from a factor of this size and pattern.
    [[nodiscard]] bool Of(const LdltFactor& f) const;
    // x := M^-1 x; false on a fault (not finite) or another factor. With a
    // pool of more than one thread and a plan, the groups share it.
    [[nodiscard]] bool Solve(const LdltFactor& f, Tvector& x, WorkerPool* pool = nullptr) const;
    // Whether the solves can be shared among threads.
    [[nodiscard]] bool Shared() const { return !groups_.empty(); }

  private:
    void Plan(const LdltFactor& f, int threads);
    void Forward(const LdltFactor& f, std::vector<double>& y, WorkerPool* pool) const;
    void Backward(const LdltFactor& f, std::vector<double>& y, WorkerPool* pool) const;
    void BackwardColumn(const LdltFactor& f, std::vector<double>& y, int32_t j) const;

    std::vector<double> value_;
    std::vector<double> d_;
    // The plan (empty when the solve is serial): the columns of each group
    // ascending, the top's descending, where each column's rows in its own
    // group end (its rows in the top follow them), and the columns with rows
    // in the top, ascending.
    std::vector<std::vector<int32_t>> groups_;
    std::vector<int32_t> top_;
    std::vector<int32_t> inner_;
    std::vector<int32_t> border_;
};

// How the conjugate gradients went.
struct CgResult {
    bool converged = false;
    int32_t iterations = 0;
};

// N x = b by conjugate gradients preconditioned with the factor f (M in
// double) of a nearby
// matrix of the same unknowns (the last factorisation of an iterated
// adjustment, whose weights and coordinates have moved a little since). It
// starts from x = M^-1 b and stops when r^T M^-1 r, r = b - N x, is at most
// tolerance^2, or after `most` steps (not converged; x then holds the last
// iterate). With N = A^T P A and P the weights of the observations, r^T N^-1 r
// is the energy e^T N e of the error e of x, and |e_i| <= sqrt(Q_ii) times its
// root: every unknown is then within `tolerance` times its own standard
// deviation (of unit weight) of the solution, however large the increments
// are (orientations are solved whole at every iteration). The test is not
// relative to b for that reason: the large parts of b would let the small
// ones keep errors far above their precision. In one order of operations:
// the same bits on every run. With `threads` above one, the
// solves with M (when M is Shared) and the products with N are shared among
// threads kept for the call; every element still gets the operations of
// the serial order, so the bits do not depend on the thread count.
[[nodiscard]] CgResult PreconditionedCg(const SparseSymmetric& N, const LdltFactor& f,
                                        const Preconditioner& M, const Tvector& b, Tvector& x,
                                        int32_t most, Real tolerance, int threads = 1);

}  // namespace vertano
