#pragma once

#include <emscripten/val.h>

#include <cstdint>

// The page's half of the toolkit, in dom_toolkit.js. Texts are UTF-8;
// sizes in CSS pixels; `extent` receives a label's text extent, width and
// height, measured by laying it out. A widget is the page's object for
// its element, which the create calls hand over in the runtime's table of
// JavaScript values; `events` is what the page passes back with each of
// the widget's events (web_events.cpp).
extern "C" {
using DomObject = emscripten::EM_VAL;

void counter_dom_start(void);

DomObject counter_dom_create_form(std::uintptr_t events);
void counter_dom_form_destroy(DomObject form);
void counter_dom_form_bounds(DomObject form, int width, int height);
void counter_dom_form_title(DomObject form, const char* title);
void counter_dom_form_font(DomObject form, const char* family, int pixels, int bold, int italic, int underline,
                           int strikeOut, const char* color);
void counter_dom_form_color(DomObject form, const char* color);
void counter_dom_form_tab_order(DomObject form, const DomObject* stops, int count);
void counter_dom_form_show(DomObject form);

// A form's components: labels, buttons and bevels.
DomObject counter_dom_create_label(DomObject form);
DomObject counter_dom_create_button(DomObject form, std::uintptr_t events);
DomObject counter_dom_create_bevel(DomObject form);
void counter_dom_destroy(DomObject component);
void counter_dom_place(DomObject component, int left, int top, int width, int height);

// Any widget's.
void counter_dom_name(DomObject widget, const char* name);

// A label's or a button's.
void counter_dom_color(DomObject widget, const char* color);

void counter_dom_label_text(DomObject label, const char* text, int* extent);
// A text the framework found changed only in digits of one width: set
// with no layout asked for.
void counter_dom_label_same_extent(DomObject label, const char* text);
void counter_dom_label_font(DomObject label, const char* family, int pixels, int bold, int italic, int underline,
                            int strikeOut, const char* color, int* extent);
// Whether the ten digits of the label's font have one advance width.
int counter_dom_digits_share_width(DomObject label);

void counter_dom_button_text(DomObject button, const char* text);
void counter_dom_button_font(DomObject button, const char* family, int pixels, int bold, int italic, int underline,
                             int strikeOut, const char* color);

void counter_dom_start_timer(unsigned handle, unsigned intervalMs);
void counter_dom_stop_timer(unsigned handle);
// icon: "error", "warning" or "information"; `cancel`: a Cancel button after OK.
void counter_dom_error_box(int box, const char* text, const char* caption, const char* icon, int cancel);
void counter_dom_icon(const char* image, int length);
void counter_dom_ended(int status);
}
