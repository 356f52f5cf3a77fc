#pragma once

#include <string>

#include "rename_plan.h"

namespace velloran::cli {

// The plan as a dry run prints it: one line per entry, in the plan's (the
// log's) order, fields separated by tabs, paths and names written with
// EscapeName:
//
//   umbenennen  PATH  NEW-NAME           the file would get the name
//   bleibt      PATH  NEW-NAME           it bears the name already
//   abgelehnt   PATH  NEW-NAME  REASON   the plan gives it no new name
//   fehlt       PATH  NEW-NAME           cache: no cached file bears the key
//   ohne-Zahl   PATH                     rename: no digit, nothing asked
//
// Whether a name is taken by a file outside the selection shows only in a
// real run: the plan does not look.
std::string DryRunText(const RenamePlan& plan);

// Why the plan refuses an entry, in words.
std::string RefusalText(Refusal refusal);

}  // namespace velloran::cli
