#pragma once

#include <string_view>

// The journal's plain text, version 1: one record per line, fields
// separated by tabs, every name and path written with EscapeName.
//
//   velloran-journal  1                  the first line
//   command           rename|renumber|cache
//   index             PATH               cache: the absolute path of the index
//   folder            N  PATH            folder N, an absolute path ending in "/"
//   rename            N  FOLDER  FROM  TO   rename N, done on disk in that folder
//   removed           OFFSET  LINE       cache: a line the rewrite takes out of
//                                        the index, with its line break, and
//                                        where it stood in the index as read
//   index-written     SIZE  HASH         cache: the index as the rewrite leaves it
//   end               STATUS             the run's exit status
//   undone            N                  undo: rename N is reversed
//   index-restored                       undo: the removed lines are back
//
// A run writes the lines as it goes; undo appends its own.
namespace velloran::cli::journal {

inline constexpr std::string_view kMagic = "velloran-journal";
inline constexpr std::string_view kVersion = "1";
inline constexpr std::string_view kCommand = "command";
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kFolder = "folder";
inline constexpr std::string_view kRename = "rename";
inline constexpr std::string_view kRemoved = "removed";
inline constexpr std::string_view kIndexWritten = "index-written";
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kUndone = "undone";
inline constexpr std::string_view kIndexRestored = "index-restored";

}  // namespace velloran::cli::journal
