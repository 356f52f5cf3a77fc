#include "window_logic/form_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "window_logic/window_texts.h"
#include "window_logic/window_view.h"

namespace velloran {

namespace {

// The captions are the catalogue's, which is a constant: it is there before
// this table is made.
const ControlLayout kControls[] = {
    {"Memo1", ControlKind::LogPane, "", {256, 8, 361, 385}, ""},
    {"grpnorm", ControlKind::GroupBox, "", {0, 8, 233, 185}, StaticTextOf(UiText::RenameBox)},
    {"Label1",
     ControlKind::Label,
     "grpnorm",
     {8, 32, 212, 13},
     StaticTextOf(UiText::EmptyForNoChange)},
    {"Label2",
     ControlKind::Label,
     "grpnorm",
     {64, 72, 123, 13},
     StaticTextOf(UiText::MinimumLength)},
    {"Label3", ControlKind::Label, "grpnorm", {40, 16, 97, 13}, StaticTextOf(UiText::NameShallBe)},
    {"txtnewpre", ControlKind::Edit, "grpnorm", {8, 48, 209, 21}, "", "Label3", "Label1"},
    {"txtnullen", ControlKind::Edit, "grpnorm", {48, 88, 113, 21}, "4", "Label2"},
    {"btnnorm",
     ControlKind::Button,
     "grpnorm",
     {40, 144, 129, 33},
     StaticTextOf(UiText::OpenAndProcess)},
    {"cblast2",
     ControlKind::CheckBox,
     "grpnorm",
     {40, 120, 161, 17},
     StaticTextOf(UiText::ProcessLastNumber)},
    {"RadioGroup1",
     ControlKind::RadioGroup,
     "",
     {0, 200, 249, 169},
     StaticTextOf(UiText::WhatShallItDo)},
    {"grput", ControlKind::GroupBox, "", {0, 8, 233, 185}, StaticTextOf(UiText::CacheBox)},
    {"btnutchache",
     ControlKind::Button,
     "grput",
     {40, 120, 153, 49},
     StaticTextOf(UiText::ChooseCacheIni)},
    {"grpnewnumber",
     ControlKind::GroupBox,
     "",
     {0, 8, 249, 185},
     StaticTextOf(UiText::RenumberBox)},
    {"Label5",
     ControlKind::Label,
     "grpnewnumber",
     {56, 80, 123, 13},
     StaticTextOf(UiText::MinimumLength)},
    {"Label4",
     ControlKind::Label,
     "grpnewnumber",
     {16, 40, 212, 13},
     StaticTextOf(UiText::EmptyForNoChange)},
    {"Label6",
     ControlKind::Label,
     "grpnewnumber",
     {32, 24, 97, 13},
     StaticTextOf(UiText::NameShallBe)},
    {"btnnummerize",
     ControlKind::Button,
     "grpnewnumber",
     {32, 144, 161, 33},
     StaticTextOf(UiText::OpenAndProcessRenumber)},
    {"txtnullen2", ControlKind::Edit, "grpnewnumber", {32, 96, 161, 21}, "4", "Label5"},
    {"txtnewpre2", ControlKind::Edit, "grpnewnumber", {8, 56, 209, 21}, "", "Label6", "Label4"},
    {"cblast",
     ControlKind::CheckBox,
     "grpnewnumber",
     {32, 120, 161, 17},
     StaticTextOf(UiText::ProcessLastNumber)},
};

constexpr ModeControls kModes[] = {
    {kRenameItem, "grpnorm", "btnnorm", "txtnewpre", "txtnullen", "cblast2"},
    {kRenumberItem, "grpnewnumber", "btnnummerize", "txtnewpre2", "txtnullen2", "cblast"},
    {kCacheItem, "grput", "btnutchache", "", "", ""},
};

bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::GroupBox && kind != ControlKind::Label;
}

// The text as a name: without "&" and without blanks and colons at its ends.
std::string Spoken(std::string_view text) {
    std::string spoken;
    for (const char c : text) {
        if (c != '&') spoken += c;
    }
    const auto isFill = [](char c) { return c == ' ' || c == ':'; };
    while (!spoken.empty() && isFill(spoken.back())) spoken.pop_back();
    const auto first = std::find_if_not(spoken.begin(), spoken.end(), isFill);
    return {first, spoken.end()};
}

}  // namespace

std::span<const ControlLayout> FormControls() {
    return kControls;
}

const ControlLayout& FormControl(std::string_view name) {
    const auto found =
        std::find_if(std::begin(kControls), std::end(kControls),
                     [&](const ControlLayout& control) { return control.name == name; });
    // An unknown name throws instead of giving an empty layout, so a misspelt name shows at its
    // first use.
    if (found == std::end(kControls)) throw std::out_of_range("no control " + std::string(name));
    return *found;
}

std::span<const ModeControls> FormModes() {
    return kModes;
}

const ModeControls& ModeOf(int item) {
    const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                    [&](const ModeControls& mode) { return mode.item == item; });
    if (found == std::end(kModes)) throw std::out_of_range("no mode " + std::to_string(item));
    return *found;
}

std::vector<std::string_view> TabOrder() {
    std::vector<std::string_view> order;
    const auto addChildren = [&](std::string_view parent, const auto& self) -> void {
        for (const ControlLayout& control : kControls) {
            if (control.parent != parent) continue;
            if (TakesFocus(control.kind)) order.push_back(control.name);
            if (control.kind == ControlKind::GroupBox) self(control.name, self);
        }
    };
    addChildren("", addChildren);
    return order;
}

std::string AccessibleName(std::string_view name) {
    const ControlLayout& control = FormControl(name);
    if (control.kind == ControlKind::LogPane) return TextOf(UiText::LogPaneName);
    if (!control.labelledBy.empty()) return Spoken(FormControl(control.labelledBy).text);
    return Spoken(control.text);
}

std::string AccessibleDescription(std::string_view name) {
    const ControlLayout& control = FormControl(name);
    return control.describedBy.empty() ? std::string()
                                       : Spoken(FormControl(control.describedBy).text);
}

}  // namespace velloran
