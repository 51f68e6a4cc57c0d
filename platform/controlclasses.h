// The standard control classes: their names and their registration.  The
// window system registers them the first time a window of a class it does
// not know is asked for, as the classes always exist on the device; the
// dialog manager and InitCommonControlsEx register them too.  The classes
// themselves are in platform/control.h, and control.cpp registers them.
#pragma once

constexpr char16_t WC_BUTTON[] = u"BUTTON";
constexpr char16_t WC_EDIT[] = u"EDIT";
constexpr char16_t WC_STATIC[] = u"STATIC";
constexpr char16_t WC_LISTBOX[] = u"LISTBOX";
constexpr char16_t WC_COMBOBOX[] = u"COMBOBOX";
constexpr char16_t WC_SCROLLBAR[] = u"SCROLLBAR";

// Registers the classes when they are not registered (a reset of the window
// system unregisters every class); 1 on success.
int ControlEnsureClasses();
