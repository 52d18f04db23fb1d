#pragma once

// The page's half of the toolkit, in dom_toolkit.js. Texts are UTF-8;
// sizes in CSS pixels; `extent`, where given, receives a label's text
// extent, width and height, measured by laying it out.
extern "C" {
void counter_dom_start(void);
// kind: "form", "label", "button" or "bevel".
void counter_dom_create(unsigned handle, const char* kind, unsigned parent);
void counter_dom_destroy(unsigned handle);
void counter_dom_bounds(unsigned handle, int left, int top, int width, int height);
void counter_dom_text(unsigned handle, const char* text, int* extent);
void counter_dom_font(unsigned handle, const char* family, int pixels, int bold, int italic, int underline,
                      int strikeOut, const char* color, int* extent);
// Whether the ten digits of the label's font have one advance width.
int counter_dom_digits_share_width(unsigned handle);
void counter_dom_color(unsigned handle, const char* color);
void counter_dom_tab_order(unsigned form, const unsigned* stops, int count);
void counter_dom_name(unsigned handle, const char* name);
void counter_dom_show(unsigned form);
void counter_dom_start_timer(unsigned handle, unsigned intervalMs);
void counter_dom_stop_timer(unsigned handle);
// icon: "error", "warning" or "information"; `cancel`: a Cancel button after OK.
void counter_dom_error_box(int box, const char* text, const char* caption, const char* icon, int cancel);
void counter_dom_icon(const char* image, int length);
void counter_dom_ended(int status);
}
