/*
 * Runs WithFullStop over a table of messages, where the last byte decides whether a full stop is
 * added.
 */
#include "core/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace velloran {
namespace {

// The byte counts as unsigned against '.' (46): '/' (47) and '?' (63) gain a stop, '-' (45) and
// '!' (33) do not; an empty message stays empty.
TEST(WithFullStop, AddsAFullStopAfterCodesAboveThePoint) {
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"Fehler", "Fehler."},
        {"Schon zu Ende.", "Schon zu Ende."},
        {"Klammer)", "Klammer)"},
        {"Ausruf!", "Ausruf!"},
        {"Strich-", "Strich-"},
        {"Komma,", "Komma,"},
        {"Blank ", "Blank "},
        {"Zeile\n", "Zeile\n"},
        {"Frage?", "Frage?."},
        {"Doppelpunkt:", "Doppelpunkt:."},
        {"Schrägstrich/", "Schrägstrich/."},
        {"Ziffer 7", "Ziffer 7."},
        {"Umlaut ä", "Umlaut ä."},    // last byte 0xA4
        {"hoch \xFF", "hoch \xFF."},  // last byte 0xFF, not a negative char
        {"'' ist kein gültiger Integerwert", "'' ist kein gültiger Integerwert."},
    };
    // EXPECT, not ASSERT, so one failing row does not hide later ones.
    for (const auto& c : cases) {
        EXPECT_EQ(WithFullStop(c.message), c.shown) << "message: " << c.message;
    }
}

}  // namespace
}  // namespace velloran
