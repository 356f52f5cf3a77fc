#pragma once

#include <string_view>

// A run's journal: plain text, one record per line, fields separated by
// tabs, every name and path written with EscapeName. Version 3 ends every
// line with a tab and its checksum ("#" and 8 hex digits, LineChecksum):
//
//   velloran-journal  3                      the first line
//   started           TIME  PROGRAM          when the run began (UTC,
//                                            2026-12-15T14:54:00Z), and from
//                                            where: cli or window
//   command           rename|renumber|cache  the mode
//   index             PATH                   cache: the absolute path of the index
//   folder            N  PATH  [VOLUME]      folder N as the run found it: an
//                                            absolute path ending in the
//                                            separator; every folder of the
//                                            run, before its first rename.
//                                            VOLUME: its file system's identity
//                                            ("fs:" and hex), where it has one
//                                            that stays when the card comes
//                                            back as another device
//   batch             COUNT                  the COUNT rename lines that follow
//                                            are on the disk before the first
//                                            of them is carried out
//   rename            N  FOLDER  FROM  TO  [FILE]  [claim]
//                                            rename N, announced: it happens
//                                            after its batch is on the disk,
//                                            or not at all; temporary names of
//                                            cycles included. FILE: the file's
//                                            fingerprint before the run moved it
//                                            (VOLUME-NUMBER-SIZE-TIME in hex);
//                                            claim: its new name may be taken
//                                            with an empty file first
//   move              N  FOLDER  FROM  INTO  TO  [FILE]  [claim]
//                                            rename N into another folder of
//                                            the run's (the cache's restored
//                                            files sorted into the game's
//                                            folders): the file FROM of FOLDER
//                                            bears the name TO in folder INTO
//   claim             N  COUNT               renames N to N + COUNT - 1 into the
//                                            folder of rename N take their names
//                                            through claims, which their batch
//                                            did not foresee
//   not-done          N  COUNT               renames N to N + COUNT - 1 did not
//                                            happen (refused, or given up)
//   removed           OFFSET  LINE           cache: a line the rewrite takes
//                                            out of the index, with its line
//                                            break and where it stood; written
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
//   damaged           LINE  WHAT             the journal could not be read from
//                                            its line LINE on; an undo of what
//                                            stood before cut it there
//
// A run and its undos write into one file, so that a second undo sees
// everything the first one did, and one cut short can be finished. The
// write-ahead protocol keeps these invariants; each crash test names the
// one it guards:
//
//   J1  Every rename (temporary names of cycles and of letter-case changes,
//       moves and the renames of undo included) is announced in a batch
//       that is on the disk (synced) before the first rename of the batch
//       happens. A journal that is not on the disk held no rename.
//   J2  The renames of a run, and of each undo, happen one after another in
//       the order announced, each at most once; a rename that did not
//       happen is told by a not-done line when the run lives to write it.
//   J3  A batch that is not whole in the file (a crash tore it) never
//       began: every reader passes over it alike, and so do the lines of a
//       crash's tail (a last line without its break; in version 3, lines
//       that fail their checksum up to the end). Whoever adds to a journal
//       first cuts such a tail off, so that what it adds follows whole
//       lines that every later reader accepts.
//   J4  A claim of a new name (an empty file made before the rename over
//       it, where the file system offers neither the no-replace rename nor
//       links) is announced before it is made: with its batch, or on its
//       own (claim) where the folder's ways were not known. An empty file
//       under an announced claim's name, whose rename the run did not get
//       past, is ours: undo removes it while it is still empty.
//   J5  The lines a cache run takes out of its index (removed) and the
//       index it leaves (index-written) are on the disk before the index
//       is replaced, and the index is replaced whole or not at all. Which
//       lines the index lacks, undo asks the index itself; the marks of
//       line-back only tell the history.
//   J6  An undo decides from the disk which renames happened, the last
//       first, and moves only the files the run moved (by their
//       fingerprints). A folder that is on another device than at the run
//       is the run's only where its VOLUME is the run's; where either side
//       has none, each file must match its whole fingerprint, not only its
//       number. Size and time stand for the number only where the file
//       system numbers files anew. Its own renames are announced as a
//       run's are (J1), and its end is written only after its renames and
//       its index: an undo cut short at any point leaves a journal from
//       which the next plain undo finishes the job.
//   J7  A line that fails its checksum before lines that pass is damage:
//       the journal counts up to it, and nothing after it is obeyed.
//
// A run's journal, from its start to its last state:
//
//     created ──> announced (batch synced) ──> renames ──┬──> ended
//        │              ^                    │          │       │
//        │              └────── next batch ──┘          │       │
//        │                                              │       v
//        └─(crash: nothing announced, no run)      (crash)   undone ──> ...
//                                                       │       ^        (an undo
//                                                       v       │        cut short
//                                                  interrupted ─┤        is finished
//                                                       │       │        by the next)
//                                                       └──> kept
//
// Journals of version 3 written before VOLUME was had have none: their
// folders are judged as those of a file system without an identity.
// Version 2 had no checksums, no fingerprint's size and time, and no
// claim, move or damaged lines; version 1 (velloran-cli 0.1.0) wrote each
// rename line after the rename was done, had no started, batch, not-done,
// line-back, undo-end or kept lines and no fields after end's STATUS, and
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
// Before the hex digits of a folder line's VOLUME.
inline constexpr std::string_view kVolumePrefix = "fs:";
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
