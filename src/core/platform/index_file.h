#pragma once

#include <string>

// Reading and rewriting the cache index: filled in with the cache mode.
namespace velloran::platform {}
