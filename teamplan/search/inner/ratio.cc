// The ratio bound: the least eigenvalue of the league's 0/1 matrix by a
// Householder reduction to a tridiagonal matrix and bisection on Sturm
// counts. The bisection keeps a value with no eigenvalue below it, and the
// bound grows with the eigenvalue's size, so rounding errors are taken on
// the side of a larger bound.
#include "ratio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bits.h"

namespace search {

namespace {

// Reduces the symmetric n x n matrix a (row by row) to a tridiagonal one of
// the same eigenvalues: its diagonal goes to d, the entries below to e.
void tridiagonal(std::vector<double> &a, int n, std::vector<double> &d,
                 std::vector<double> &e) {
  const size_t m = toindex(n);
  auto at = [&](int i, int j) -> double & {
    return a[toindex(i) * m + toindex(j)];
  };
  std::vector<double> v(m), p(m);
  e.assign(m, 0);
  for (int k = 0; k + 2 < n; k++) {
    double norm = 0;
    for (int i = k + 1; i < n; i++) norm += at(i, k) * at(i, k);
    norm = std::sqrt(norm);
    if (norm == 0) continue;
    const double alpha = at(k + 1, k) > 0 ? -norm : norm;
    for (int i = k + 1; i < n; i++) v[toindex(i)] = at(i, k);
    v[toindex(k + 1)] -= alpha;
    double length = 0;
    for (int i = k + 1; i < n; i++) length += v[toindex(i)] * v[toindex(i)];
    length = std::sqrt(length);
    for (int i = k + 1; i < n; i++) v[toindex(i)] /= length;
    // The reflection I - 2vv' on both sides: A - 2vq' - 2qv' with p = Av
    // and q = p - (v'p)v.
    double vp = 0;
    for (int i = k + 1; i < n; i++) {
      double sum = 0;
      for (int j = k + 1; j < n; j++) sum += at(i, j) * v[toindex(j)];
      p[toindex(i)] = sum;
      vp += v[toindex(i)] * sum;
    }
    for (int i = k + 1; i < n; i++) p[toindex(i)] -= vp * v[toindex(i)];
    for (int i = k + 1; i < n; i++)
      for (int j = k + 1; j < n; j++)
        at(i, j) -=
            2 * (v[toindex(i)] * p[toindex(j)] + p[toindex(i)] * v[toindex(j)]);
    e[toindex(k)] = alpha;
    for (int i = k + 1; i < n; i++) at(i, k) = at(k, i) = 0;
  }
  if (n >= 2) e[toindex(n - 2)] = at(n - 1, n - 2);
  d.resize(m);
  for (int i = 0; i < n; i++) d[toindex(i)] = at(i, i);
}

// How many eigenvalues of the tridiagonal matrix lie below x.
int below(const std::vector<double> &d, const std::vector<double> &e,
          double x) {
  int count = 0;
  double q = 1;
  for (size_t i = 0; i < d.size(); i++) {
    double off = i == 0 ? 0 : e[i - 1] * e[i - 1];
    q = d[i] - x - (i == 0 ? 0 : off / q);
    if (q == 0) q = -1e-300;
    count += q < 0;
  }
  return count;
}

} // namespace

int ratiobound(const graph &g) {
  const int n = g.n;
  if (n < 2) return n;
  const int k = countteams(graphrow(g, 0), g.words);
  for (int v = 1; v < n; v++)
    if (countteams(graphrow(g, v), g.words) != k) return n;
  if (k == 0) return n;
  std::vector<double> a(toindex(n) * toindex(n), 0), d, e;
  for (int v = 0; v < n; v++)
    eachbit(graphrow(g, v), g.words,
            [&](int u) { a[toindex(v) * toindex(n) + toindex(u)] = 1; });
  tridiagonal(a, n, d, e);
  // Every eigenvalue lies in [-k, k]; a little room for rounding.
  double low = -k - 1.0, high = 0;
  for (int step = 0; step < 100 && high - low > 1e-12; step++) {
    double mid = (low + high) / 2;
    if (below(d, e, mid) == 0)
      low = mid;
    else
      high = mid;
  }
  // Below the eigenvalue by more than the reduction's rounding could move
  // it, which makes the bound larger, never smaller, than the true one.
  const double least = low - 1e-7 * (1 + k);
  const double bound = n * -least / (k - least);
  return std::min(n, static_cast<int>(std::floor(bound + 1e-9)));
}

} // namespace search
