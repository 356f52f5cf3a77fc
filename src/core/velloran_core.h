#pragma once

// The core's front door: what a front end (the command line, the window's
// logic and the views above it) uses of the core, in one include. The core
// is built in floors, each using only the ones below it:
//
//   journal/  a run written ahead into its journal, undo, the history
//   run/      a decided plan carried out, reported, its exit status
//   plan/     what each mode asks for, with its conflicts decided
//   os/       the only code that knows the system (posix/, windows/)
//   text/     names, numbers, the index's lines, escaping, hashes
//   errors.h  the errors that end a run, with their messages
//
// Inside the core every file includes what it uses itself, never this one.

#include "core/core_texts.h"
#include "core/errors.h"
#include "core/journal/journal_format.h"
#include "core/journal/journal_store.h"
#include "core/journal/journal_time.h"
#include "core/journal/journaled_run.h"
#include "core/journal/past_run_state.h"
#include "core/journal/undo.h"
#include "core/language.h"
#include "core/os/file_system.h"
#include "core/os/folders.h"
#include "core/os/process.h"
#include "core/os/stored_files.h"
#include "core/os/system_errors.h"
#include "core/os/user_settings.h"
#include "core/plan/mode_plan.h"
#include "core/plan/number_settings.h"
#include "core/plan/refusal_text.h"
#include "core/plan/rename_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"
#include "core/run/mode_run.h"
#include "core/run/report.h"
#include "core/run/run_outcome.h"
#include "core/run/run_status.h"
#include "core/text/name_escape.h"
#include "core/text/number_locator.h"
#include "core/text/quoted.h"
#include "core/text/wildcard.h"
