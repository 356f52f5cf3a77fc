// The README's examples of the command line, run as printed: each "$ "
// line of its section "The command line" is a command, the lines after it
// are what a terminal shows. They run in the order printed, in one shell,
// on a terminal, so that they stay true as the program changes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::TempFolder;

// The folder the examples make and work in; the test gives them a fresh
// one of its own in its place.
constexpr std::string_view kExampleFolder = "/tmp/readme-example";

struct Example {
    std::string command;
    std::string shown;  // what the terminal shows, each line ended by "\n"
};

// The lines of the section, from its heading to the next one of its level.
std::vector<std::string> SectionLines(const std::string& readme, const std::string& heading) {
    const std::vector<std::string> lines = test::LinesOf(readme);
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line.starts_with("## ")) inside = line == heading;
        if (inside) section.push_back(line);
    }
    return section;
}

std::vector<Example> ExamplesOf(const std::vector<std::string>& section) {
    std::vector<Example> examples;
    bool inBlock = false;
    for (const std::string& line : section) {
        if (line.starts_with("```")) {
            inBlock = !inBlock;
        } else if (inBlock && line.starts_with("$ ")) {
            examples.push_back({line.substr(2), ""});
        } else if (inBlock && !examples.empty()) {
            examples.back().shown += line + "\n";
        }
    }
    return examples;
}

std::string Replaced(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The moments the history shows differ from run to run: both sides get
// one placeholder for them.
std::string WithoutMoments(const std::string& text) {
    static const std::regex moment(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)");
    return std::regex_replace(text, moment, "TT.MM.JJJJ hh:mm:ss");
}

// A byte that no example prints: it marks where a command's output starts.
constexpr char kMark = '\x1E';

// One shell script of all commands, each after a mark; the mark keeps the
// status of the command before it for "echo $?".
std::string ScriptOf(const std::vector<Example>& examples, const std::string& folder) {
    const std::string program = VELLORAN_CLI_PROGRAM;
    std::string script =
        "export LC_ALL=C.UTF-8 LANGUAGE=de PATH=" + program.substr(0, program.rfind('/')) + ":$PATH\n";
    for (const Example& example : examples) {
        script += "status=$?; printf '\\036\\n'; (exit $status)\n";
        script += Replaced(example.command, kExampleFolder, folder) + "\n";
    }
    return script;
}

TEST(Readme, TheCommandLinesExamplesRunAsPrinted) {
    std::string readme;
    ASSERT_TRUE(test::ReadWholeFile(VELLORAN_SOURCE_DIR "/README.md", readme));
    const std::vector<Example> examples = ExamplesOf(SectionLines(readme, "## The command line"));
    ASSERT_GE(examples.size(), 8u);

    TempFolder scratch;
    const std::string folder = scratch / "readme-example";
    test::WriteWholeFile(scratch / "examples.sh", ScriptOf(examples, folder));
    const auto run = test::RunInTerminal({scratch / "examples.sh"}, scratch.Path(), "/bin/bash");

    // What the terminal showed, cut at the marks: one part per command.
    std::vector<std::string> shown;
    for (std::size_t at = run.out.find(kMark); at != std::string::npos;) {
        const std::size_t next = run.out.find(kMark, at + 1);
        shown.push_back(
            run.out.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2));
        at = next;
    }
    ASSERT_EQ(shown.size(), examples.size()) << run.out;
    for (std::size_t i = 0; i < examples.size(); ++i) {
        EXPECT_EQ(WithoutMoments(shown[i]),
                  WithoutMoments(Replaced(examples[i].shown, kExampleFolder, folder)))
            << "$ " << examples[i].command;
    }
}

}  // namespace
}  // namespace velloran
