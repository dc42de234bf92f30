// Starts Kvintra's window in the page and hands the DOM's events to it: keys, focus,
// clicks, the message's closing, a change of the user's languages. Every decision is the
// window's own (compiled from C++); this script only listens.
'use strict';

// The decimal separator of the user's first language.
function decimalSeparator() {
  const language = (navigator.languages && navigator.languages[0]) || navigator.language;
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal').value;
}

// Says in the page why Kvintra cannot start: no WebAssembly, or the module not loaded.
function failed(reason) {
  document.getElementById('Failure').hidden = false;
  document.getElementById('FailureNetwork').hidden = reason === 'browser';
  document.getElementById('FailureBrowser').hidden = reason !== 'browser';
  document.getElementById('app').hidden = true;
}

// The module compiles off the main thread while the separator is read: the first use of
// Intl takes tens of milliseconds.
const loading = typeof WebAssembly !== 'object' ? Promise.reject(new Error('browser'))
  : typeof KvintraModule !== 'function' ? Promise.reject(new Error('network'))
  : KvintraModule();
const separator = decimalSeparator();
loading.catch((error) => failed(error.message === 'browser' ? 'browser' : 'network'));
loading.then((module) => {
  const form = new module.TForm1(document.getElementById('app'), separator);
  const root = document.getElementById('Form1');
  const message = document.getElementById('Message');
  let pressed = null;  // the control a pointer went down on, until it has the focus
  let pointer = 'pointer';  // the kind of the last pointer: a mouse's or a finger's

  const control = (target) => (target.closest('dialog') ? null : target.closest('#Form1 > [id]'));

  root.addEventListener('keydown', (event) => {
    const at = control(event.target);
    if (at && form.keyDown(at.id, event.key, event.shiftKey, event.ctrlKey, event.altKey)) {
      event.preventDefault();
    }
  });
  root.addEventListener('pointerdown', (event) => {
    pressed = control(event.target);
    pointer = event.pointerType === 'touch' ? 'touch' : 'pointer';
  });
  root.addEventListener('focusin', (event) => {
    const at = control(event.target);
    const cause = at !== null && at === pressed ? pointer : 'keyboard';
    pressed = null;
    if (at) form.focusArrived(at.id, cause);
  });
  // A tap puts the caret where it lands after the focus has come: the tap is told again.
  root.addEventListener('click', (event) => {
    const at = control(event.target);
    if (at && pointer === 'touch' && at.tagName === 'INPUT') form.focusArrived(at.id, 'touch');
  });
  window.addEventListener('blur', () => form.deactivated());
  window.addEventListener('focus', () => form.activated());
  // A paste is the window's to take or refuse (one line, a length limit); a drop is none.
  root.addEventListener('paste', (event) => {
    const at = control(event.target);
    if (!at || at.tagName !== 'INPUT') return;
    event.preventDefault();
    form.paste(at.id, event.clipboardData.getData('text/plain'));
  });
  root.addEventListener('drop', (event) => event.preventDefault());
  root.addEventListener('animationend', (event) => event.target.classList.remove('refused'));
  // The first figure brought into view when it is not, as the user allows motion.
  const still = window.matchMedia('(prefers-reduced-motion: reduce)');
  root.addEventListener('kvintra-results', (event) => {
    const place = event.target.getBoundingClientRect();
    if (place.top >= 0 && place.bottom <= window.innerHeight) return;
    event.target.scrollIntoView({block: 'start', behavior: still.matches ? 'auto' : 'smooth'});
  });
  document.getElementById('Button1').addEventListener('click', () => form.click());
  document.getElementById('MessageOK').addEventListener('click', () => message.close());
  message.addEventListener('close', () => form.messageClosed());
  window.addEventListener('languagechange', () => form.separatorChanged(decimalSeparator()));
  // Where the user's fonts (a minimum font size) are too large for the designed boxes, the
  // window flows instead: nothing may overlap or be cut.
  document.fonts.ready.then(() => {
    form.fitLabelsToText();
    const cut = [...root.querySelectorAll('.label')].some((label) =>
      label.scrollWidth > label.clientWidth + 1 || label.scrollHeight > label.clientHeight + 1);
    if (cut) document.documentElement.classList.add('flowing');
  });
  document.documentElement.dataset.ready = 'true';
  window.dispatchEvent(new Event('kvintra-ready'));
});

// Each visit looks for a new build: one that arrived is shown from the next visit on.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js')
      .then((registration) => registration.update()));
}
