#pragma once

#include <cstddef>
#include <vector>

namespace velloran {

// The order in which this exchange sort leaves the records:
//
//   for k = 0 .. n-2:
//     for j = n-1 down to k+1:
//       if key[k] > key[j]: exchange the records at k and j
//
// Records with equal keys are never exchanged with each other, but a record
// that moves can pass records of its own key, so their final order is
// neither the given one nor a stable sort's. The renumbering names files by
// this order, so it is reproduced exactly, without the n^2/2 comparisons:
// a sort plus O(log n) per record of a group of equal keys, and moves inside
// such groups, at most n^1.5 in all (exchange_order.cpp tells why).
//
// Returns order with order[p] = the index in keys of the record that ends at
// position p. Keys must not be NaN.
std::vector<std::size_t> ExchangeOrder(const std::vector<double>& keys);

}  // namespace velloran
