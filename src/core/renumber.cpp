#include "renumber.h"

namespace velloran {

void RenumberFiles(const std::vector<std::string>&, const std::string&, int32_t, bool, Log&) {}

}  // namespace velloran
