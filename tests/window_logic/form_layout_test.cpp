// The layout's rules that every view follows: which controls belong to
// which mode, the order Tab takes, and the names screen readers say.
#include "window_logic/form_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "window_logic/window_view.h"

namespace velloran {
namespace {

TEST(FormLayout, EachModeHasItsOwnControlsAndTheCheckBoxesLieCrosswise) {
    const struct {
        int item;
        ModeControls controls;
    } modes[] = {
        {kRenameItem, {kRenameItem, "grpnorm", "btnnorm", "txtnewpre", "txtnullen", "cblast2"}},
        {kRenumberItem,
         {kRenumberItem, "grpnewnumber", "btnnummerize", "txtnewpre2", "txtnullen2", "cblast"}},
        {kCacheItem, {kCacheItem, "grput", "btnutchache", "", "", ""}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.item);
        const ModeControls& of = ModeOf(mode.item);
        for (const auto& [got, wanted] :
             {std::pair{of.box, mode.controls.box}, std::pair{of.start, mode.controls.start},
              std::pair{of.prefix, mode.controls.prefix},
              std::pair{of.minLength, mode.controls.minLength},
              std::pair{of.lastNumber, mode.controls.lastNumber}}) {
            EXPECT_EQ(got, wanted);
        }
        // Every control of a mode lies in its box.
        for (std::string_view control : {of.start, of.prefix, of.minLength, of.lastNumber}) {
            if (!control.empty()) {
                EXPECT_EQ(FormControl(control).parent, of.box) << control;
            }
        }
    }
    EXPECT_THROW(ModeOf(kNoItem), std::out_of_range);
}

// The log pane, the first mode's box in its own order (the prefix box
// first), the radio group, the cache's box, the renumber box (its button
// first).
TEST(FormLayout, TabGoesThroughEachBoxInItsOwnOrder) {
    EXPECT_EQ(TabOrder(),
              (std::vector<std::string_view>{"Memo1", "txtnewpre", "txtnullen", "btnnorm",
                                              "cblast2", "RadioGroup1", "btnutchache",
                                              "btnnummerize", "txtnullen2", "txtnewpre2",
                                              "cblast"}));
}

// The two boxes of a number mode are told apart by their labels, not both
// named after the group box; no control the user reaches is nameless.
TEST(FormLayout, EveryControlHasANameOfItsOwnForScreenReaders) {
    const struct {
        std::string_view control;
        std::string name;
        std::string description;
    } cases[] = {
        {"Memo1", "Protokoll", ""},
        {"txtnewpre", "Dateiname soll sein", "Wenn keine Änderung gewünscht, freilassen"},
        {"txtnullen", "Mindestlänge der Nummer", ""},
        {"txtnewpre2", "Dateiname soll sein", "Wenn keine Änderung gewünscht, freilassen"},
        {"txtnullen2", "Mindestlänge der Nummer", ""},
        {"btnutchache", "Cache.ini wählen", ""},
        {"grpnewnumber", "Neu nummerieren und umbenennen", ""},
        {"cblast", "Letzte Zahl verarbeiten?", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccessibleName(c.control), c.name) << c.control;
        EXPECT_EQ(AccessibleDescription(c.control), c.description) << c.control;
    }
    for (std::string_view control : TabOrder()) {
        EXPECT_FALSE(AccessibleName(control).empty()) << control;
    }
}

}  // namespace
}  // namespace velloran
