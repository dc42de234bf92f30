// Starts Kvintra's window in the page and hands the page's events to it: keys, focus,
// clicks, pastes, the message's closing, a change of the user's languages. The window is
// already in the page (written from its description at build time); the module, compiled
// from C++, attaches to it and makes every decision through a plain C interface: its
// exported functions for the events, the functions below (imports, "page") for what it asks
// of the page, texts in its memory (src/web/Page.h describes the boundary). No code is
// generated at run time.
'use strict';

const controls = [];  // by their place in the window's description, as the module binds them
const parts = {};  // the page's own elements (the window, the message, ...), as bound
let core = null;  // the module's exports

const fromUtf8 = new TextDecoder();
const fromUtf16 = new TextDecoder('utf-16le');
const toUtf8 = new TextEncoder();
const memory = () => core.memory.buffer;
const read = (address, length) => fromUtf8.decode(new Uint8Array(memory(), address, length));

// Hands `text` to the module for one call: UTF-8 (or UTF-16) in memory it allocates.
function withText(text, call, utf16 = false) {
  const encoded = utf16 ? null : toUtf8.encode(text);
  const length = utf16 ? text.length : encoded.length;
  const address = core.malloc(Math.max(1, utf16 ? 2 * length : length));
  if (utf16) {
    const units = new Uint16Array(memory(), address, length);
    for (let i = 0; i < length; ++i) units[i] = text.charCodeAt(i);
  } else {
    new Uint8Array(memory(), address, length).set(encoded);
  }
  try {
    return call(address, length);
  } finally {
    core.free(address);
  }
}

const textOf = (element) => (element.tagName === 'INPUT' ? element.value : element.textContent);
const still = window.matchMedia('(prefers-reduced-motion: reduce)');

const page = {
  bind: (index, name, length) => { controls[index] = document.getElementById(read(name, length)); },
  bind_part: (name, nameLength, id, idLength) => {
    parts[read(name, nameLength)] = document.getElementById(read(id, idLength));
  },
  text: (index, buffer, capacity) => {
    const encoded = toUtf8.encode(textOf(controls[index]));
    new Uint8Array(memory(), buffer, capacity).set(encoded.subarray(0, capacity));
    return encoded.length;
  },
  set_text: (index, text, length) => {
    const element = controls[index];
    if (element.tagName === 'INPUT') element.value = read(text, length);
    else element.textContent = read(text, length);
  },
  show_message: (title, titleLength, text, textLength) => {
    parts.messageTitle.textContent = read(title, titleLength);
    parts.messageText.textContent = read(text, textLength);
    parts.message.showModal();
  },
  // Scrolled only as far as it takes to show the control (a browser may bring it to the
  // middle of the screen), so that the result table held beside the fields stays whole.
  focus: (index) => {
    controls[index].focus({preventScroll: true});
    controls[index].scrollIntoView({block: 'nearest', inline: 'nearest'});
  },
  // From the end back to the start, so that a field too narrow for its text shows its start.
  select_all: (index) => {
    const field = controls[index];
    field.setSelectionRange(0, field.value.length, 'backward');
  },
  show_focus_cue: () => parts.window.classList.add('focus-cue'),
  // The live region tells; the results, from their headers down to the mean, are brought
  // into view where they are not whole (the start at the top if the screen is too low for
  // them), as the user allows motion.
  // (Measured at the next frame, when the page is laid out anyway, not within the click.)
  results_shown: (top, bottom, text, length, fragment, fragmentLength) => {
    parts.announcement.textContent = read(text, length);
    // (A page opened from a file, or in a frame of another origin, may refuse.)
    try {
      history.replaceState(history.state, '', '#' + read(fragment, fragmentLength));
    } catch (refused) {
      // the address stays as it was
    }
    requestAnimationFrame(() => {
      const start = controls[top].getBoundingClientRect().top;
      const end = controls[bottom].getBoundingClientRect().bottom;
      const room = window.innerHeight;
      if (start >= 0 && end <= room) return;
      const by = end - start > room || start < 0 ? start : end - room;
      window.scrollBy({top: by, behavior: still.matches ? 'auto' : 'smooth'});
    });
  },
  insert: (index, text, length) => {
    const field = controls[index];
    const inserted = fromUtf16.decode(new Uint8Array(memory(), text, 2 * length));
    field.setRangeText(inserted, field.selectionStart, field.selectionEnd, 'end');
  },
  refuse: (index) => controls[index].classList.add('refused'),  // it flashes (style.css)
};
const imports = {
  page,
  env: {emscripten_notify_memory_growth: () => {}},
  wasi_snapshot_preview1: {proc_exit: (code) => { throw new Error(`Kvintra stopped (${code})`); }},
};

// Says in the page why Kvintra cannot start: no WebAssembly, or the module not loaded.
function failed(reason) {
  document.getElementById('Failure').hidden = false;
  document.getElementById('FailureNetwork').hidden = reason === 'browser';
  document.getElementById('FailureBrowser').hidden = reason !== 'browser';
  document.getElementById('app').style.display = 'none';
}

// The decimal separator of the user's first language, read when first needed (Intl's first
// use takes tens of milliseconds): before a calculation, or once the page is idle. A
// language Intl refuses (WebKit reports the C locale as "C") gives the browser's own
// format; without Intl, a point.
// `tell`: false before the module has started, which is given it at start.
let separator = null;
function readSeparator(tell = true) {
  if (separator !== null) return;
  const language = (navigator.languages && navigator.languages[0]) || navigator.language;
  separator = '.';
  for (const locales of [language, undefined]) {
    try {
      const parts = new Intl.NumberFormat(locales).formatToParts(1.5);
      separator = parts.find((part) => part.type === 'decimal').value;
      break;
    } catch (refused) {
      // the next
    }
  }
  if (tell) withText(separator, core.kvintra_separator_changed);
}

function start() {
  // A coupon in the address is calculated at once, with the user's separator.
  const fragment = location.hash.slice(1);
  if (fragment) readSeparator(false);
  withText(fragment, (address, length) => withText(separator || '', (point, pointLength) =>
    core.kvintra_start(address, length, point, pointLength)));
  const root = parts.window;
  let pressed = null;  // the control a pointer went down on, until it has the focus
  let pointer = 'mouse';  // the kind of the last pointer
  const indexOf = (element) => controls.indexOf(element);
  // The control an event is in; none in the message or outside the window.
  const control = (target) => {
    const element = target.closest('[id]');
    return controls.includes(element) ? element : null;
  };
  // WebKitGTK names Shift+Tab (GTK's ISO_Left_Tab) "Unidentified"; its key is still Tab.
  const keyOf = (event) => (event.key === 'Unidentified' ? event.code : event.key);
  // An event at a control with a word of the DOM's (a pointer's kind).
  const tell = (call, at, word) => withText(word, (text, length) => call(indexOf(at), text, length));

  root.addEventListener('keydown', (event) => {
    const at = control(event.target);
    if (!at) return;
    const key = keyOf(event);
    if (key === 'Enter') readSeparator();
    const prevent = withText(key, (name, length) =>
      core.kvintra_key_down(indexOf(at), name, length, event.shiftKey, event.ctrlKey, event.altKey));
    if (prevent) event.preventDefault();
  });
  root.addEventListener('pointerdown', (event) => {
    // A press on a match's name is one on its field, which the name focuses.
    const name = event.target.closest('label');
    pressed = name ? name.control : control(event.target);
    pointer = event.pointerType;
  });
  root.addEventListener('focusin', (event) => {
    const at = control(event.target);
    const cause = at !== null && at === pressed ? pointer : '';
    pressed = null;
    if (at) tell(core.kvintra_focus_arrived, at, cause);
  });
  root.addEventListener('click', (event) => {
    const at = control(event.target);
    if (!at) return;
    readSeparator();
    tell(core.kvintra_click, at, event.detail === 0 ? '' : pointer);
  });
  // Back in the window, the browser gives the focus back where it was; WebKit tells the
  // control nothing, so the window tells of its arrival itself (twice in other engines).
  window.addEventListener('focus', () => {
    const at = control(document.activeElement);
    if (at) tell(core.kvintra_focus_arrived, at, '');
  });
  // A paste is the window's to take or refuse (one line, a length limit); a drop is none.
  root.addEventListener('paste', (event) => {
    const at = control(event.target);
    if (!at || at.tagName !== 'INPUT') return;
    event.preventDefault();
    const kept = at.value.length - (at.selectionEnd - at.selectionStart);
    withText(event.clipboardData.getData('text/plain'),
             (text, length) => core.kvintra_paste(indexOf(at), text, length, kept), true);
  });
  root.addEventListener('drop', (event) => event.preventDefault());
  root.addEventListener('animationend', (event) => event.target.classList.remove('refused'));
  // Closed by its button or by Escape (a phone's back gesture), the message tells the window
  // in the same task: the dialog's own close event comes a task later, after the browser has
  // put the focus back in the field the message opened over, where a frame could show it.
  // Closed by hand, a cancel the browser may not let be refused closes nothing twice.
  const closeMessage = () => {
    if (!parts.message.open) return;
    parts.message.close();
    core.kvintra_message_closed();
  };
  parts.messageOk.addEventListener('click', closeMessage);
  parts.message.addEventListener('cancel', (event) => {
    event.preventDefault();
    closeMessage();
  });
  window.addEventListener('languagechange', () => {
    separator = null;
    readSeparator();
  });
  (window.requestIdleCallback || window.setTimeout)(readSeparator);
  // Where the user's fonts (a minimum font size) are too large for the designed boxes, the
  // window flows instead: nothing may overlap or be cut. Measured in the window's faces.
  facesIn.then(() => {
    const cut = [...root.querySelectorAll('.label')].some((label) =>
      label.scrollWidth > label.clientWidth + 1 || label.scrollHeight > label.clientHeight + 1);
    if (!cut) return;
    // Its rules come in a sheet of their own, which no first paint waits for.
    const sheet = document.createElement('link');
    sheet.rel = 'stylesheet';
    sheet.href = 'flowing.css';
    sheet.onload = sheet.onerror = () => document.documentElement.classList.add('flowing');
    document.head.append(sheet);
  });
  document.documentElement.dataset.ready = 'true';
  window.dispatchEvent(new Event('kvintra-ready'));
  keepOffline(root);
}

// Kept for visits without a network; each visit looks for a new build. A new build waits
// until no page of the old one is open (a page and a module of two builds never meet); but
// a page kept open (an app on the home screen, a pinned tab) is never closed, only loaded
// again. So a visit lets a new build take over once it is installed, before the user has
// begun (a key, a press, a paste), and loads once more: from the new build. It does so as
// soon as it has found one: a new build left waiting across a reload may be held back (in
// Chromium, the old worker started again for the reloaded page kept it waiting for over a
// minute). A new build found after the user has begun waits for the next visit.
function keepOffline(root) {
  if (!('serviceWorker' in navigator)) return;
  let begun = false;
  for (const event of ['keydown', 'pointerdown', 'paste']) {
    root.addEventListener(event, () => { begun = true; }, {capture: true, once: true});
  }
  const workers = navigator.serviceWorker;
  workers.addEventListener('controllerchange', () => {
    if (!begun) window.location.reload();
  }, {once: true});
  // What this visit did, on the page for whoever watches (the tests): "taking over", or
  // "looked" once it has looked for a new build and none is taking over.
  const mark = (state) => { document.documentElement.dataset.update = state; };
  const installed = (worker) => {
    if (begun || !workers.controller) return mark('looked');
    mark('taking over');
    return worker.postMessage('take over');
  };
  workers.register('sw.js').then((registration) => {
    if (registration.waiting) return installed(registration.waiting);
    // (An update already under way may refuse a second.)
    return registration.update().catch(() => {}).then(() => {
      const found = registration.installing || registration.waiting;
      if (!found) return mark('looked');
      if (found.state === 'installed') return installed(found);
      return found.addEventListener('statechange', () => {
        if (found.state === 'installed') installed(found);
        else if (found.state === 'redundant') mark('looked');
      });
    });
  }).catch(() => {});
}

// The page's style sheet is written into it, allowed by its hash; where a host's policy
// refuses that copy, the window is still hidden, and the same sheet comes as a file.
const styled = new Promise((done) => {
  if (getComputedStyle(document.getElementById('app')).display !== 'none') return done();
  const sheet = document.createElement('link');
  sheet.rel = 'stylesheet';
  sheet.href = 'style.css';
  sheet.onload = sheet.onerror = done;
  document.head.append(sheet);
});

// The window names its faces once they have come (the class "faces"), and its stand-ins
// until then, so that no browser hides its text while they load. They are fetched from here,
// as soon as the style sheet that declares them applies: nothing names them before.
const facesIn = styled
    .then(() => Promise.all([...document.fonts].map((face) => face.load().catch(() => null))))
    .then(() => document.documentElement.classList.add('faces'));

if (typeof WebAssembly !== 'object') {
  failed('browser');
} else {
  // The module the page preloads.
  const module = document.querySelector('link[rel="preload"][type="application/wasm"]').href;
  // Compiled as it streams in; where a server sends it with another type, from its bytes.
  WebAssembly.instantiateStreaming(fetch(module), imports)
      .catch(() => fetch(module).then((response) => response.arrayBuffer())
          .then((bytes) => WebAssembly.instantiate(bytes, imports)))
      .then(({instance}) => {
        core = instance.exports;
        core._initialize();
        return styled.then(start);
      })
      .catch(() => failed('network'));
}
