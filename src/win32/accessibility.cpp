/*
 * Puts chosen answers in front of the accessible object that the system makes for a control. A
 * window subclass catches the request for the client object and hands out a new wrapper, which
 * answers name, description, role and value itself where an answer was given and passes everything
 * else to the system's object. The subclass owns one copy of the answers until the control is
 * destroyed; each wrapper holds its own, because a client may keep it longer than that.
 */
#include "win32/accessibility.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

#include <utility>

namespace velloran {

namespace {

// Procedure and id together identify the subclass, so removal must use the same pair as
// installation.
constexpr UINT_PTR kSubclassId = 0x5645;  // "VE"
// IAccessible's id, spelt out: two of the system's libraries define it, and
// linking both would define it twice.
constexpr GUID kAccessibleId = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The receiver owns the BSTR and frees it with SysFreeString. Passing the length means an empty
// text becomes an empty BSTR, not a null one.
BSTR Copied(const std::wstring& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Other child ids stand for parts inside the control, such as a list's items; the given answers
// must not replace theirs.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's accessible object of a control, with the answers given put
// in its place where they say something.
class AnsweredAccessible : public IAccessible {
public:
    // Takes over the caller's reference to the system object, hence no AddRef here; the destructor
    // gives it back.
    AnsweredAccessible(IAccessible* system, const AccessibleAnswers& answers)
        : system_(system), answers_(answers) {}
    // A copy would release the same system object a second time.
    AnsweredAccessible(const AnsweredAccessible&) = delete;
    AnsweredAccessible& operator=(const AnsweredAccessible&) = delete;

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        // Only these three interfaces are offered, even if the system object has more, so a client
        // cannot get past the wrapper by asking for another one.
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
            IsEqualIID(id, kAccessibleId)) {
            *object = static_cast<IAccessible*>(this);
            // COM hands out each interface pointer with a reference that the receiver must
            // release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&references_);
        // The count lives in the object, so the result is kept in a local that is still valid
        // after the delete.
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: the system's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return system_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* error,
                                     UINT* wrong) override {
        return system_->Invoke(member, id, locale, flags, parameters, result, error, wrong);
    }

    // IAccessible: the answers for the control itself, the rest the system's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // An empty text means that no answer was given, and the system's name stands. The
        // description follows the same rule, and the role does with 0.
        if (IsSelf(child) && !answers_.name.empty()) {
            *name = Copied(answers_.name);
            return S_OK;
        }
        return system_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (IsSelf(child) && !answers_.description.empty()) {
            *description = Copied(answers_.description);
            return S_OK;
        }
        return system_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (IsSelf(child) && answers_.role != 0) {
            role->vt = VT_I4;
            role->lVal = answers_.role;
            return S_OK;
        }
        return system_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // The test is whether a value function was given, not what it returns: an empty result is
        // still the answer. It runs at each request, so the client gets the value of that moment.
        if (IsSelf(child) && answers_.value) {
            *value = Copied(answers_.value());
            return S_OK;
        }
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The system's state is fetched first and only added to, so flags such as focused or
        // disabled survive. A control with a value function also counts as focusable. The type is
        // checked because lVal is meaningful only for VT_I4.
        const HRESULT result = system_->get_accState(child, state);
        if (SUCCEEDED(result) && IsSelf(child) && answers_.value && state->vt == VT_I4) {
            state->lVal |= STATE_SYSTEM_FOCUSABLE;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return system_->get_accChildCount(count);
    }
    // Children come straight from the system's object and are not wrapped.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** found) override {
        return system_->get_accChild(child, found);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return system_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return system_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return system_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return system_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_->put_accValue(child, value);
    }

private:
    // Private, so that the object can live only on the heap and end only through Release.
    virtual ~AnsweredAccessible() { system_->Release(); }

    // Starts at 1 for the creator, which must call Release once it has passed the object on.
    LONG references_ = 1;
    IAccessible* system_;
    AccessibleAnswers answers_;
};

// Runs ahead of the control's own procedure; data is the pointer that AnswerAccessibility stored
// with the subclass.
LRESULT CALLBACK AnsweringProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR /*id*/, DWORD_PTR data) {
    auto* answers = reinterpret_cast<AccessibleAnswers*>(data);
    switch (message) {
        case WM_GETOBJECT:
            // Object ids are negative 32-bit numbers, and in a 64-bit lParam the upper half may be
            // zero. OBJID_CLIENT is -4: 0x00000000FFFFFFFC matches it only after the cast to LONG.
            if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
                return AccessibleObjectOf(control, wParam, lParam, *answers);
            }
            break;
        case WM_NCDESTROY:
            // This is the last message a window gets. The subclass goes before its data is
            // deleted, so no later call can see the dead pointer; the message still travels on
            // below to the control's own procedure.
            RemoveWindowSubclass(control, AnsweringProcedure, kSubclassId);
            delete answers;
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

// The answers move to the heap because they must last as long as the control, well beyond this
// call.
void AnswerAccessibility(HWND control, AccessibleAnswers answers) {
    SetWindowSubclass(control, AnsweringProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(new AccessibleAnswers(std::move(answers))));
}

LRESULT AccessibleObjectOf(HWND window, WPARAM wParam, LPARAM lParam,
                           const AccessibleAnswers& answers) {
    // Requests for other objects, such as the window frame or a scroll bar, get the default
    // treatment. The subclass procedure has already sorted these out, so this serves direct
    // callers.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
        return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
    }
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, kAccessibleId,
                                         reinterpret_cast<void**>(&system)))) {
        // Zero tells the asker that the window offers no object of its own.
        return 0;
    }
    auto* answered = new AnsweredAccessible(system, answers);
    // LresultFromObject takes the references it needs for the client, so the creator's is dropped
    // right after. If it fails, that Release is the last one and frees the wrapper and the system
    // object with it; the error code is returned as the result.
    const LRESULT result = LresultFromObject(kAccessibleId, wParam, answered);
    answered->Release();
    return result;
}

// The event carries no value: a listening client asks again and reaches get_accValue. Call it
// after the change, or the client reads the old value.
void TellValueChanged(HWND control) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace velloran
