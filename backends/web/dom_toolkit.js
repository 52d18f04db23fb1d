// The page's half of the web toolkit: each widget an element, each timer
// an interval, each error box a modal dialog; the page's events go to the
// module's counter_* functions (web_events.cpp). Its style: CMakeLists.txt.
// A widget is an object of its own kind's fields, which the module holds
// by its handle in the runtime's table of JavaScript values (Emval) and
// hands back with every call: each call is of one kind, or of fields that
// every kind it serves has.
const LibraryCounterDom = {
  $CounterDom: {
    timers: null,    // handle -> {interval, early, due}
    digitWidths: null,  // CSS font -> whether its ten digits share one width
    measure: null,   // a 2D context, used only to measure digits
    ended: false,

    // The widgets' own look, whatever page holds them.
    style: [
      '.counter-form { position: relative; }',
      '.counter-client { position: absolute; left: 0; top: 0; overflow: auto; transform-origin: 0 0;' +
        ' background: ButtonFace; }',
      '.counter-label, .counter-bevel, .counter-button { position: absolute; box-sizing: border-box; margin: 0; }',
      '.counter-label { white-space: pre; line-height: normal; overflow: hidden; }',
      // A lowered frame: the shadow on the top and left, the highlight over
      // it on the bottom and right, so that it takes both corners where
      // they meet; the page cannot name either colour (see web_fonts.cpp).
      '.counter-bevel { border-top: 1px solid var(--shadow); border-left: 1px solid var(--shadow);' +
        ' --shadow: color-mix(in srgb, ButtonFace 67%, CanvasText); }',
      '.counter-bevel::after { content: ""; position: absolute; left: -1px; top: -1px; right: 0; bottom: 0;' +
        ' border-right: 1px solid Canvas; border-bottom: 1px solid Canvas; }',
      '.counter-button { z-index: 1; padding: 0; white-space: pre; }',
      '.counter-box { padding: 0; min-width: 16em; max-width: min(32em, 90vw); border: 1px solid #0008;' +
        ' background: ButtonFace; color: CanvasText; box-shadow: 0 6px 24px #0006; }',
      '.counter-box::backdrop { background: transparent; }',
      '.counter-box-caption { padding: 6px 10px; background: Canvas; }',
      '.counter-box-body { display: flex; align-items: center; gap: 12px; padding: 16px 16px 8px; }',
      '.counter-box-icon { flex: none; }',
      '.counter-box-text { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }',
      '.counter-box-buttons { display: flex; justify-content: flex-end; gap: 8px; padding: 8px 12px 12px; }',
      '.counter-box-buttons button { min-width: 75px; }',
    ].join('\n'),

    // Tab goes round a form's buttons, as in a window of the desktop.
    cycleTab: (form, event) => {
      if (event.key !== 'Tab' || !form.stops || !form.stops.length) return;
      const first = form.stops[0];
      const last = form.stops.at(-1);
      const from = document.activeElement;
      if (!event.shiftKey && from === last) first.focus();
      else if (event.shiftKey && from === first) last.focus();
      else return;
      event.preventDefault();
    },

    desktop: () => document.getElementById('desktop') || document.body,

    // A form wider than the page (a phone) is scaled down whole; browser
    // zoom and the screen's density scale it by themselves.
    fit: (form) => {
      const width = form.width || 1;
      const height = form.height || 1;
      // The window's width asks for no layout, as the page's would.
      const room = innerWidth - 16;
      const scale = room > 0 && room < width ? room / width : 1;
      form.scale = scale;
      form.element.style.width = `${width * scale}px`;
      form.element.style.height = `${height * scale}px`;
      form.client.style.transform = scale === 1 ? '' : `scale(${scale})`;
      // Centred on a whole pixel, so that one-pixel edges stay crisp.
      form.element.style.marginLeft = `${Math.max(0, Math.floor((room + 16 - width * scale) / 2))}px`;
    },

    // A label's text's extent on one line in its font, in CSS pixels; an
    // empty text keeps the height of the last, as one line's, and needs no
    // layout (a label being made is given its font before its text).
    extent: (label) => {
      if (!label.text) return [0, label.lineHeight];
      const range = document.createRange();
      range.selectNodeContents(label.element);
      const box = range.getBoundingClientRect();
      const scale = label.form.scale;
      label.lineHeight = Math.ceil(box.height / scale - 0.01);
      return [Math.ceil(box.width / scale - 0.01), label.lineHeight];
    },

    // A label's or a button's text, as the module last set it: the first
    // makes the element's text node, which keeps its place from then on,
    // only its characters changing. False where there was no node yet.
    setText: (widget, value) => {
      widget.text = value;
      const node = widget.element.firstChild;
      if (!node) {
        widget.element.textContent = value;
        return false;
      }
      node.data = value;
      return true;
    },

    // Text the program changes while its window shows is a reading: a
    // timer to a screen reader, which reads it when asked and does not
    // announce every change.
    setLabelText: (label, text) => {
      if (CounterDom.setText(label, UTF8ToString(text)) && !label.reading && label.form.shown) {
        label.reading = true;
        label.element.setAttribute('role', 'timer');
      }
    },

    // On the element whose style holds the text's; answers the CSS font the
    // digits are measured in.
    setFont: (style, family, pixels, bold, italic, underline, strikeOut, color) => {
      style.fontFamily = UTF8ToString(family);
      style.fontSize = `${pixels}px`;
      style.fontWeight = bold ? 'bold' : 'normal';
      style.fontStyle = italic ? 'italic' : 'normal';
      const lines = [underline && 'underline', strikeOut && 'line-through'].filter(Boolean);
      style.textDecoration = lines.length ? lines.join(' ') : 'none';
      style.color = UTF8ToString(color);
      return `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels}px ${style.fontFamily}`;
    },

    // A label's, a button's or a bevel's element, in its form's client area.
    component: (formHandle, element, className) => {
      element.className = className;
      const form = Emval.toValue(formHandle);
      form.client.appendChild(element);
      return {element, form};
    },

    evenDigits: (font) => {
      if (!CounterDom.digitWidths) CounterDom.digitWidths = new Map();
      const known = CounterDom.digitWidths.get(font);
      if (known !== undefined) return known;
      if (!CounterDom.measure) CounterDom.measure = document.createElement('canvas').getContext('2d');
      const context = CounterDom.measure;
      let even = !!context;
      if (even) {
        context.font = font;
        const width = context.measureText('0').width;
        for (let d = 1; d <= 9 && even; ++d) even = context.measureText(String(d)).width === width;
      }
      CounterDom.digitWidths.set(font, even);
      return even;
    },

    put: (out, size) => {
      HEAP32[out >> 2] = size[0];
      HEAP32[(out >> 2) + 1] = size[1];
    },

    setIcon: (bytes) => {
      const link = document.querySelector('link[rel="icon"]') || document.createElement('link');
      link.rel = 'icon';
      link.type = 'image/png';
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
      if (!link.isConnected) document.head.appendChild(link);
    },

    // The desktop's three: a red disc with a cross, a yellow triangle with
    // an exclamation mark, a blue disc with an i.
    boxIcon: (kind) => {
      const ns = 'http://www.w3.org/2000/svg';
      const element = (name, attributes) => {
        const made = document.createElementNS(ns, name);
        for (const attribute of Object.keys(attributes)) made.setAttribute(attribute, attributes[attribute]);
        return made;
      };
      const disc = (fill) => ['circle', {cx: '16', cy: '16', r: '15', fill}];
      const stroke = (d, color) => ['path', {d, stroke: color, 'stroke-width': '3'}];
      const shapes = {
        error: [disc('#e81123'), stroke('M10 10 22 22M22 10 10 22', '#fff')],
        warning: [['path', {d: 'M16 2 31 29H1Z', fill: '#ffb900'}], stroke('M16 10v11M16 23v3', '#000')],
        information: [disc('#0078d4'), stroke('M16 13v11M16 7v3', '#fff')],
      };
      const svg = element('svg', {viewBox: '0 0 32 32', width: '32', height: '32', 'aria-hidden': 'true',
                                  class: 'counter-box-icon', 'data-icon': kind});
      for (const shape of shapes[kind]) svg.appendChild(element(shape[0], shape[1]));
      return svg;
    },
  },

  counter_dom_start: function() {
    // For the page's performance timeline: the module runs, its files
    // downloaded and compiled; what follows up to counter-form-shown is the
    // program's own start.
    if (typeof performance.mark === 'function') performance.mark('counter-started');
    CounterDom.timers = new Map();
    if (!document.getElementById('counter-style')) {
      const sheet = document.createElement('style');
      sheet.id = 'counter-style';
      sheet.textContent = CounterDom.style;
      document.head.appendChild(sheet);
    }
    addEventListener('languagechange', () => {
      if (!CounterDom.ended) _counter_settings_changed();
    });
    addEventListener('pageshow', (event) => {
      if (event.persisted) location.reload();
    });
  },

  // `events`: what the form's close request passes back.
  counter_dom_create_form: function(events) {
    const form = {width: 0, height: 0, scale: 1, shown: false, stops: null};
    form.element = document.createElement('div');
    form.element.className = 'counter-form';
    form.element.setAttribute('role', 'group');
    // Laid out but unseen until shown, so that its labels can be measured
    // as the description is read.
    form.element.style.visibility = 'hidden';
    form.client = document.createElement('div');
    form.client.className = 'counter-client';
    form.element.appendChild(form.client);
    form.client.addEventListener('keydown', (event) => CounterDom.cycleTab(form, event));
    CounterDom.desktop().appendChild(form.element);
    form.refit = () => CounterDom.fit(form);
    // Leaving the page closes its windows, as a desktop's log-off does; a
    // page the browser keeps and brings back starts afresh (pageshow).
    form.leave = () => {
      if (!CounterDom.ended) _counter_close_requested(events);
    };
    addEventListener('resize', form.refit);
    addEventListener('pagehide', form.leave);
    return Emval.toHandle(form);
  },

  counter_dom_form_destroy: function(handle) {
    const form = Emval.toValue(handle);
    removeEventListener('resize', form.refit);
    removeEventListener('pagehide', form.leave);
    form.element.remove();
  },

  counter_dom_form_bounds: function(handle, width, height) {
    const form = Emval.toValue(handle);
    form.width = width;
    form.height = height;
    form.client.style.width = `${width}px`;
    form.client.style.height = `${height}px`;
    if (form.shown) CounterDom.fit(form);
  },

  counter_dom_form_title: function(handle, title) {
    const value = UTF8ToString(title);
    document.title = value;
    Emval.toValue(handle).element.setAttribute('aria-label', value);
  },

  counter_dom_form_font: function(handle, family, pixels, bold, italic, underline, strikeOut, color) {
    CounterDom.setFont(Emval.toValue(handle).client.style, family, pixels, bold, italic, underline, strikeOut, color);
  },

  counter_dom_form_color: function(handle, color) {
    Emval.toValue(handle).client.style.backgroundColor = UTF8ToString(color);
  },

  // The buttons follow one another in the page in tab order; they lie above
  // the labels and frames whatever their order.
  counter_dom_form_tab_order: function(handle, stops, count) {
    const form = Emval.toValue(handle);
    form.stops = [];
    for (let i = 0; i < count; ++i) {
      const stop = Emval.toValue(HEAPU32[(stops >> 2) + i]);
      form.client.appendChild(stop.element);
      form.stops.push(stop.element);
    }
  },

  counter_dom_form_show: function(handle) {
    const form = Emval.toValue(handle);
    form.element.style.visibility = '';
    form.shown = true;
    // For the page's performance timeline: the form is up.
    if (typeof performance.mark === 'function') performance.mark('counter-form-shown');
    CounterDom.fit(form);
    if (form.stops && form.stops.length) form.stops[0].focus();
  },

  counter_dom_create_label: function(formHandle) {
    const label = CounterDom.component(formHandle, document.createElement('div'), 'counter-label');
    Object.assign(label, {text: null, cssFont: '', lineHeight: 0, reading: false});
    return Emval.toHandle(label);
  },

  // `events`: what the button's clicks pass back.
  counter_dom_create_button: function(formHandle, events) {
    const element = document.createElement('button');
    element.type = 'button';
    element.addEventListener('click', () => _counter_clicked(events));
    return Emval.toHandle(CounterDom.component(formHandle, element, 'counter-button'));
  },

  counter_dom_create_bevel: function(formHandle) {
    const element = document.createElement('div');
    element.setAttribute('aria-hidden', 'true');
    return Emval.toHandle(CounterDom.component(formHandle, element, 'counter-bevel'));
  },

  counter_dom_destroy: function(handle) {
    Emval.toValue(handle).element.remove();
  },

  counter_dom_place: function(handle, left, top, width, height) {
    Object.assign(Emval.toValue(handle).element.style,
                  {left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`});
  },

  counter_dom_name: function(handle, name) {
    Emval.toValue(handle).element.dataset.name = UTF8ToString(name);
  },

  counter_dom_color: function(handle, color) {
    Emval.toValue(handle).element.style.backgroundColor = UTF8ToString(color);
  },

  counter_dom_label_text: function(handle, text, extent) {
    const label = Emval.toValue(handle);
    CounterDom.setLabelText(label, text);
    CounterDom.put(extent, CounterDom.extent(label));
  },

  // The reading's path: the module has found that the text changed, in
  // its digits only, and keeps the extent it has.
  counter_dom_label_same_extent: function(handle, text) {
    CounterDom.setLabelText(Emval.toValue(handle), text);
  },

  counter_dom_label_font: function(handle, family, pixels, bold, italic, underline, strikeOut, color, extent) {
    const label = Emval.toValue(handle);
    label.cssFont = CounterDom.setFont(label.element.style, family, pixels, bold, italic, underline, strikeOut, color);
    CounterDom.put(extent, CounterDom.extent(label));
  },

  counter_dom_digits_share_width: function(handle) {
    return CounterDom.evenDigits(Emval.toValue(handle).cssFont) ? 1 : 0;
  },

  counter_dom_button_text: function(handle, text) {
    CounterDom.setText(Emval.toValue(handle), UTF8ToString(text));
  },

  counter_dom_button_font: function(handle, family, pixels, bold, italic, underline, strikeOut, color) {
    CounterDom.setFont(Emval.toValue(handle).element.style, family, pixels, bold, italic, underline, strikeOut, color);
  },

  // Late ticks merge as the browser merges an interval's; a hidden page's
  // come as seldom as the browser lets them, and nothing makes up for it.
  // Some engines (Firefox) fire a timer a little before its time, and round
  // the clock it is read against: the k-th tick waits until the page's clock
  // says k intervals have passed, so that a second's first tick never reads
  // no second at all.
  counter_dom_start_timer: function(handle, interval) {
    const timer = {due: Date.now() + interval, early: 0};
    const fire = () => {
      const now = Date.now();
      const wait = timer.due - now;
      // A clock set back leaves the due time far ahead: that tick is not early.
      if (wait > 0 && wait <= interval) {
        timer.early = setTimeout(fire, wait);
        return;
      }
      timer.early = 0;
      timer.due = Math.min(Math.max(timer.due, now - interval), now) + interval;
      _counter_tick(handle);
    };
    timer.interval = setInterval(() => { if (!timer.early) fire(); }, interval);
    CounterDom.timers.set(handle, timer);
  },

  counter_dom_stop_timer: function(handle) {
    const timer = CounterDom.timers.get(handle);
    if (timer === undefined) return;
    clearInterval(timer.interval);
    clearTimeout(timer.early);
    CounterDom.timers.delete(handle);
  },

  // Modal over the page: what lies behind is inert while ticks go on, a
  // further box opens over it, and the focus goes back where it was.
  counter_dom_error_box: function(box, text, caption, icon, cancel) {
    const id = `counter-box-${box}`;
    const dialog = document.createElement('dialog');
    dialog.className = 'counter-box';
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-labelledby', `${id}-caption`);
    dialog.setAttribute('aria-describedby', `${id}-text`);
    const title = document.createElement('div');
    title.className = 'counter-box-caption';
    title.id = `${id}-caption`;
    title.textContent = UTF8ToString(caption);
    const body = document.createElement('div');
    body.className = 'counter-box-body';
    const message = document.createElement('p');
    message.className = 'counter-box-text';
    message.id = `${id}-text`;
    message.textContent = UTF8ToString(text);
    body.appendChild(CounterDom.boxIcon(UTF8ToString(icon)));
    body.appendChild(message);
    const buttons = document.createElement('div');
    buttons.className = 'counter-box-buttons';
    const button = (label) => {
      const made = document.createElement('button');
      made.type = 'button';
      made.textContent = label;
      buttons.appendChild(made);
      return made;
    };
    const ok = button('OK');
    if (cancel) button('Cancel');
    dialog.appendChild(title);
    dialog.appendChild(body);
    dialog.appendChild(buttons);

    const before = document.activeElement;
    let answered = false;
    const answer = () => {
      if (answered) return;
      answered = true;
      dialog.close();
      dialog.remove();
      if (before && before.isConnected && typeof before.focus === 'function') before.focus();
      _counter_box_closed(box);
    };
    for (const each of buttons.children) each.addEventListener('click', answer);
    // Escape answers the box, as Cancel, or OK where it is alone, does on
    // the desktop.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      answer();
    });
    document.body.appendChild(dialog);
    dialog.showModal();
    ok.focus();
  },

  counter_dom_icon: function(image, length) {
    const bytes = HEAPU8.slice(image, image + length);
    // The page names the same picture already: the swap waits until the
    // form has been painted, in the task after the next frame (a timeout
    // alone would come before that frame and hold it back).
    requestAnimationFrame(() => setTimeout(() => CounterDom.setIcon(bytes), 0));
  },

  counter_dom_ended: function(status) {
    CounterDom.ended = true;
    const notice = document.getElementById('ended');
    if (notice) notice.hidden = false;
    console.log(`counter: exit status ${status}`);
  },
};

autoAddDeps(LibraryCounterDom, '$CounterDom');
autoAddDeps(LibraryCounterDom, '$Emval');
mergeInto(LibraryManager.library, LibraryCounterDom);
