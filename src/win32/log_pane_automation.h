#pragma once

#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

// The log pane through UI Automation, the system's accessibility interface
// for text: an element named "Protokoll" with the text pattern, whose
// ranges give the whole text or any part of it, move and grow by
// characters, words and lines, tell where they stand on the screen, and
// whose selection is the pane's caret or selection. Offsets count the
// text's UTF-16 units with CR LF between the lines, as WM_GETTEXT gives it.
namespace velloran {

// UI Automation's units of text and ends of a range (TextUnit,
// TextPatternRangeEndpoint).
enum TextUnit { kUnitCharacter, kUnitFormat, kUnitWord, kUnitLine, kUnitParagraph, kUnitPage, kUnitDocument };
enum Endpoint { kEndpointStart, kEndpointEnd };

struct UiaPointValue {
    double x;
    double y;
};

// The text pattern's interfaces (UIAutomationCore.idl), which the
// compiler's headers leave out.
constexpr GUID kTextProviderId = {0x3589c92c, 0x63f3, 0x4367, {0x99, 0xbb, 0xad, 0xa6, 0x53, 0xb7, 0x7c, 0xf2}};
constexpr GUID kTextRangeProviderId = {0x5347ad7b, 0xc355, 0x46f8, {0xaf, 0xf5, 0x90, 0x90, 0x33, 0x58, 0x2f, 0x63}};

struct ITextRangeProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Clone(ITextRangeProvider** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Compare(ITextRangeProvider* range, BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(int endpoint, ITextRangeProvider* target,
                                                       int targetEndpoint, int* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(int unit) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAttribute(int attribute, VARIANT value, BOOL backward,
                                                    ITextRangeProvider** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindText(BSTR text, BOOL backward, BOOL ignoreCase,
                                               ITextRangeProvider** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAttributeValue(int attribute, VARIANT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEnclosingElement(IRawElementProviderSimple** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Move(int unit, int count, int* moved) = 0;
    virtual HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(int endpoint, int unit, int count,
                                                         int* moved) = 0;
    virtual HRESULT STDMETHODCALLTYPE MoveEndpointByRange(int endpoint, ITextRangeProvider* target,
                                                          int targetEndpoint) = 0;
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE ScrollIntoView(BOOL alignToTop) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetChildren(SAFEARRAY** result) = 0;
};

struct ITextProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(SAFEARRAY** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromChild(IRawElementProviderSimple* child,
                                                     ITextRangeProvider** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromPoint(UiaPointValue point,
                                                     ITextRangeProvider** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(ITextRangeProvider** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SupportedTextSelection(int* result) = 0;
};

// The pane's element, made anew (the caller releases it); null for a window
// that is no log pane.
IRawElementProviderSimple* MakeLogPaneProvider(HWND pane);

// The answer to WM_GETOBJECT for UI Automation's root object of the pane.
LRESULT AnswerUiAutomation(HWND pane, WPARAM wParam, LPARAM lParam);

// Tells UI Automation's clients, where any listen, that the pane's text or
// its selection changed.
void TellTextChanged(HWND pane);
void TellSelectionChanged(HWND pane);

}  // namespace velloran
