// The client area's IAccessible: a plain record whose first member is the vtable, with the
// children (simple elements, ids 1..n) of the painted list, the one the last step built. Calls
// arrive on the UI thread (a single-threaded apartment), between the window's messages.
// What each child is called, is and does is ui/a11y/reader.h's; this file only says it in
// MSAA's terms. What the object cannot say better itself (its parent, its own name, state and
// place) the system's standard client object answers.
#define CINTERFACE
#define COBJMACROS
#include "app/accessible_win.h"

#include <ole2.h>
#include <oleacc.h>

#include "app/accessibility_libraries_win.h"
#include "app/com_apartment_win.h"

#include <new>
#include <string>
#include <vector>

#include "ui/a11y/reader.h"
#include "ui/input/actions.h"
#include "ui/input/focus.h"
#include "ui/input/step.h"
#include "ui/view/scale.h"

namespace {

struct ClientAccessible {
    const IAccessibleVtbl* Vtbl; // first: a pointer to the record is the interface pointer
    LONG Refs;
    HWND Window;
    WindowState* State;
    const PaintKit* Kit;   // the scale the window is drawn at
    IAccessible* Standard; // the system's object for the same client area; may be null
};

ClientAccessible* self(IAccessible* a) { return reinterpret_cast<ClientAccessible*>(a); }

// VariantInit's whole work, without loading oleaut32 for it.
void clearVariant(VARIANT* v) { v->vt = VT_EMPTY; }

// The painted list's children: what the window shows now.
const ReaderChildren& children(IAccessible* a) { return self(a)->State->Frame.Children; }

// A child id from a VARIANT: 0 for the client itself, -1 for one that does not exist.
long childOf(const VARIANT& v, size_t count) {
    if (v.vt != VT_I4) return -1;
    if (v.lVal == CHILDID_SELF) return 0;
    return v.lVal >= 1 && static_cast<size_t>(v.lVal) <= count ? v.lVal : -1;
}

BSTR bstr(const std::string& text) {
    std::optional<std::u16string> wide = utf16(text);
    if (!wide) return nullptr;
    return accessibilityCalls()->SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide->data()),
                             static_cast<UINT>(wide->size()));
}

HRESULT text(BSTR* out, const std::string& value) {
    *out = bstr(value);
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT none(BSTR* out) {
    *out = nullptr;
    return S_FALSE;
}

void setChild(VARIANT* out, long child) {
    clearVariant(out);
    out->vt = VT_I4;
    out->lVal = child;
}

// A layout rectangle where the window draws it on the screen: scaled to its DPI, then moved
// by the client area's origin.
RECT screenRect(const ClientAccessible& object, const Rect& layout) {
    const Rect r = scaledRect(layout, object.Kit->Scale);
    POINT corners[2] = {{r.Left, r.Top}, {r.Right, r.Bottom}};
    MapWindowPoints(object.Window, nullptr, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// --- IUnknown, IDispatch (no type information: readers use the IAccessible methods) ---

HRESULT STDMETHODCALLTYPE queryInterface(IAccessible* This, REFIID riid, void** out) {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_IAccessible)) {
        *out = This;
        IAccessible_AddRef(This);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE addRef(IAccessible* This) {
    return static_cast<ULONG>(InterlockedIncrement(&self(This)->Refs));
}

ULONG STDMETHODCALLTYPE release(IAccessible* This) {
    LONG left = InterlockedDecrement(&self(This)->Refs);
    if (left == 0) {
        if (self(This)->Standard) IAccessible_Release(self(This)->Standard);
        delete self(This);
    }
    return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE getTypeInfoCount(IAccessible*, UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE getTypeInfo(IAccessible*, UINT, LCID, ITypeInfo** info) {
    *info = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE getIDsOfNames(IAccessible*, REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE invoke(IAccessible*, DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                 EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// --- the tree: one level of simple elements ---

HRESULT STDMETHODCALLTYPE getParent(IAccessible* This, IDispatch** parent) {
    if (self(This)->Standard) return IAccessible_get_accParent(self(This)->Standard, parent);
    *parent = nullptr;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE getChildCount(IAccessible* This, LONG* count) {
    *count = static_cast<LONG>(children(This).size());
    return S_OK;
}

HRESULT STDMETHODCALLTYPE getChild(IAccessible* This, VARIANT id, IDispatch** child) {
    *child = nullptr;
    return childOf(id, children(This).size()) > 0 ? S_FALSE : E_INVALIDARG;
}

// The standard object answers for the client itself, own for a child.
// A question about one child: the painted children and the child's id.
struct ChildCall {
    const ReaderChildren& List;
    int Id;

    const ReaderChild& child() const { return List[static_cast<size_t>(Id) - 1]; }
};

// own(call) answers for a child, standard for the client itself.
template <typename Own, typename Standard>
HRESULT answer(IAccessible* This, VARIANT id, Own own, Standard standard) {
    const ReaderChildren& list = children(This);
    long child = childOf(id, list.size());
    if (child < 0) return E_INVALIDARG;
    if (child == 0) {
        return self(This)->Standard ? standard(self(This)->Standard) : DISP_E_MEMBERNOTFOUND;
    }
    return own(ChildCall{list, static_cast<int>(child)});
}

HRESULT STDMETHODCALLTYPE getName(IAccessible* This, VARIANT id, BSTR* name) {
    *name = nullptr;
    return answer(
        This, id,
        [&](const ChildCall& c) { return text(name, c.child().Name); },
        [&](IAccessible* s) { return IAccessible_get_accName(s, id, name); });
}

HRESULT STDMETHODCALLTYPE getValue(IAccessible* This, VARIANT id, BSTR* value) {
    *value = nullptr;
    return answer(
        This, id, [&](const ChildCall&) { return none(value); },
        [&](IAccessible* s) { return IAccessible_get_accValue(s, id, value); });
}

HRESULT STDMETHODCALLTYPE getDescription(IAccessible* This, VARIANT id, BSTR* description) {
    *description = nullptr;
    return answer(
        This, id, [&](const ChildCall&) { return none(description); },
        [&](IAccessible* s) { return IAccessible_get_accDescription(s, id, description); });
}

LONG msaaRole(ReaderRole role) {
    switch (role) {
    case ReaderRole::Client:
        return ROLE_SYSTEM_CLIENT;
    case ReaderRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case ReaderRole::StaticText:
        break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

LONG msaaState(const ReaderState& state) {
    return (state.Focusable ? STATE_SYSTEM_FOCUSABLE : 0) | (state.Focused ? STATE_SYSTEM_FOCUSED : 0) |
           (state.ReadOnly ? STATE_SYSTEM_READONLY : 0);
}

HRESULT STDMETHODCALLTYPE getRole(IAccessible* This, VARIANT id, VARIANT* role) {
    clearVariant(role);
    const ReaderChildren& list = children(This);
    long child = childOf(id, list.size());
    if (child < 0) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = msaaRole(readerRole(list, static_cast<int>(child)));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE getState(IAccessible* This, VARIANT id, VARIANT* state) {
    clearVariant(state);
    return answer(
        This, id,
        [&](const ChildCall& c) {
            state->vt = VT_I4;
            state->lVal = msaaState(readerState(c.List, c.Id, self(This)->State->HasKeyboardFocus));
            return S_OK;
        },
        [&](IAccessible* s) { return IAccessible_get_accState(s, id, state); });
}

HRESULT STDMETHODCALLTYPE getHelp(IAccessible*, VARIANT, BSTR* help) {
    return none(help);
}

HRESULT STDMETHODCALLTYPE getHelpTopic(IAccessible*, BSTR* file, VARIANT, LONG* topic) {
    *topic = 0;
    return none(file);
}

HRESULT STDMETHODCALLTYPE getKeyboardShortcut(IAccessible*, VARIANT, BSTR* shortcut) {
    return none(shortcut);
}

HRESULT STDMETHODCALLTYPE getFocus(IAccessible* This, VARIANT* focus) {
    const int child = reportedFocus(children(This), self(This)->State->HasKeyboardFocus);
    if (child > 0) {
        setChild(focus, child);
        return S_OK;
    }
    if (GetFocus() == self(This)->Window) {
        setChild(focus, CHILDID_SELF);
        return S_OK;
    }
    clearVariant(focus);
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE getSelection(IAccessible*, VARIANT* selection) {
    clearVariant(selection);
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE getDefaultAction(IAccessible* This, VARIANT id, BSTR* action) {
    *action = nullptr;
    return answer(
        This, id,
        [&](const ChildCall& c) {
            const std::string name = defaultActionName(c.List, c.Id);
            return name.empty() ? none(action) : text(action, name);
        },
        [&](IAccessible* s) { return IAccessible_get_accDefaultAction(s, id, action); });
}

HRESULT STDMETHODCALLTYPE select(IAccessible* This, LONG flags, VARIANT id) {
    return answer(
        This, id,
        [&](const ChildCall& c) {
            const Action target = defaultAction(c.List, c.Id);
            if (target.Kind == ActionKind::None || flags != SELFLAG_TAKEFOCUS) {
                return DISP_E_MEMBERNOTFOUND;
            }
            WindowState& state = *self(This)->State;
            finishStep(state, focusTarget(state, target));
            return S_OK;
        },
        [&](IAccessible* s) { return IAccessible_accSelect(s, flags, id); });
}

HRESULT STDMETHODCALLTYPE location(IAccessible* This, LONG* left, LONG* top, LONG* width,
                                   LONG* height, VARIANT id) {
    *left = *top = *width = *height = 0;
    return answer(
        This, id,
        [&](const ChildCall& c) {
            RECT r = screenRect(*self(This), c.child().Of.Area);
            *left = r.left;
            *top = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        },
        [&](IAccessible* s) { return IAccessible_accLocation(s, left, top, width, height, id); });
}

HRESULT STDMETHODCALLTYPE navigate(IAccessible* This, LONG direction, VARIANT start, VARIANT* end) {
    clearVariant(end);
    const ReaderChildren& list = children(This);
    long child = childOf(start, list.size());
    long count = static_cast<long>(list.size());
    if (child < 0) return E_INVALIDARG;
    long to = 0;
    if (child == 0) {
        if (direction == NAVDIR_FIRSTCHILD) to = count > 0 ? 1 : 0;
        else if (direction == NAVDIR_LASTCHILD) to = count;
        else if (self(This)->Standard) return IAccessible_accNavigate(self(This)->Standard, direction, start, end);
    } else if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT) {
        to = child < count ? child + 1 : 0;
    } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP || direction == NAVDIR_LEFT) {
        to = child - 1;
    }
    if (to == 0) return S_FALSE;
    setChild(end, to);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE hitTest(IAccessible* This, LONG x, LONG y, VARIANT* found) {
    clearVariant(found);
    POINT p{x, y};
    RECT client;
    ScreenToClient(self(This)->Window, &p);
    GetClientRect(self(This)->Window, &client);
    if (!PtInRect(&client, p)) return S_FALSE;
    const Point at = toLayoutPoint(p.x, p.y, self(This)->Kit->Scale);
    const Painted& frame = self(This)->State->Frame;
    setChild(found, childAt(frame.List, frame.Children, at.X, at.Y));
    return S_OK;
}

// Posted, not performed here: an action may open a modal box, and the reader's call must not
// wait for it.
HRESULT STDMETHODCALLTYPE doDefaultAction(IAccessible* This, VARIANT id) {
    const ReaderChildren& list = children(This);
    long child = childOf(id, list.size());
    if (child < 0) return E_INVALIDARG;
    const Action action = defaultAction(list, static_cast<int>(child));
    if (action.Kind == ActionKind::None) return DISP_E_MEMBERNOTFOUND;
    PostMessageW(self(This)->Window, msgAccessibleAction, static_cast<WPARAM>(action.Kind),
                 static_cast<LPARAM>(action.Index));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE putName(IAccessible*, VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE putValue(IAccessible*, VARIANT, BSTR) {
    return E_NOTIMPL;
}

const IAccessibleVtbl clientVtbl = {
    queryInterface, addRef,         release,        getTypeInfoCount,    getTypeInfo,
    getIDsOfNames,  invoke,         getParent,      getChildCount,       getChild,
    getName,        getValue,       getDescription, getRole,             getState,
    getHelp,        getHelpTopic,   getKeyboardShortcut, getFocus,       getSelection,
    getDefaultAction, select,       location,       navigate,            hitTest,
    doDefaultAction, putName,       putValue,
};

IAccessible* newClientAccessible(HWND window, WindowState& state, const PaintKit& kit) {
    auto* object = new (std::nothrow) ClientAccessible{&clientVtbl, 1, window, &state, &kit, nullptr};
    if (!object) return nullptr;
    accessibilityCalls()->CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                                    reinterpret_cast<void**>(&object->Standard));
    return reinterpret_cast<IAccessible*>(object);
}

} // namespace

LRESULT answerGetObject(HWND window, WindowState& state, const PaintKit& kit, WPARAM wParam,
                        LPARAM lParam) {
    // The object id arrives in the low 32 bits; on 64-bit Windows the rest may be zero.
    const AccessibilityCalls* calls = static_cast<LONG>(lParam) == OBJID_CLIENT ? accessibilityCalls() : nullptr;
    // The apartment entered at start; a reader arriving after a failed start tries once more.
    if (calls == nullptr || !enterComApartment()) {
        return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
    }
    IAccessible* object = newClientAccessible(window, state, kit);
    if (!object) return 0;
    LRESULT result =
        calls->LresultFromObject(IID_IAccessible, wParam, reinterpret_cast<IUnknown*>(object));
    IAccessible_Release(object); // the result holds a reference of its own
    return result;
}

void performAccessibleAction(WindowState& state, WPARAM wParam, LPARAM lParam) {
    const Action action{static_cast<ActionKind>(wParam), static_cast<int64_t>(lParam)};
    finishStep(state, performShownAction(state, action));
}
