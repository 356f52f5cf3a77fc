#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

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

constexpr std::string_view kUndoName = "undo";
constexpr std::string_view kHistoryName = "history";

const OptionSpec* FindLong(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const OptionSpec& spec) { return spec.longName == name; });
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
    if (word.starts_with("--")) return FindLong(word.substr(2, word.find('=') - 2)) != nullptr;
    return word.size() > 1 && word[0] == '-' && FindShort(word[1]) != nullptr;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine Parse() {
        if (arguments_.empty()) throw UsageError("Kein Befehl angegeben");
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
            throw UsageError("Zuerst kommt der Befehl, nicht " + Quoted(name));
        throw UsageError("Unbekannter Befehl " + Quoted(name));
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
            throw UsageError("Unbekannte Option " + Quoted("--" + std::string(name)));
        CheckBelongs(*spec, false);
        if (!spec->takesValue) {
            if (equals != std::string::npos) {
                throw UsageError("Die Option " + Spelling(*spec, false) + " nimmt keinen Wert");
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
                throw UsageError("Unbekannte Option " + Quoted(std::string("-") + argument[i]));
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
            throw UsageError("Die Option " + option + " braucht einen Wert");
        }
        const std::string& value = arguments_[next_++];
        if (IsOptionWord(value)) {
            throw UsageError("Nach " + option + " steht die Option " + value +
                             " statt eines Wertes; ist sie als Wert gemeint, schreiben Sie " +
                             Spelling(spec, false) + "=" + value);
        }
        return value;
    }

    void CheckBelongs(const OptionSpec& spec, bool asShort) const {
        if (!spec.forCommand[static_cast<std::size_t>(line_.command)]) {
            throw UsageError("Die Option " + Spelling(spec, asShort) + " gilt nicht für " +
                             std::string(CommandName()));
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
                if (operands == 0 && !line_.filesFrom) throw UsageError("Keine Datei angegeben");
                if (line_.zeroSeparated && !line_.filesFrom) {
                    throw UsageError("Die Option -0 gilt nur für die Liste von --files-from");
                }
                break;
            case Command::Cache:
                if (operands != 1) throw UsageError("cache braucht genau eine Indexdatei");
                break;
            case Command::Undo:
                if (operands > 1) throw UsageError("undo nimmt höchstens einen Lauf");
                break;
            case Command::History:
                if (operands > 0) throw UsageError("history nimmt keine Operanden");
                break;
            case Command::Help:
            case Command::Version:
                break;
        }
        if (line_.dryRun && line_.journal) {
            throw UsageError("Ein Probelauf (--dry-run) benennt nichts um und führt kein Journal");
        }
        if (line_.journal && line_.noJournal) {
            throw UsageError("--journal und --no-journal schließen einander aus");
        }
        if (line_.allOrNothing && line_.noJournal) {
            throw UsageError(
                "Alles oder nichts (--all-or-nothing) nimmt Umbenennungen aus dem Journal "
                "zurück und geht nicht mit --no-journal");
        }
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 1;
    CommandLine line_;
};

}  // namespace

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

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    return Parser(arguments).Parse();
}

std::string HelpText() {
    return R"(Aufruf: velloran-cli rename   [OPTIONEN] DATEI...
        velloran-cli renumber [OPTIONEN] DATEI...
        velloran-cli cache    [OPTIONEN] INDEX
        velloran-cli undo     [-q|-v] [NR|JOURNAL]
        velloran-cli history

Benennt Dateien nach der Zahl in ihrem Namen um. Ein Name, den schon eine
Datei, ein Ordner oder ein Link trägt, wird nie ersetzt.

Befehle:
  rename    jede Datei behält die Zahl ihres Namens, mit führenden Nullen
            und auf Wunsch einem neuen Präfix (img7.jpg -> img0007.jpg)
  renumber  die Dateien werden nach ihren Zahlen geordnet und neu
            nummeriert: 1, 2, 3 ...
  cache     gibt den Dateien eines Spiele-Caches die Namen zurück, die sein
            Index cache.ini nennt
  undo      macht einen Lauf rückgängig: ohne Angabe den letzten, der noch
            nicht rückgängig gemacht ist; NR einen Lauf aus history;
            JOURNAL den Lauf, den --journal JOURNAL aufgezeichnet hat
  history   zeigt die Läufe, die sich rückgängig machen lassen: Nummer,
            Datum und Uhrzeit, Befehl, Ordner, umbenannte Dateien, ob
            rückgängig gemacht, ob unterbrochen

Optionen für rename und renumber:
      --prefix TEXT       das neue Präfix vor der Zahl; leer (Vorgabe):
                          jede Datei behält ihr eigenes
      --min-length N      Mindestlänge der Nummer (Vorgabe: 4)
      --last              die letzte Zahl im Namen statt der ersten
      --files-from LISTE  die Pfade aus der Datei LISTE, einer je Zeile,
                          nach denen der Befehlszeile; - liest die
                          Standardeingabe
  -0, --null              die Pfade der LISTE sind durch Nullbytes getrennt,
                          wie find -print0 sie schreibt

Optionen für cache:
      --game-folders      legt jede wiederhergestellte Datei in den Ordner des
                          Spiels neben dem Cache, in den sie gehört: .u und
                          .int in System, .unr in Maps, .utx in Textures, .uax
                          in Sounds, .umx in Music, wo es den Ordner gibt

Optionen für rename, renumber und cache:
  -n, --dry-run           zeigt den Plan und ändert nichts, auch den Index nicht
      --journal DATEI     zeichnet den Lauf in DATEI auf, die es noch nicht
                          geben darf, statt im Ordner der Journale;
                          velloran-cli undo DATEI macht ihn rückgängig
      --no-journal        zeichnet nichts auf: der Lauf lässt sich nicht
                          rückgängig machen
      --all-or-nothing    lehnt der Plan eine Datei ab, wird nichts
                          umbenannt; scheitert eine Umbenennung während des
                          Laufs, bekommen die schon umbenannten Dateien ihre
                          alten Namen zurück (Status 1)

Für alle Befehle:
  -q, --quiet             keine Protokollzeilen, keine Fortschritts- und keine
                          Schlusszeile; nur Fehler und die Dateien, die nicht
                          umbenannt wurden, mit dem Grund
  -v, --verbose           die Schlusszeile ("99.998 umbenannt, 2 nicht
                          umbenannt") auch, wenn die Standardfehlerausgabe
                          kein Terminal ist
  -h, --help              zeigt diese Hilfe
      --version           zeigt die Version
  --                      alles danach ist ein Pfad, auch wenn es mit - beginnt

Der Wert einer Option darf keine Option sein: statt --prefix -n schreiben
Sie --prefix=-n. Die Dateien werden in der angegebenen Reihenfolge
genommen; eine Datei, unter welchem Pfad auch immer, ist eine Datei. Die
Protokollzeilen gehen auf die Standardausgabe, Meldungen auf die
Standardfehlerausgabe, mit einer Zeile und dem Grund für jede Datei, die
nicht umbenannt wurde. Strg+C beendet das Programm vor der ersten
Umbenennung sofort, danach bricht es zwischen zwei Umbenennungen ab.

Jeder Lauf wird vor jeder Umbenennung in einem Journal aufgezeichnet, im
Ordner )" + os::StateFolderInWords() +
           R"(; die
letzten 50 Läufe und alle der letzten 30 Tage bleiben. Auch ein Lauf, den
ein Absturz oder Stromausfall unterbrach, lässt sich so rückgängig machen.

Exit-Status: 0 jede Datei ist, wie verlangt; 1 manche wurden nicht
umbenannt (Name belegt, abgelehnt, nicht gefunden); 2 falscher Aufruf oder
ein Fehler, der den Lauf beendet; 130 abgebrochen; 141 die Standardausgabe
wurde geschlossen (| head), der Lauf hielt an.

Mehr dazu: man velloran-cli
)";
}

std::string VersionText() {
    return "velloran-cli " VELLORAN_VERSION "\n";
}

}  // namespace velloran::cli
