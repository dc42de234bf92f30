/*
 * Answers an accessibility request by wrapping the system's standard object for a control in a COM
 * object of its own. AnswerWithName obtains the standard object, hands it to the wrapper and turns
 * the wrapper into the LRESULT that travels back to the asking client. From then on the client's
 * calls arrive at the wrapper, which answers from its stored name or the control's current text
 * and forwards the others. Lifetime rests on reference counts: the wrapper holds one reference on
 * the standard object and gives it up when its own count reaches zero.
 */
#include "win32/NamedAccessible.h"

#include <atomic>

#include "win32/WindowText.h"

// The interface ids by __uuidof: the IID_ symbols of MinGW-w64's import library for oleacc
// are stubs, not the ids, when it comes first in the link.

namespace kvintra::win32 {
namespace {

// True for the control as a whole (VT_I4 holding CHILDID_SELF, which is 0). A child id such as 1,
// or another variant type, is false and goes to the standard object.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A new BSTR that the COM caller must free with SysFreeString. The length is passed explicitly, so
// an empty text gives an empty BSTR, and null means that memory ran out.
BSTR Copy(const std::wstring& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Every call goes to the standard object but the name and the description of the control
// itself.
class NamedAccessible final : public IAccessible {
public:
    // Takes its own reference on `standard`, so the creator still has to release the one it holds.
    // The name is copied in and stays fixed for the object's lifetime.
    NamedAccessible(IAccessible* standard, HWND control, std::wstring name, bool describedByText)
        : standard_(standard),
          control_(control),
          name_(std::move(name)),
          describedByText_(describedByText) {
        standard_->AddRef();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (!out) return E_POINTER;
        // These three must yield the wrapper; forwarding them would hand out the standard object,
        // and with it the standard name.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            // COM rule: a pointer handed out carries a reference, which the receiver releases.
            AddRef();
            return S_OK;
        }
        // A pointer obtained here belongs to the standard object and is counted there, not in
        // references_.
        return standard_->QueryInterface(id, out);  // IEnumVARIANT, IOleWindow, …
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The decremented value is kept in a local because references_ is gone after the delete.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return standard_->Invoke(member, id, locale, flags, params, result, exception, wrong);
    }

    // IAccessible: the name and the description are ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Child ids are tested before the out pointer, so for a child the standard object judges
        // its own arguments.
        if (!IsSelf(child)) return standard_->get_accName(child, name);
        if (!name) return E_POINTER;
        *name = Copy(name_);
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    // The text is read from the window at each call, so a figure that has changed since the object
    // was made is described by its new value. Without describedByText_ the standard description
    // stands, even for the control itself.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child) || !describedByText_) {
            return standard_->get_accDescription(child, description);
        }
        if (!description) return E_POINTER;
        *description = Copy(WindowText(control_));
        return *description ? S_OK : E_OUTOFMEMORY;
    }

    // The rest as the standard object answers it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return standard_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    // Leaves name_ alone: a name put here does not change what get_accName answers for the control
    // itself.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so the object can't live on the stack or be deleted from outside; Release is the
    // way it ends. This gives back the reference taken in the constructor.
    ~NamedAccessible() { standard_->Release(); }

    // Starts at 1, the creator's own reference, which AnswerWithName releases. Atomic, so that
    // counting stays correct if calls come from different threads.
    std::atomic<ULONG> references_{1};
    IAccessible* standard_;
    // Not owned: the wrapper neither creates nor destroys the window.
    HWND control_;
    std::wstring name_;
    bool describedByText_;
};

}  // namespace

LRESULT AnswerWithName(HWND control, WPARAM flags, const std::wstring& name, bool describedByText) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
        // The caller takes 0 as no answer and lets the control's default handling reply.
        return 0;
    }
    auto* named = new NamedAccessible(standard, control, name, describedByText);
    // The standard object's count goes from 1 at creation to 2 in the constructor and back to 1
    // here, leaving the wrapper as the holder.
    standard->Release();
    // Keeps the object alive for the client with a reference of its own, so ours can go
    // afterwards. `flags` must be the WPARAM of the WM_GETOBJECT message, unchanged.
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), flags, named);
    // Must follow LresultFromObject: released earlier, the count would fall from 1 to 0 and delete
    // the wrapper before it was handed over. If that call took no reference, this frees both
    // objects.
    named->Release();
    return answer;
}

}  // namespace kvintra::win32
