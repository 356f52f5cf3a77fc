/*
 * Declares benchmark pairs with goals, in a list callers can change.
 */
#pragma once

#include <string>
#include <vector>

namespace velloran::bench {

struct Ratio {
    std::string measured;
    std::string baseline;
    double goal;
};

std::vector<Ratio>& Ratios();

}  // namespace velloran::bench
