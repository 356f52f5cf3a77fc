#pragma once

#include <string_view>

// A run's journal: plain text, one record per line, fields separated by
// tabs, every name and path written with EscapeName. Version 2:
//
//   velloran-journal  2                      the first line
//   started           TIME  PROGRAM          when the run began (UTC,
//                                            2026-12-15T14:54:00Z), and from
//                                            where: cli or window
//   command           rename|renumber|cache  the mode
//   index             PATH                   cache: the absolute path of the index
//   folder            N  PATH                folder N as the run found it: an
//                                            absolute path ending in the
//                                            separator; every folder of the
//                                            run, before its first rename
//   batch             COUNT                  the COUNT rename lines that follow
//                                            are on the disk before the first
//                                            of them is carried out
//   rename            N  FOLDER  FROM  TO  [FILE]
//                                            rename N, announced: it happens
//                                            after its batch is on the disk,
//                                            or not at all; temporary names of
//                                            cycles included. FILE: the file's
//                                            identity (VOLUME-NUMBER in hex)
//                                            where a cycle moves it twice
//   move              N  FOLDER  FROM  INTO  TO  [FILE]
//                                            rename N into another folder of
//                                            the run's (the cache's restored
//                                            files sorted into the game's
//                                            folders): the file FROM of FOLDER
//                                            bears the name TO in folder INTO
//   not-done          N  COUNT               renames N to N + COUNT - 1 did not
//                                            happen (refused, or given up)
//   removed           OFFSET  LINE  [FOLDER  NAME]
//                                            cache: a line the rewrite takes
//                                            out of the index, with its line
//                                            break and where it stood, and the
//                                            file it belongs to by the name it
//                                            bore when the run began; written
//                                            before the index is rewritten
//   index-written     SIZE  HASH             the index as a rewrite leaves it
//                                            (FNV-1a), written before it
//   end               STATUS  RENAMED        the run's exit status, and how
//                                            many files it renamed
//   undo              TIME  PROGRAM          an undo begins; the batch, rename
//                                            and not-done lines after it are its
//                                            own, numbered on
//   line-back         OFFSET                 undo: the removed line that stood
//                                            at OFFSET goes back into the index;
//                                            written before the index is
//                                            rewritten
//   undo-end          STATUS  RESTORED       the undo's exit status, and how
//                                            many files it gave their names back
//   kept              TIME                   an interrupted run is to stay as it
//                                            is: nobody is to be asked again
//
// Undo decides from what it finds on disk which announced renames were
// done: the renames of a run happen one after another in the order
// announced, each only once its new name is free. A run and its undos write into one file, so that
// a second undo sees everything the first one did, and one killed half-way can be finished.
//
// Version 1 (velloran-cli 0.1.0) wrote each rename line after the rename
// was done, had no started, batch, not-done, line-back, undo-end or kept
// lines and no fields after end's STATUS or after a removed line's LINE, and
// marked an undo with:
//
//   undone            N                      rename N is reversed
//   index-restored                           the removed lines are back
namespace velloran::journal {

inline constexpr std::string_view kMagic = "velloran-journal";
inline constexpr std::string_view kVersion = "3";
inline constexpr std::string_view kVersion2 = "2";
inline constexpr std::string_view kVersion1 = "1";

inline constexpr std::string_view kStarted = "started";
inline constexpr std::string_view kCommand = "command";
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kFolder = "folder";
inline constexpr std::string_view kBatch = "batch";
inline constexpr std::string_view kRename = "rename";
inline constexpr std::string_view kMove = "move";
inline constexpr std::string_view kClaim = "claim";
// The last field of a rename or move line that goes through a claim.
inline constexpr std::string_view kClaimField = "claim";
inline constexpr std::string_view kNotDone = "not-done";
inline constexpr std::string_view kRemoved = "removed";
inline constexpr std::string_view kIndexWritten = "index-written";
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kUndo = "undo";
inline constexpr std::string_view kLineBack = "line-back";
inline constexpr std::string_view kUndoEnd = "undo-end";
inline constexpr std::string_view kKept = "kept";
inline constexpr std::string_view kDamaged = "damaged";
inline constexpr std::string_view kUndone = "undone";
inline constexpr std::string_view kIndexRestored = "index-restored";

// Where a run came from, for the history.
inline constexpr std::string_view kFromCommandLine = "cli";
inline constexpr std::string_view kFromWindow = "window";

}  // namespace velloran::journal
