#include "window_logic/form_layout.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>

#include "window_logic/window_texts.h"
#include "window_logic/window_view.h"

namespace velloran {

namespace {

constexpr ControlLayout kControls[] = {
    {"Memo1", ControlKind::LogPane, "", {256, 8, 361, 385}, ""},
    {"grpnorm", ControlKind::GroupBox, "", {0, 8, 233, 185}, ""},
    {"Label1", ControlKind::Label, "grpnorm", {8, 32, 212, 13}, ""},
    {"Label2", ControlKind::Label, "grpnorm", {64, 72, 123, 13}, ""},
    {"Label3", ControlKind::Label, "grpnorm", {40, 16, 97, 13}, ""},
    {"txtnewpre", ControlKind::Edit, "grpnorm", {8, 48, 209, 21}, "", "Label3", "Label1"},
    {"txtnullen", ControlKind::Edit, "grpnorm", {48, 88, 113, 21}, "4", "Label2"},
    {"btnnorm", ControlKind::Button, "grpnorm", {40, 144, 129, 33}, ""},
    {"cblast2", ControlKind::CheckBox, "grpnorm", {40, 120, 161, 17}, ""},
    {"RadioGroup1", ControlKind::RadioGroup, "", {0, 200, 249, 169}, ""},
    {"grput", ControlKind::GroupBox, "", {0, 8, 233, 185}, ""},
    {"btnutchache", ControlKind::Button, "grput", {40, 120, 153, 49}, ""},
    {"grpnewnumber", ControlKind::GroupBox, "", {0, 8, 249, 185}, ""},
    {"Label5", ControlKind::Label, "grpnewnumber", {56, 80, 123, 13}, ""},
    {"Label4", ControlKind::Label, "grpnewnumber", {16, 40, 212, 13}, ""},
    {"Label6", ControlKind::Label, "grpnewnumber", {32, 24, 97, 13}, ""},
    {"btnnummerize", ControlKind::Button, "grpnewnumber", {32, 144, 161, 33}, ""},
    {"txtnullen2", ControlKind::Edit, "grpnewnumber", {32, 96, 161, 21}, "4", "Label5"},
    {"txtnewpre2", ControlKind::Edit, "grpnewnumber", {8, 56, 209, 21}, "", "Label6", "Label4"},
    {"cblast", ControlKind::CheckBox, "grpnewnumber", {32, 120, 161, 17}, ""},
};

// The words of the controls that have any, from the window's texts.
struct Caption {
    std::string_view control;
    UiText text;
};
constexpr Caption kCaptions[] = {
    {"grpnorm", UiText::RenameGroup},        {"Label1", UiText::KeepEmptyHint},
    {"Label2", UiText::MinimumLength},       {"Label3", UiText::NameShouldBe},
    {"btnnorm", UiText::OpenAndRename},      {"cblast2", UiText::LastNumberOption},
    {"RadioGroup1", UiText::WhatToDo},       {"grput", UiText::CacheGroup},
    {"btnutchache", UiText::ChooseCacheIni}, {"grpnewnumber", UiText::RenumberGroup},
    {"Label5", UiText::MinimumLength},       {"Label4", UiText::KeepEmptyHint},
    {"Label6", UiText::NameShouldBe},        {"btnnummerize", UiText::OpenAndRenumber},
    {"cblast", UiText::LastNumberOption},
};

using Layout = std::array<ControlLayout, std::size(kControls)>;

Layout LayoutIn(Language language) {
    Layout layout{};
    std::copy(std::begin(kControls), std::end(kControls), layout.begin());
    for (ControlLayout& control : layout) {
        for (const Caption& caption : kCaptions) {
            if (caption.control == control.name) control.text = TextIn(language, caption.text);
        }
    }
    return layout;
}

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
    static const Layout german = LayoutIn(Language::German);
    static const Layout english = LayoutIn(Language::English);
    return UserLanguage() == Language::English ? english : german;
}

const ControlLayout& FormControl(std::string_view name) {
    const std::span<const ControlLayout> controls = FormControls();
    const auto found =
        std::find_if(controls.begin(), controls.end(),
                     [&](const ControlLayout& control) { return control.name == name; });
    if (found == controls.end()) throw std::out_of_range("no control " + std::string(name));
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
