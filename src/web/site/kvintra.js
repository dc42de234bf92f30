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

// The module compiles off the main thread while the separator is read: the first use of
// Intl takes tens of milliseconds.
const loading = KvintraModule();
const separator = decimalSeparator();
loading.then((module) => {
  const form = new module.TForm1(document.getElementById('app'), separator);
  const root = document.getElementById('Form1');
  const message = document.getElementById('Message');
  let pressed = null;  // the control a pointer went down on, until it has the focus
  let pageLeft = false;  // the page lost the focus, and gets it back with the next focus

  const control = (target) => (target.closest('dialog') ? null : target.closest('#Form1 > [id]'));

  root.addEventListener('keydown', (event) => {
    const at = control(event.target);
    if (at && form.keyDown(at.id, event.key, event.shiftKey, event.ctrlKey, event.altKey)) {
      event.preventDefault();
    }
  });
  root.addEventListener('pointerdown', (event) => { pressed = control(event.target); });
  root.addEventListener('focusin', (event) => {
    const at = control(event.target);
    const cause = pageLeft ? 'window' : at && at === pressed ? 'pointer' : 'keyboard';
    pageLeft = false;
    pressed = null;
    if (at) form.focusArrived(at.id, cause);
  });
  window.addEventListener('blur', () => { pageLeft = true; });
  root.addEventListener('input', (event) => {
    const at = control(event.target);
    if (at) form.fieldEdited(at.id);
  });
  document.getElementById('Button1').addEventListener('click', () => form.click());
  document.getElementById('MessageOK').addEventListener('click', () => message.close());
  message.addEventListener('close', () => form.messageClosed());
  window.addEventListener('languagechange', () => form.separatorChanged(decimalSeparator()));
  document.fonts.ready.then(() => form.fitLabelsToText());
  document.documentElement.dataset.ready = 'true';
  window.dispatchEvent(new Event('kvintra-ready'));
});

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js'));
}
