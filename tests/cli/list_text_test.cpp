// The lists of --files-from as editors and shells write them: plain UTF-8,
// UTF-8 with a byte order mark (Notepad), UTF-16 with one (PowerShell's
// "> list.txt"); their text, and the real program reading them.
#include "cli/list_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/errors.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using namespace std::string_literals;
using cli::ListText;
using cli::TextOfList;
using test::RunCli;
using test::TempFolder;

// "Ü1\n" and, beyond the first plane, U+1F4F7 (a camera) as UTF-16.
const std::string kLittleEndian =
    "\xFF\xFE\xDC\x00"
    "1\x00\n\x00\x3D\xD8\xF7\xDC"s;
const std::string kBigEndian =
    "\xFE\xFF\x00\xDC\x00"
    "1\x00\n\xD8\x3D\xDC\xF7"s;

TEST(TextOfList, DecodesByTheMarkAtItsStart) {
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain UTF-8, byte for byte", "Ü1\r\n\xFFx", "Ü1\r\n\xFFx"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFÜ1\n", "Ü1\n"},
        {"UTF-16, little endian", kLittleEndian, "Ü1\n\xF0\x9F\x93\xB7"},
        {"UTF-16, big endian", kBigEndian, "Ü1\n\xF0\x9F\x93\xB7"},
        {"an unpaired surrogate, as WTF-8",
         "\xFF\xFE\x00\xD8"
         "a\x00"s,
         "\xED\xA0\x80"
         "a"},
        {"zero bytes between paths",
         "\xFF\xFE"
         "a\x00\x00\x00"
         "b\x00"s,
         "a\0b"s},
        {"only the mark", "\xFF\xFE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextOfList(c.bytes, "Die Liste liste.txt"), c.text);
    }
}

// A list comes in pieces of 64 KiB: a code unit, a surrogate pair or the
// mark itself may be cut between two.
TEST(TextOfList, DecodesAListCutIntoPiecesAnywhere) {
    for (const std::string& bytes : {kLittleEndian, kBigEndian,
                                     "\xEF\xBB\xBF"
                                     "Ü1\n"s}) {
        const std::string whole = TextOfList(bytes, "Die Liste");
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            SCOPED_TRACE(cut);
            ListText text("Die Liste");
            std::string pieces = text.Add(std::string_view(bytes).substr(0, cut));
            pieces += text.Add(std::string_view(bytes).substr(cut));
            pieces += text.Finish();
            EXPECT_EQ(pieces, whole);
        }
    }
}

TEST(TextOfList, RefusesAUtf16ListCutInACharacter) {
    try {
        TextOfList(
            "\xFF\xFE"
            "a\x00"
            "b",
            "Die Liste liste.txt");
        FAIL() << "no error";
    } catch (const RunError& error) {
        EXPECT_STREQ(error.what(),
                     "Die Liste liste.txt wird nicht gelesen: sie ist UTF-16 (nach ihrer "
                     "Bytereihenfolge-Marke), aber ihr letztes Zeichen ist abgeschnitten");
    }
}

// The UTF-16 of a text, little endian, after its mark, as PowerShell writes it.
std::string Utf16List(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Each kind of list names the same two files, the first one included.
TEST(FilesFrom, ReadsUtf8WithAMarkAndUtf16Lists) {
    const bool crLf = test::OnWindows();  // where lines end so, and no name does
    const std::string utf8 = crLf ? "Übung1.jpg\r\nфото2.jpg\r\n" : "Übung1.jpg\nфото2.jpg\n";
    const std::u16string utf16 = crLf ? u"Übung1.jpg\r\nфото2.jpg\r\n" : u"Übung1.jpg\nфото2.jpg\n";
    for (const auto& [what, list] : {std::pair{"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
                                     std::pair{"UTF-16", Utf16List(utf16)}}) {
        SCOPED_TRACE(what);
        TempFolder folder;
        folder.AddFile("Übung1.jpg");
        folder.AddFile("фото2.jpg");
        ASSERT_TRUE(test::WriteWholeFile(folder / "liste.txt", list));
        const auto run = RunCli({"rename", "--files-from", "liste.txt"}, "", folder.Path());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(folder.Names(),
                  (std::set<std::string>{"Übung0001.jpg", "фото0002.jpg", "liste.txt"}));
    }
}

}  // namespace
}  // namespace velloran
