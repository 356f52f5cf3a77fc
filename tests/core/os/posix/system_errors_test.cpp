#include "core/os/system_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/reason_texts.h"

namespace velloran::os {
namespace {

// Each reason a card, a stick or a share gives for a refused rename has words
// of its own, so a user can tell a taken name from a forbidden one.
TEST(ReasonText, TellsTheReasonsOfARefusalApart) {
    test::ExpectReasonsApart({
        {EEXIST, "der Name ist belegt"},
        {EINVAL, "das Dateisystem erlaubt diesen Namen nicht"},
        {EROFS, "der Datenträger ist schreibgeschützt"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "der Vorgang ist nicht erlaubt"},
        {ENAMETOOLONG, "der Name ist zu lang"},
        {ENOENT, "die Datei gibt es nicht"},
        {EISDIR, "ein Ordner steht im Weg"},
        {EILSEQ, "das Dateisystem kennt ein Zeichen des Namens nicht"},
        {ENOSPC, "der Datenträger ist voll"},
        {EDQUOT, "der Speicherplatz des Benutzers ist erschöpft"},
        {EBUSY, "die Datei ist in Gebrauch"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {ENOTCONN, "der Datenträger ist nicht mehr verbunden"},
        {ENOSYS, "das Dateisystem kann das nicht"},
    });
    EXPECT_EQ(ReasonText(ENOTEMPTY), ReasonText(EEXIST));
    EXPECT_TRUE(IsNameTaken(EEXIST));
    EXPECT_TRUE(IsNameTaken(ENOTEMPTY));
    EXPECT_FALSE(IsNameTaken(EINVAL));
}

TEST(ReasonText, GivesTheSystemsNumberAndTextForOtherCodes) {
    EXPECT_EQ(ReasonText(EMFILE),
              "Systemfehler " + std::to_string(EMFILE) + " (" + std::strerror(EMFILE) + ")");
}

}  // namespace
}  // namespace velloran::os
