#pragma once

#include <optional>
#include <string>
#include <vector>

#include "window_logic/window_view.h"

// What the window's program is started with, from a file manager ("Open
// with", a desktop action, "Send to") or a terminal:
//
//   velloran [--mode rename|renumber|cache] [FILE|FOLDER...]
//   velloran --help | --version
//
// Every view reads its arguments here and only hands them on: the files go
// to WindowLogic::StartWith, the help and the version go where its system
// shows a program's words.
namespace velloran {

struct StartArguments {
    enum class Ask { Window, Help, Version, WrongUse };

    Ask ask = Ask::Window;
    int item = kNoItem;              // the mode given with --mode, else none
    std::vector<std::string> paths;  // the files and folders, in their order
    std::string problem;             // WrongUse: what is wrong, for StartReply
    // WrongUse by an option not ours, which may be a toolkit's own (Qt takes
    // "-platform NAME" and others out of the arguments it is given).
    std::string unknownOption;
};

// Reads the arguments after the program's name: "--mode MODE" or
// "--mode=MODE" (MODE is a command of velloran-cli: rename, renumber,
// cache), "-h"/"--help", "--version", and the files and folders; "--" ends
// the options, a lone "-" is a file. A later --mode wins. --help and
// --version ask for nothing else; an unknown option or mode is wrong use.
StartArguments ReadStartArguments(const std::vector<std::string>& arguments);

// What the program says instead of opening its window, and how it ends: the
// help or the version (status 0), or wrong use (a message, status 2).
struct StartReply {
    std::string text;  // UTF-8, ending in a line feed
    bool isError = false;
    int status = 0;
};
std::optional<StartReply> ReplyInsteadOfWindow(const StartArguments& start);

// The given paths as absolute ones, read against the folder the program
// was started in: a run changes the current folder, after which a
// relative path would lead elsewhere. A path whose folder is not there
// stays as it is (the run reports it missing).
std::vector<std::string> FromStartFolder(const std::vector<std::string>& paths);

}  // namespace velloran
