/*
 * Lets screen readers and other UI Automation clients read, search, select and scroll the text of
 * the log pane. AnswerUiAutomation hands a PaneProvider to the system when a client asks for the
 * window's object; that provider answers for the pane as a whole and gives out TextRange objects,
 * each a pair of character offsets. A range counts its steps by character, word, line or paragraph
 * through Boundaries, which reads the lines from LogPaneWindow. Providers and ranges hold only the
 * window handle and look the pane up again when they need its text, since a client may keep them
 * longer than the window lives. In the other direction, TellTextChanged and TellSelectionChanged
 * raise events, and only while a client listens.
 */
#include "win32/log_pane_automation.h"

#include <oleauto.h>

#include <algorithm>
#include <string>

#include "core/os/windows/wide_text.h"
#include "win32/log_pane_window.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// What UI Automation calls things (UIAutomationClient.h), as numbers.
constexpr PATTERNID kTextPattern = 10014;
constexpr PROPERTYID kControlTypeProperty = 30003;
constexpr PROPERTYID kNameProperty = 30005;
constexpr PROPERTYID kHasKeyboardFocusProperty = 30008;
constexpr PROPERTYID kIsKeyboardFocusableProperty = 30009;
constexpr PROPERTYID kIsTextPatternAvailableProperty = 30040;
constexpr int kEditControlType = 50004;
constexpr int kTextSelectionChangedEvent = 20014;
constexpr int kTextChangedEvent = 20015;
// What the calls here return when LogPaneWindow::Of finds no pane behind the handle any more, so
// that a client drops the object instead of reading an empty text.
constexpr HRESULT kElementNotAvailable = static_cast<HRESULT>(0x80040201);
// Compared in PaneProvider::QueryInterface to recognise a request for IRawElementProviderSimple.
constexpr GUID kElementProviderId = {0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};

// UI Automation's own calls, from its library (the compiler brings no
// import library for it).
struct Automation {
    using ReturnProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using RaiseEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int);
    using Listening = BOOL(WINAPI*)();
    using NotSupported = HRESULT(WINAPI*)(IUnknown**);

    // Each pointer stays null when the library or the function is missing, so callers test the one
    // they need before the call.
    ReturnProvider returnProvider = nullptr;
    HostProvider hostProvider = nullptr;
    RaiseEvent raiseEvent = nullptr;
    Listening listening = nullptr;
    NotSupported notSupported = nullptr;
};

// The static is filled on the first call, once even if several threads come at the same time. The
// library is never freed, because the pointers lead into it for as long as the process runs.
const Automation& System() {
    static const Automation automation = [] {
        Automation calls;
        const HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
        // Without the library all five pointers are null: WM_GETOBJECT then goes to DefWindowProcW
        // and no events are raised.
        if (library == nullptr) return calls;
        const auto find = [&](const char* name) {
            return reinterpret_cast<void*>(GetProcAddress(library, name));
        };
        calls.returnProvider =
            reinterpret_cast<Automation::ReturnProvider>(find("UiaReturnRawElementProvider"));
        calls.hostProvider =
            reinterpret_cast<Automation::HostProvider>(find("UiaHostProviderFromHwnd"));
        calls.raiseEvent =
            reinterpret_cast<Automation::RaiseEvent>(find("UiaRaiseAutomationEvent"));
        calls.listening = reinterpret_cast<Automation::Listening>(find("UiaClientsAreListening"));
        calls.notSupported = reinterpret_cast<Automation::NotSupported>(
            find("UiaGetReservedNotSupportedValue"));
        return calls;
    }();
    return automation;
}

// The underscore counts as part of a word, so a name such as log_pane is read and stepped over as
// one.
bool IsWordCharacter(wchar_t c) {
    return IsCharAlphaNumericW(c) || c == L'_';
}

// Counts references as COM does.
class Counted {
protected:
    // Interlocked, because references may be taken and dropped on different threads. Release must
    // decide by the value Drop returns; reading references_ again could see another thread's
    // change.
    ULONG Add() { return InterlockedIncrement(&references_); }
    ULONG Drop() { return InterlockedDecrement(&references_); }

private:
    // Starts at one: whoever creates the object owns that first reference and must release it or
    // pass it on to the caller.
    LONG references_ = 1;
};

// Where units of text begin: lines, words and characters of the pane.
class Boundaries {
public:
    explicit Boundaries(const LogPaneWindow& pane) : pane_(pane) {}

    std::size_t Length() const { return pane_.Length(); }

    // The last boundary at or before the offset.
    std::size_t AtOrBefore(std::size_t offset, int unit) const {
        // A range keeps its offsets while the text may become shorter, so an offset beyond the end
        // is taken as the end.
        offset = std::min(offset, Length());
        switch (unit) {
            case kUnitCharacter:
                return offset;
            case kUnitWord: {
                const LogPaneWindow::Place place = pane_.PlaceOf(offset);
                const std::wstring line = pane_.LineAt(place.line);
                // Keeps the column at most at the line's length, the last index IsWordStart may
                // read. The loop below ends at column 0 at the latest, which is a word start on
                // any line, an empty one too.
                std::size_t column = std::min(place.column, line.size());
                while (column > 0 && !IsWordStart(line, column)) --column;
                return pane_.OffsetOf({place.line, column});
            }
            case kUnitLine:
            case kUnitParagraph:
                return pane_.OffsetOf({pane_.PlaceOf(offset).line, 0});
            // Any other unit takes the whole text as one piece: it begins at 0 here and ends at
            // the length in After.
            default:
                return 0;
        }
    }

    // The first boundary after the offset, or the end.
    std::size_t After(std::size_t offset, int unit) const {
        const std::size_t length = Length();
        if (offset >= length) return length;
        switch (unit) {
            case kUnitCharacter: {
                const LogPaneWindow::Place place = pane_.PlaceOf(offset);
                // A line break is one step, as the user's keys take it.
                if (place.column >= pane_.LineAt(place.line).size()) {
                    // The next line exists: the offset lies before the end of the text, yet its
                    // own line has no characters left.
                    return pane_.OffsetOf({place.line + 1, 0});
                }
                return offset + 1;
            }
            case kUnitWord: {
                const LogPaneWindow::Place place = pane_.PlaceOf(offset);
                const std::wstring line = pane_.LineAt(place.line);
                // Begins one column on, since a boundary at the offset itself does not count as
                // after it. In a first line "foo bar", offset 0 gives 4, so the space belongs to
                // "foo"; offset 4 finds no further start and gives the line's end, 7.
                for (std::size_t column = place.column + 1; column < line.size(); ++column) {
                    if (IsWordStart(line, column)) return pane_.OffsetOf({place.line, column});
                }
                // The last word ends with its line; the line break is a unit
                // of its own.
                if (place.column < line.size()) return pane_.OffsetOf({place.line, line.size()});
                return place.line + 1 < pane_.LineCount() ? pane_.OffsetOf({place.line + 1, 0})
                                                           : length;
            }
            case kUnitLine:
            case kUnitParagraph: {
                const std::size_t line = pane_.PlaceOf(offset).line;
                // On the last line there is no next start, so the unit ends with the text.
                return line + 1 < pane_.LineCount() ? pane_.OffsetOf({line + 1, 0}) : length;
            }
            default:
                return length;
        }
    }

    // The last boundary before the offset, or the start.
    std::size_t Before(std::size_t offset, int unit) const {
        if (offset == 0) return 0;
        if (unit == kUnitCharacter) {
            const LogPaneWindow::Place place = pane_.PlaceOf(offset);
            // Column 0 with an offset above 0 means that a line comes before, so place.line - 1
            // cannot wrap around. The step goes to that line's end and crosses the whole line
            // break at once, the counterpart of After.
            if (place.column == 0) {
                return pane_.OffsetOf({place.line - 1, pane_.LineAt(place.line - 1).size()});
            }
            return offset - 1;
        }
        const std::size_t at = AtOrBefore(offset, unit);
        // If the offset is itself a boundary, the search starts again one character earlier. In a
        // first line "foo bar", offset 5 gives 4, the start of its own word, while offset 4 gives
        // 0.
        return at < offset ? at : AtOrBefore(offset - 1, unit);
    }

private:
    // A word starts where a word character follows another kind, or where a mark other than a
    // space follows a word character; spaces thus belong to what stands before them. In "a_b, c"
    // the starts are 0, 3 (the comma) and 5. The column may equal the line's length, where a
    // std::wstring reads as a null character: after a word character this counts as a start, which
    // makes the line's end a boundary.
    static bool IsWordStart(const std::wstring& line, std::size_t column) {
        return column == 0 || (IsWordCharacter(line[column]) && !IsWordCharacter(line[column - 1])) ||
               (!IsWordCharacter(line[column]) && line[column] != L' ' &&
                IsWordCharacter(line[column - 1]));
    }

    // Held by reference, so a Boundaries must not outlive the call that looked the pane up; the
    // TextRange methods build theirs on the stack for that one call.
    const LogPaneWindow& pane_;
};

// SafeArrayPutElement takes a reference of its own to each element, so the caller still owns the
// ones it passed in and must release them. The array itself goes to the client, who destroys it.
// An empty list gives an array of no elements, not null.
SAFEARRAY* ArrayOf(const std::vector<IUnknown*>& elements) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_UNKNOWN, 0, static_cast<ULONG>(elements.size()));
    for (LONG index = 0; index < static_cast<LONG>(elements.size()); ++index) {
        SafeArrayPutElement(array, &index, elements[static_cast<std::size_t>(index)]);
    }
    return array;
}

class PaneProvider;

// A stretch of the pane's text from start_ up to but not including end_. The offsets are plain
// numbers that do not move along when the text changes. Methods that move one end past the other
// pull the other along, so that start_ stays at or before end_.
class TextRange : public ITextRangeProvider, Counted {
public:
    TextRange(HWND pane, std::size_t start, std::size_t end) : pane_(pane), start_(start), end_(end) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        // IUnknown and the range interface share one pointer, as the class has a single COM base.
        // The reference added here belongs to the caller.
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, kTextRangeProviderId)) {
            *object = static_cast<ITextRangeProvider*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = Drop();
        if (left == 0) delete this;
        return left;
    }

    // The copy is independent, with its own count of one, so moving it leaves this range where it
    // is.
    HRESULT STDMETHODCALLTYPE Clone(ITextRangeProvider** result) override {
        *result = new TextRange(pane_, start_, end_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Compare(ITextRangeProvider* range, BOOL* result) override {
        const auto* other = static_cast<TextRange*>(range);
        *result = other->pane_ == pane_ && other->start_ == start_ && other->end_ == end_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CompareEndpoints(int endpoint, ITextRangeProvider* target,
                                               int targetEndpoint, int* result) override {
        // The endpoints are compared rather than subtracted: the offsets are unsigned, and a
        // difference below zero would wrap to a huge number.
        const std::size_t mine = endpoint == kEndpointStart ? start_ : end_;
        const auto* other = static_cast<TextRange*>(target);
        const std::size_t theirs = targetEndpoint == kEndpointStart ? other->start_ : other->end_;
        *result = mine < theirs ? -1 : mine > theirs ? 1 : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(int unit) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        const Boundaries boundaries(*pane);
        // The pane has no pages and no formatting, so these units all mean the whole text.
        if (unit == kUnitPage || unit == kUnitDocument || unit == kUnitFormat) {
            start_ = 0;
            end_ = boundaries.Length();
            return S_OK;
        }
        // The start must be set first, as the end is reckoned from it. In a first line "foo bar",
        // an empty range at 5 becomes 4 to 7 by word. The old end plays no part, so a range over
        // several units shrinks to the one its start lies in.
        start_ = boundaries.AtOrBefore(start_, unit);
        end_ = boundaries.After(start_, unit);
        return S_OK;
    }
    // Ranges here carry no text attributes, so a search for one succeeds with no range found.
    HRESULT STDMETHODCALLTYPE FindAttribute(int, VARIANT, BOOL, ITextRangeProvider** result) override {
        *result = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE FindText(BSTR text, BOOL backward, BOOL ignoreCase,
                                       ITextRangeProvider** result) override {
        *result = nullptr;
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        std::wstring within = pane->Slice(start_, end_);
        // A BSTR carries its length and may contain null characters, hence SysStringLen instead of
        // a search for a terminator.
        std::wstring wanted = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
        if (wanted.empty()) return S_OK;
        if (ignoreCase) {
            // CharLowerBuffW changes the characters in place and keeps their number, so a position
            // found in the lowered copy is valid in the pane's text too.
            CharLowerBuffW(within.data(), static_cast<DWORD>(within.size()));
            CharLowerBuffW(wanted.data(), static_cast<DWORD>(wanted.size()));
        }
        // Searching backward gives the last match within the range, forward the first. The
        // position counts from the range's start and is shifted by start_: a match of 5 characters
        // at 7 in a range from 100 becomes 107 to 112.
        const std::size_t at = backward ? within.rfind(wanted) : within.find(wanted);
        if (at != std::wstring::npos) {
            *result = new TextRange(pane_, start_ + at, start_ + at + wanted.size());
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetAttributeValue(int, VARIANT* result) override {
        // The result starts as VT_EMPTY and stays so if the system's reserved value cannot be had.
        // Otherwise that value tells the client that the attribute is not supported, and the
        // VARIANT takes over its reference.
        VariantInit(result);
        IUnknown* notSupported = nullptr;
        if (System().notSupported != nullptr && SUCCEEDED(System().notSupported(&notSupported))) {
            result->vt = VT_UNKNOWN;
            result->punkVal = notSupported;
        }
        return S_OK;
    }
    // A rectangle for each line of the range in view, in screen pixels:
    // left, top, width, height.
    HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY** result) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        const LogPaneWindow::Place from = pane->PlaceOf(start_);
        const LogPaneWindow::Place to = pane->PlaceOf(end_);
        std::vector<double> values;
        // Only lines both in the range and in view are measured, so a range over a huge log costs
        // no more than a screenful. If the range lies wholly outside the view, first comes after
        // last and the array stays empty.
        const std::size_t first = std::max(from.line, pane->FirstVisibleLine());
        const std::size_t last = std::min(to.line, pane->LastVisibleLine());
        for (std::size_t line = first; line <= last && first <= last; ++line) {
            const std::size_t left = line == from.line ? from.column : 0;
            const std::size_t right = line == to.line ? to.column : pane->LineAt(line).size();
            const RECT begin = pane->ScreenRectOf({line, left});
            // Only the left edge of this rectangle is used: it marks where the range stops on the
            // line, so the width is the distance between the two left edges.
            const RECT end = pane->ScreenRectOf({line, right});
            values.insert(values.end(), {static_cast<double>(begin.left), static_cast<double>(begin.top),
                                         static_cast<double>(end.left - begin.left),
                                         static_cast<double>(begin.bottom - begin.top)});
        }
        *result = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(values.size()));
        for (LONG index = 0; index < static_cast<LONG>(values.size()); ++index) {
            SafeArrayPutElement(*result, &index, &values[static_cast<std::size_t>(index)]);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetEnclosingElement(IRawElementProviderSimple** result) override {
        *result = MakeLogPaneProvider(pane_);
        return *result != nullptr ? S_OK : kElementNotAvailable;
    }
    HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* result) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        std::size_t end = end_;
        // A negative maxLength means no limit. For a range of 10 to 50, a limit of 20 reads 10 to
        // 30, and a limit of 100 still stops at 50.
        if (maxLength >= 0) end = std::min(end, start_ + static_cast<std::size_t>(maxLength));
        const std::wstring text = pane->Slice(start_, end);
        *result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return S_OK;
    }
    // The range becomes the unit `count` units on; a range of no length at
    // a unit's start stays of no length.
    HRESULT STDMETHODCALLTYPE Move(int unit, int count, int* moved) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        const bool empty = start_ == end_;
        // Page and format stand for the whole document here, and as there is just one document, no
        // move is possible: zero steps are reported and the range stays as it is.
        if (unit == kUnitPage || unit == kUnitFormat) unit = kUnitDocument;
        *moved = 0;
        if (unit == kUnitDocument) return S_OK;
        const Boundaries boundaries(*pane);
        // Snaps to the unit's start before counting, so even a count of 0 aligns the range to the
        // unit around its start.
        std::size_t at = boundaries.AtOrBefore(start_, unit);
        // The count may be negative; moved goes towards it by one a step and, if the text ends
        // first, keeps the number of steps really made.
        while (*moved != count) {
            const std::size_t next = count > 0 ? boundaries.After(at, unit) : boundaries.Before(at, unit);
            // Units other than characters may not begin at the very end, where no text would
            // follow. In a text "foo bar baz", moving 3 words from 0 passes 4 and 8, stops before
            // 11 and reports 2; the range is then 8 to 11.
            if (next == at || (count > 0 && next == boundaries.Length() && unit != kUnitCharacter)) break;
            at = next;
            *moved += count > 0 ? 1 : -1;
        }
        start_ = at;
        end_ = empty ? at : boundaries.After(at, unit);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(int endpoint, int unit, int count,
                                                 int* moved) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        const Boundaries boundaries(*pane);
        if (unit == kUnitPage || unit == kUnitFormat) unit = kUnitDocument;
        // A reference to the field itself, so each step in the loop moves the endpoint directly.
        // Unlike Move, nothing is snapped beforehand: the first step goes to the nearest boundary
        // in that direction.
        std::size_t& at = endpoint == kEndpointStart ? start_ : end_;
        *moved = 0;
        while (*moved != count) {
            const std::size_t next =
                unit == kUnitDocument ? (count > 0 ? boundaries.Length() : 0)
                : count > 0      ? boundaries.After(at, unit)
                                 : boundaries.Before(at, unit);
            if (next == at) break;
            at = next;
            *moved += count > 0 ? 1 : -1;
        }
        // An endpoint that has passed the other takes it along, leaving an empty range: with 10 to
        // 20, a start moved to 25 gives 25 to 25.
        if (start_ > end_) (endpoint == kEndpointStart ? end_ : start_) = at;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE MoveEndpointByRange(int endpoint, ITextRangeProvider* target,
                                                  int targetEndpoint) override {
        const auto* other = static_cast<TextRange*>(target);
        const std::size_t to = targetEndpoint == kEndpointStart ? other->start_ : other->end_;
        (endpoint == kEndpointStart ? start_ : end_) = to;
        // The same rule as in MoveEndpointByUnit: the endpoint just set wins and the other follows
        // it.
        if (start_ > end_) (endpoint == kEndpointStart ? end_ : start_) = to;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Select() override {
        LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        pane->Select(pane->PlaceOf(start_), pane->PlaceOf(end_));
        return S_OK;
    }
    // The pane has one selection at a time, as get_SupportedTextSelection says, so there is
    // nothing to add to or take from.
    HRESULT STDMETHODCALLTYPE AddToSelection() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ScrollIntoView(BOOL alignToTop) override {
        LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        pane->ScrollTo(pane->PlaceOf(alignToTop ? start_ : end_));
        return S_OK;
    }
    // The text holds no embedded objects, so the answer is an empty array rather than a failure.
    HRESULT STDMETHODCALLTYPE GetChildren(SAFEARRAY** result) override {
        *result = ArrayOf({});
        return S_OK;
    }

private:
    // Private, so that a range can be neither put on the stack nor deleted from outside; Release
    // alone ends it.
    virtual ~TextRange() = default;

    HWND pane_;
    std::size_t start_;
    std::size_t end_;
};

// Stands for the pane as one UI Automation element with the text pattern. Its
// ProviderOptions_UseComThreading asks UI Automation to keep to COM's threading rules, so that a
// provider made in a single-threaded apartment is called on that apartment's thread.
class PaneProvider : public IRawElementProviderSimple, public ITextProvider, Counted {
public:
    explicit PaneProvider(HWND pane) : pane_(pane) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        // The two COM bases lie at different addresses, so each interface needs its own cast.
        // IUnknown is always answered through the first, since COM tells objects apart by that
        // pointer and it must be the same each time.
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, kElementProviderId)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
        } else if (IsEqualIID(id, kTextProviderId)) {
            *object = static_cast<ITextProvider*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = Drop();
        if (left == 0) delete this;
        return left;
    }

    // IRawElementProviderSimple.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* result) override {
        *result = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                               ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** result) override {
        *result = nullptr;
        // Other patterns are answered with success and a null pointer, which means that the pane
        // does not offer them. The reference added for the text pattern is the caller's.
        if (pattern == kTextPattern) {
            *result = static_cast<ITextProvider*>(this);
            AddRef();
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* result) override {
        // Properties not handled below leave the VARIANT empty, which tells UI Automation that
        // this provider has no value of its own for them.
        VariantInit(result);
        switch (property) {
            case kNameProperty: {
                const std::wstring name = os::WideForDisplay(AccessibleName(kGrowingControl));
                result->vt = VT_BSTR;
                result->bstrVal = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
                break;
            }
            case kControlTypeProperty:
                result->vt = VT_I4;
                result->lVal = kEditControlType;
                break;
            case kIsKeyboardFocusableProperty:
            case kIsTextPatternAvailableProperty:
                result->vt = VT_BOOL;
                // A VARIANT's true is VARIANT_TRUE, which is -1, not the TRUE of a BOOL.
                result->boolVal = VARIANT_TRUE;
                break;
            case kHasKeyboardFocusProperty:
                result->vt = VT_BOOL;
                // GetFocus knows only the windows of the calling thread's message queue, so this
                // finds the focus only when run on the pane's own thread.
                result->boolVal = GetFocus() == pane_ ? VARIANT_TRUE : VARIANT_FALSE;
                break;
            default:
                break;
        }
        return S_OK;
    }
    // The system's provider for the window supplies what every window has, such as its place on
    // the screen. Without the library the result is null, still with success.
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** result) override {
        *result = nullptr;
        return System().hostProvider != nullptr ? System().hostProvider(pane_, result) : S_OK;
    }

    // ITextProvider.
    HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** result) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        const std::size_t anchor = pane->OffsetOf(pane->Anchor());
        const std::size_t cursor = pane->OffsetOf(pane->Cursor());
        // The cursor stands before the anchor when the user selected backwards, while a range
        // needs its start first. With no selection both are equal and the range is empty, at the
        // cursor.
        auto* selection = new TextRange(pane_, std::min(anchor, cursor), std::max(anchor, cursor));
        *result = ArrayOf({selection});
        // The array holds its own reference by now; this drops the one from new, without which the
        // range would never be deleted.
        selection->Release();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetVisibleRanges(SAFEARRAY** result) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        const std::size_t last = pane->LastVisibleLine();
        // One range covers the view, from the start of the first visible line to the end of the
        // last. Lines are taken whole, even where a part is scrolled out sideways.
        auto* visible = new TextRange(pane_, pane->OffsetOf({pane->FirstVisibleLine(), 0}),
                                      pane->OffsetOf({last, pane->LineAt(last).size()}));
        *result = ArrayOf({visible});
        visible->Release();
        return S_OK;
    }
    // The pane has no child elements, so no child passed in can be one of its own.
    HRESULT STDMETHODCALLTYPE RangeFromChild(IRawElementProviderSimple*,
                                             ITextRangeProvider** result) override {
        *result = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE RangeFromPoint(UiaPointValue point, ITextRangeProvider** result) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        // The point comes in screen coordinates as doubles and is cut to whole pixels. The result
        // is an empty range at that place, which the client can expand to a word or line.
        const std::size_t at = pane->OffsetOf(pane->PlaceAtScreen(
            {static_cast<LONG>(point.x), static_cast<LONG>(point.y)}));
        *result = new TextRange(pane_, at, at);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_DocumentRange(ITextRangeProvider** result) override {
        const LogPaneWindow* pane = LogPaneWindow::Of(pane_);
        if (pane == nullptr) return kElementNotAvailable;
        *result = new TextRange(pane_, 0, pane->Length());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_SupportedTextSelection(int* result) override {
        *result = 1;  // one selection
        return S_OK;
    }

private:
    virtual ~PaneProvider() = default;

    HWND pane_;
};

void Raise(HWND pane, int event) {
    // Asked before anything is created, so that a change in the pane costs next to nothing while
    // no client listens.
    if (System().raiseEvent == nullptr || System().listening == nullptr || !System().listening()) {
        return;
    }
    IRawElementProviderSimple* provider = MakeLogPaneProvider(pane);
    if (provider == nullptr) return;
    System().raiseEvent(provider, event);
    // Drops the reference from creation; UI Automation takes its own if it needs the provider
    // beyond the call.
    provider->Release();
}

}  // namespace

// Makes a new provider on each call, with one reference that the caller owns. Null means that the
// handle has no pane behind it.
IRawElementProviderSimple* MakeLogPaneProvider(HWND pane) {
    if (LogPaneWindow::Of(pane) == nullptr) return nullptr;
    return new PaneProvider(pane);
}

LRESULT AnswerUiAutomation(HWND pane, WPARAM wParam, LPARAM lParam) {
    // Without UI Automation's library the message gets the window's default answer, as if the pane
    // had no provider.
    if (System().returnProvider == nullptr) return DefWindowProcW(pane, WM_GETOBJECT, wParam, lParam);
    IRawElementProviderSimple* provider = MakeLogPaneProvider(pane);
    const LRESULT result = System().returnProvider(pane, wParam, lParam, provider);
    // UiaReturnRawElementProvider holds the provider for the client on its own account, so only
    // the reference from creation is dropped here.
    provider->Release();
    return result;
}

void TellTextChanged(HWND pane) {
    Raise(pane, kTextChangedEvent);
}

void TellSelectionChanged(HWND pane) {
    Raise(pane, kTextSelectionChangedEvent);
}

}  // namespace velloran
