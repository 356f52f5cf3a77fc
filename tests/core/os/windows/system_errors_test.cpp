#include "core/os/system_errors.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/reason_texts.h"

namespace velloran::os {
namespace {

// Each reason a card, a stick or a share gives for a refused rename has words
// of its own, so a user can tell a taken name from a forbidden one.
TEST(ReasonText, TellsTheReasonsOfARefusalApart) {
    test::ExpectReasonsApart({
        {ERROR_ALREADY_EXISTS, "der Name ist belegt"},
        {ERROR_INVALID_NAME, "das Dateisystem erlaubt diesen Namen nicht"},
        {ERROR_WRITE_PROTECT, "der Datenträger ist schreibgeschützt"},
        {ERROR_ACCESS_DENIED, "keine Berechtigung"},
        {ERROR_PRIVILEGE_NOT_HELD, "der Vorgang ist nicht erlaubt"},
        {ERROR_FILENAME_EXCED_RANGE, "der Name ist zu lang"},
        {ERROR_FILE_NOT_FOUND, "die Datei gibt es nicht"},
        {ERROR_DIRECTORY, "ein Ordner steht im Weg"},
        {ERROR_NO_UNICODE_TRANSLATION, "das Dateisystem kennt ein Zeichen des Namens nicht"},
        {ERROR_DISK_FULL, "der Datenträger ist voll"},
        {ERROR_SHARING_VIOLATION, "die Datei ist in Gebrauch"},
        {ERROR_CRC, "Ein-/Ausgabefehler des Datenträgers"},
        {ERROR_NOT_READY, "der Datenträger ist nicht mehr verbunden"},
        {ERROR_NOT_SUPPORTED, "das Dateisystem kann das nicht"},
    });
    EXPECT_EQ(ReasonText(ERROR_FILE_EXISTS), ReasonText(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(IsNameTaken(ERROR_FILE_EXISTS));
    EXPECT_TRUE(IsNameTaken(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(IsNameTaken(ERROR_INVALID_NAME));
}

TEST(ReasonText, GivesTheSystemsNumberForOtherCodes) {
    EXPECT_EQ(ReasonText(ERROR_TOO_MANY_OPEN_FILES).rfind("Systemfehler 4", 0), 0u);
}

}  // namespace
}  // namespace velloran::os
