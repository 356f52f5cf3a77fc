/*
 * Reads the program's arguments into one value, then tells from it whether the program answers
 * with a text or opens its window. Reading stops at the first help, version or wrong use, so that
 * one decides the outcome. Making the paths absolute is a separate call, which has to come before
 * the current folder changes.
 */
#include "window_logic/start_arguments.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/velloran_core.h"
#include "window_logic/window_texts.h"

namespace velloran {

namespace {

// The modes by the names of velloran-cli's commands, which are the same in
// every language.
struct ModeName {
    std::string_view name;
    int item;
};
constexpr std::array<ModeName, 3> kModeNames = {{
    {"rename", kRenameItem},
    {"renumber", kRenumberItem},
    {"cache", kCacheItem},
}};

constexpr std::string_view kModeOption = "--mode";

// Begins from a fresh value, so a mode and paths read before the mistake are dropped.
StartArguments WrongUse(std::string problem) {
    StartArguments start;
    start.ask = StartArguments::Ask::WrongUse;
    start.problem = std::move(problem);
    return start;
}

std::optional<int> ItemNamed(std::string_view name) {
    for (const ModeName& mode : kModeNames) {
        if (mode.name == name) return mode.item;
    }
    return std::nullopt;
}

}  // namespace

StartArguments ReadStartArguments(const std::vector<std::string>& arguments) {
    StartArguments start;
    bool optionsEnded = false;
    for (std::size_t next = 0; next < arguments.size(); ++next) {
        const std::string& argument = arguments[next];
        // Tested first, so that after "--" even "--help" is a path. An empty argument does not
        // begin with a dash and counts as a path too.
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            start.paths.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            start.ask = StartArguments::Ask::Help;
            return start;
        } else if (argument == "--version") {
            start.ask = StartArguments::Ask::Version;
            return start;
        } else if (argument == kModeOption || argument.starts_with("--mode=")) {
            std::string_view mode;
            if (argument != kModeOption) {
                // Skips the option and its equals sign, 7 characters: "--mode=cache" leaves
                // "cache", and "--mode=" leaves an empty name, which no mode bears.
                mode = std::string_view(argument).substr(kModeOption.size() + 1);
            } else if (next + 1 < arguments.size()) {
                // The next argument is the name whatever it looks like, and the increment keeps
                // the loop from reading it again: "--mode --help" is an unknown mode, not a call
                // for help.
                mode = arguments[++next];
            } else {
                return WrongUse(ModeMissingText());
            }
            const std::optional<int> item = ItemNamed(mode);
            if (!item) return WrongUse(UnknownModeText(std::string(mode)));
            start.item = *item;
        } else {
            StartArguments wrong = WrongUse(UnknownStartOptionText(argument));
            wrong.unknownOption = argument;
            return wrong;
        }
    }
    return start;
}

std::optional<StartReply> ReplyInsteadOfWindow(const StartArguments& start) {
    switch (start.ask) {
        case StartArguments::Ask::Help:
            return StartReply{StartHelpText(), false, 0};
        case StartArguments::Ask::Version:
            return StartReply{StartVersionText(), false, 0};
        case StartArguments::Ask::WrongUse:
            return StartReply{StartWrongUseText(start.problem), true, 2};
        case StartArguments::Ask::Window:
            break;
    }
    return std::nullopt;
}

std::vector<std::string> FromStartFolder(const std::vector<std::string>& paths) {
    std::vector<std::string> absolute;
    absolute.reserve(paths.size());
    for (const std::string& path : paths) {
        const PathParts parts = StripFolder(path);
        const std::optional<std::string> folder = os::AbsoluteFolder(parts.folder);
        // Only the folder part is resolved and the name is joined on as given, so the file itself
        // is not looked for here. Each path yields one entry, in the same order.
        absolute.push_back(folder ? *folder + parts.name : path);
    }
    return absolute;
}

}  // namespace velloran
