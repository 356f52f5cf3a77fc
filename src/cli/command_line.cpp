#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/output.h"
#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

enum class Option : std::uint8_t {
    Prefix,
    MinLength,
    Last,
    FilesFrom,
    Null,
    DryRun,
    Journal,
    NoJournal,
    AllOrNothing,
    GameFolders,
    Quiet,
    Verbose,
    Help,
    Version
};

// One row of the option table. longName stands without its dashes, since the callers of FindLong
// strip them before comparing.
struct OptionSpec {
    Option option;
    std::string_view longName;
    char shortName;  // 0: none
    bool takesValue;
    // The commands it belongs to, by Command's order: rename, renumber,
    // cache, undo, history.
    std::array<bool, 5> forCommand;
};

constexpr std::array<bool, 5> kNumberModes = {true, true, false, false, false};
constexpr std::array<bool, 5> kRuns = {true, true, true, false, false};
constexpr std::array<bool, 5> kCache = {false, false, true, false, false};
constexpr std::array<bool, 5> kAll = {true, true, true, true, true};

constexpr std::array<OptionSpec, 14> kOptions = {{
    {Option::Prefix, "prefix", 0, true, kNumberModes},
    {Option::MinLength, "min-length", 0, true, kNumberModes},
    {Option::Last, "last", 0, false, kNumberModes},
    {Option::FilesFrom, "files-from", 0, true, kNumberModes},
    {Option::Null, "null", '0', false, kNumberModes},
    {Option::DryRun, "dry-run", 'n', false, kRuns},
    {Option::Journal, "journal", 0, true, kRuns},
    {Option::NoJournal, "no-journal", 0, false, kRuns},
    {Option::AllOrNothing, "all-or-nothing", 0, false, kRuns},
    {Option::GameFolders, "game-folders", 0, false, kCache},
    {Option::Quiet, "quiet", 'q', false, kAll},
    {Option::Verbose, "verbose", 'v', false, kAll},
    {Option::Help, "help", 'h', false, kAll},
    {Option::Version, "version", 0, false, kAll},
}};

// These two commands have no plan mode, so their names stand here; the run commands are named
// through ModeName and ModeNamed.
constexpr std::string_view kUndoName = "undo";
constexpr std::string_view kHistoryName = "history";

const OptionSpec* FindLong(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const OptionSpec& spec) { return spec.longName == name; });
    // The pointer leads into the constant table and stays valid for the whole program; null means
    // that there is no such option.
    return found == kOptions.end() ? nullptr : &*found;
}

const OptionSpec* FindShort(char name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const OptionSpec& spec) { return spec.shortName == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

std::string Spelling(const OptionSpec& spec, bool asShort) {
    return asShort ? std::string("-") + spec.shortName : "--" + std::string(spec.longName);
}

// Whether the parser would read the word as an option of ours, or as the
// end of the options.
bool IsOptionWord(std::string_view word) {
    if (word == "--") return true;
    // Without an "=" find gives npos, and npos - 2 is still far longer than the word, so substr
    // runs to its end. In "--prefix=x" the "=" is at 8, and the name is the 6 characters from
    // position 2 on.
    if (word.starts_with("--")) return FindLong(word.substr(2, word.find('=') - 2)) != nullptr;
    // Only the first letter counts: "-n5" passes for an option because of the n, while "-5" and a
    // lone "-" do not, so "--files-from -" can name standard input.
    return word.size() > 1 && word[0] == '-' && FindShort(word[1]) != nullptr;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine Parse() {
        if (arguments_.empty()) throw UsageError(TextOf(CliText::NoCommand));
        const std::string& first = arguments_[0];
        if (first == "--help" || first == "-h") {
            line_.command = Command::Help;
        } else if (first == "--version") {
            line_.command = Command::Version;
        } else {
            line_.command = CommandNamed(first);
        }
        if (line_.command == Command::Help || line_.command == Command::Version) return line_;
        for (next_ = 1; next_ < arguments_.size();) {
            const std::string& argument = arguments_[next_++];
            if (argument == "--") {
                while (next_ < arguments_.size()) line_.operands.push_back(arguments_[next_++]);
            } else if (argument.size() > 2 && argument.starts_with("--")) {
                TakeLong(argument);
            } else if (argument.size() > 1 && argument[0] == '-') {
                TakeShorts(argument);
            } else {
                line_.operands.push_back(argument);
            }
            if (line_.command == Command::Help || line_.command == Command::Version) return line_;
        }
        CheckCombination();
        return line_;
    }

private:
    static Command CommandNamed(const std::string& name) {
        if (const std::optional<PlanKind> mode = ModeNamed(name)) return CommandOf(*mode);
        if (name == kUndoName) return Command::Undo;
        if (name == kHistoryName) return Command::History;
        if (name.starts_with("-"))
            throw UsageError(TextOf(CliText::OptionBeforeCommand, {Quoted(name)}));
        throw UsageError(TextOf(CliText::UnknownCommand, {Quoted(name)}));
    }

    std::string_view CommandName() const {
        const std::optional<PlanKind> mode = ModeOf(line_.command);
        if (mode) return ModeName(*mode);
        return line_.command == Command::History ? kHistoryName : kUndoName;
    }

    void TakeLong(const std::string& argument) {
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(2, equals - 2);
        const OptionSpec* spec = FindLong(name);
        if (spec == nullptr)
            throw UsageError(TextOf(CoreText::UnknownOption, {Quoted("--" + std::string(name))}));
        CheckBelongs(*spec, false);
        if (!spec->takesValue) {
            if (equals != std::string::npos) {
                throw UsageError(TextOf(CliText::OptionTakesNoValue, {Spelling(*spec, false)}));
            }
            Set(*spec, {});
        } else if (equals != std::string::npos) {
            Set(*spec, argument.substr(equals + 1));
        } else {
            Set(*spec, ValueAfter(*spec, false));
        }
    }

    void TakeShorts(const std::string& argument) {
        for (std::size_t i = 1; i < argument.size(); ++i) {
            const OptionSpec* spec = FindShort(argument[i]);
            if (spec == nullptr) {
                throw UsageError(
                    TextOf(CoreText::UnknownOption, {Quoted(std::string("-") + argument[i])}));
            }
            CheckBelongs(*spec, true);
            Set(*spec, spec->takesValue ? ValueAfter(*spec, true) : std::string());
        }
    }

    // The next word as the option's value. One of our options there is far
    // more likely a forgotten value than the value itself: "--prefix -n"
    // would otherwise rename for real what was meant as a dry run.
    std::string ValueAfter(const OptionSpec& spec, bool asShort) {
        const std::string option = Spelling(spec, asShort);
        if (next_ >= arguments_.size()) {
            throw UsageError(TextOf(CliText::OptionNeedsValue, {option}));
        }
        const std::string& value = arguments_[next_++];
        if (IsOptionWord(value)) {
            throw UsageError(
                TextOf(CliText::OptionForValue, {option, value, Spelling(spec, false)}));
        }
        return value;
    }

    void CheckBelongs(const OptionSpec& spec, bool asShort) const {
        if (!spec.forCommand[static_cast<std::size_t>(line_.command)]) {
            throw UsageError(
                TextOf(CliText::OptionNotFor, {Spelling(spec, asShort), CommandName()}));
        }
    }

    void Set(const OptionSpec& spec, std::string value) {
        switch (spec.option) {
            case Option::Prefix:
                line_.settings.newPrefix = std::move(value);
                break;
            case Option::MinLength:
                line_.settings.minLength = ParseMinLength(value);
                break;
            case Option::Last:
                line_.settings.useLastNumber = true;
                break;
            case Option::FilesFrom:
                line_.filesFrom = std::move(value);
                break;
            case Option::Null:
                line_.zeroSeparated = true;
                break;
            case Option::DryRun:
                line_.dryRun = true;
                break;
            case Option::Journal:
                line_.journal = std::move(value);
                break;
            case Option::NoJournal:
                line_.noJournal = true;
                break;
            case Option::AllOrNothing:
                line_.allOrNothing = true;
                break;
            case Option::GameFolders:
                line_.intoGameFolders = true;
                break;
            case Option::Quiet:
                line_.verbosity = Verbosity::Quiet;
                break;
            case Option::Verbose:
                line_.verbosity = Verbosity::Verbose;
                break;
            case Option::Help:
                line_.command = Command::Help;
                break;
            case Option::Version:
                line_.command = Command::Version;
                break;
        }
    }

    void CheckCombination() const {
        const std::size_t operands = line_.operands.size();
        switch (line_.command) {
            case Command::Rename:
            case Command::Renumber:
                if (operands == 0 && !line_.filesFrom)
                    throw UsageError(TextOf(CliText::NoFileGiven));
                if (line_.zeroSeparated && !line_.filesFrom) {
                    throw UsageError(TextOf(CliText::NullOnlyForList));
                }
                break;
            case Command::Cache:
                if (operands != 1) throw UsageError(TextOf(CliText::CacheNeedsOneIndex));
                break;
            case Command::Undo:
                if (operands > 1) throw UsageError(TextOf(CliText::UndoTakesOneRun));
                break;
            case Command::History:
                if (operands > 0) throw UsageError(TextOf(CliText::HistoryTakesNoOperands));
                break;
            case Command::Help:
            case Command::Version:
                break;
        }
        if (line_.dryRun && line_.journal) {
            throw UsageError(TextOf(CliText::DryRunNoJournal));
        }
        if (line_.journal && line_.noJournal) {
            throw UsageError(TextOf(CliText::JournalOptionsExclusive));
        }
        if (line_.allOrNothing && line_.noJournal) {
            throw UsageError(TextOf(CliText::AllOrNothingNeedsJournal));
        }
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 1;
    CommandLine line_;
};

}  // namespace

// Each command is listed and there is no default, so a compiler that warns about missing cases
// points here when one is added.
std::optional<PlanKind> ModeOf(Command command) {
    switch (command) {
        case Command::Rename:
            return PlanKind::RenameByNumber;
        case Command::Renumber:
            return PlanKind::Renumber;
        case Command::Cache:
            return PlanKind::CacheRestore;
        case Command::Undo:
        case Command::History:
        case Command::Help:
        case Command::Version:
            break;
    }
    return std::nullopt;
}

Command CommandOf(PlanKind mode) {
    switch (mode) {
        case PlanKind::Renumber:
            return Command::Renumber;
        case PlanKind::CacheRestore:
            return Command::Cache;
        case PlanKind::Undo:
            return Command::Undo;
        case PlanKind::RenameByNumber:
            break;
    }
    return Command::Rename;
}

// The parser lives only for this one expression, so its reference to the arguments cannot outlive
// them; Parse returns a copy of its line.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    return Parser(arguments).Parse();
}

std::string HelpText() {
    return TextOf(CliText::Help, {os::StateFolderInWords()});
}

std::string VersionText() {
    // VELLORAN_VERSION has to be a string literal, since the compiler joins it with its two
    // neighbours.
    return "velloran-cli " VELLORAN_VERSION "\n";
}

}  // namespace velloran::cli
