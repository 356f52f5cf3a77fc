#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The language of every text a user reads. German is the program's own
// language, the one its texts are written in; English is the second. Each
// layer's catalogue (the window's texts, the core's, the command line's)
// holds one table per language, in the order of this enum. On the bottom
// floor beside errors.h, since the core's catalogue, which every floor
// reads, looks its texts up by it.
namespace velloran {

enum class Language : std::uint8_t { German, English };
inline constexpr std::size_t kLanguageCount = 2;

// A catalogue's text `id` in `language`: `tables` holds one table per
// language, in the order of Language, each in the order of the catalogue's
// names. The one place a catalogue picks its table, so that a language more
// is a table more.
template <typename Id, std::size_t Count>
std::string_view TextInTables(
    const std::array<const std::array<std::string_view, Count>*, kLanguageCount>& tables,
    Language language, Id id) {
    return (*tables[static_cast<std::size_t>(language)])[static_cast<std::size_t>(id)];
}

// The language a locale name stands for, as LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG give it: "de", "de_DE.UTF-8", "de_AT@euro" are German, "C" and
// "POSIX" (with or without a charset) and an empty name, which name no
// language, the program's own, German too; any other language is English.
Language LanguageOfLocale(std::string_view locale);

// The language the programs speak: the system's (os::SystemLanguage), read
// once at the first text, unless a program or a test has chosen one. Only
// declared here: the OS layer, the only code that knows the system, defines
// both (os/language.cpp).
Language UserLanguage();
// Chooses the language for the rest of the process: a test's seam, and a
// program's where it is told the language otherwise.
void ChooseLanguage(Language language);

}  // namespace velloran
