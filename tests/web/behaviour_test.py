"""The window's behaviour table, which every front end runs (tests/behaviour, exported from
its C++ description by behaviour_json), on the page in a real browser: each case on the page
loaded afresh, with real key and pointer events, the user's language Swedish.
   behaviour_test.py SITE BEHAVIOUR_JSON EXPECTED_FIGURES [--engine=chromium|firefox|webkit]
   (BEHAVIOUR_JSON and EXPECTED_FIGURES: programs, run by Node)"""

import contextlib
import json
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

ENGINE = browser.engine_argument(sys.argv)
SITE, BEHAVIOUR_JSON, EXPECTED_FIGURES = sys.argv[1:4]


TABLE = json.loads(browser.tool(BEHAVIOUR_JSON))
NO_FOCUS = TABLE['noFocus']  # where the table says the focus is when the window has none

# The languages whose separator a step asks for (the page reads the user's first language).
LANGUAGE_OF = {',': 'sv-SE', '.': 'en-US', '\u066b': 'ar-EG'}

# Counts the messages the page opens, and keeps their texts; counts what the live region
# tells a screen reader. Run once the page is ready.
COUNT_MESSAGES = """
window.kvintraMessages = [];
window.kvintraAnnouncements = 0;
// The browser's own controls before and after the page in its tab order (its address bar),
// which a headless browser has not: where Tab goes when it leaves the page.
for (const [id, where] of [['BeforeThePage', 'afterbegin'], ['AfterThePage', 'beforeend']]) {
  document.body.insertAdjacentHTML(where, `<button id="${id}">browser</button>`);
}
new MutationObserver((records) => { window.kvintraAnnouncements += records.length; })
    .observe(document.getElementById('Announcement'), {childList: true});
const showModal = HTMLDialogElement.prototype.showModal;
HTMLDialogElement.prototype.showModal = function () {
  window.kvintraMessages.push(this.querySelector('p').textContent);
  return showModal.call(this);
};
"""


class Page:
    """The user's hands and eyes on the page: each of the table's steps and looks."""

    def __init__(self, tab, url):
        self.hands = tab
        self.url = url
        self.separator = ','  # the user's, as the last step set it

    def js(self, script, *args):
        return self.hands.js(script, *args)

    # The counters go in once the page is ready, before any step.
    def new(self):
        browser.open_page(self.hands, self.url)
        self.js(COUNT_MESSAGES)
        self.separator = ','

    # A message that came up is closed as a user would: Enter on its OK button.
    def closing(self):
        if self.js("return document.getElementById('Message').open"):
            self.hands.press('Enter')
            browser.wait_for(self.hands, "return !document.getElementById('Message').open")

    def keys(self, key, step):
        self.hands.press(key, step['shift'], step['ctrl'], step['alt'])
        self.closing()

    # Where a user points at the control: a field near its right end, else its middle.
    def point(self, name):
        left, top, width, height, is_field = self.js(
            "const e = document.getElementById(arguments[0]); const r = e.getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, e.tagName === 'INPUT'];", name)
        inset = TABLE['clickInsetFromRight']
        return (left + width - inset if is_field else left + width / 2), top + height / 2

    def click(self, name):
        self.hands.click(*self.point(name))
        self.closing()

    def tap(self, name):
        self.hands.tap(*self.point(name))
        self.closing()

    # The user's languages change to one with this separator, as the browser announces it.
    def change_separator(self, separator):
        self.js("Object.defineProperty(navigator, 'languages', {value: [arguments[0]],"
                " configurable: true});"
                "window.dispatchEvent(new Event('languagechange'));", LANGUAGE_OF[separator])
        self.separator = separator

    # As an accessibility tool or a script presses the button: no pointer, no focus change.
    def invoke(self, name):
        self.js("document.getElementById(arguments[0]).click()", name)
        self.closing()

    def context_menu(self):
        x, y = self.js("const r = document.activeElement.getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];")
        self.hands.click(x, y, 'right')
        self.hands.press('Escape')

    # Another tab takes the focus (the page is told: blur), then the page gets it back.
    def reactivate(self):
        self.hands.reactivate()
        browser.wait_for(self.hands, "return document.hasFocus()")

    # Ctrl+V with the text on the clipboard, where a test may write it there (Chromium, once
    # allowed; Firefox, from a script run as the user's gesture); WebKit lets no script write
    # it: there the paste event the browser would send.
    def clipboard_paste(self, text):
        if self.hands.engine == 'webkit':
            self.js("const data = new DataTransfer(); data.setData('text/plain', arguments[0]);"
                    "document.activeElement.dispatchEvent(new ClipboardEvent('paste',"
                    " {clipboardData: data, bubbles: true, cancelable: true}));", text)
            return
        if self.hands.engine == 'chromium':
            self.hands.cdp('Browser.grantPermissions', {
                'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.js("return navigator.clipboard.writeText(arguments[0])", text)
        self.hands.press('v', control=True)

    def take(self, step):
        action, control, text = step['action'], step['control'], step['text']
        if action in ('Enter', 'Tab'):
            self.keys(action, step)
        elif action == 'Type':
            if text:
                self.hands.type(text)
            self.closing()
        elif action == 'SetText':
            self.js("const e = document.getElementById(arguments[0]); e.value = arguments[1];"
                    "e.dispatchEvent(new InputEvent('input', {bubbles: true}));", control, text)
        elif action == 'Click':
            self.click(control)
        elif action == 'Tap':
            self.tap(control)
        elif action == 'FocusOn':
            self.js("document.getElementById(arguments[0]).focus()", control)
        elif action == 'Separator':
            self.change_separator(text)
        elif action == 'OtherKeys':
            self.hands.press('Escape')
            self.hands.press('ArrowDown')
        elif action == 'Invoke':
            self.invoke(control)
        elif action == 'ContextMenu':
            self.context_menu()
        elif action == 'Reactivate':
            self.reactivate()
        elif action == 'ClipboardPaste':
            self.clipboard_paste(text)
        else:
            raise ValueError(f'a step the page cannot take: {action}')

    # The whole state the table looks at, in one look.
    def look(self):
        return self.js("""
const a = document.activeElement;
const focus = a.closest('dialog') ? '(message)' : a.closest('#Form1') ? a.id : arguments[0];
const text = (e) => (e.tagName === 'INPUT' ? e.value : e.textContent);
const texts = {};
for (const e of document.querySelectorAll('#Form1 [id]')) texts[e.id] = text(e);
const s = a.tagName === 'INPUT' ? {selected: a.value.substring(a.selectionStart, a.selectionEnd),
  caretAtStart: (a.selectionDirection === 'backward' ? a.selectionStart : a.selectionEnd) === 0}
  : {selected: '', caretAtStart: false};
const m = window.kvintraMessages;
return {focus, texts, selected: s.selected, caretAtStart: s.caretAtStart,
  messages: m.length, lastMessage: m.length ? m[m.length - 1] : '',
  messageButtons: document.querySelectorAll('#Message button').length,
  announcements: window.kvintraAnnouncements,
  cue: document.getElementById('Form1').classList.contains('focus-cue')};
""", NO_FOCUS)


def shown(text):
    """A text as a failure shows it: a long one by its start and its length."""
    return repr(text) if len(text) <= 40 else f'{text[:20]!r}… ({len(text)} characters)'


class Behaviour(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.opened = contextlib.ExitStack()
        url = cls.opened.enter_context(browser.serve(SITE))
        cls.page = Page(cls.opened.enter_context(browser.open_tab(ENGINE, 'sv-SE')), url)

    @classmethod
    def tearDownClass(cls):
        cls.opened.close()

    def run_case(self, case):
        if any(step['action'] == 'Tap' for step in case['steps']):
            browser.needs(self, ['chromium', 'firefox'],
                          "WebKitGTK's driver sends a touch as a mouse's press")
        page = self.page
        page.new()
        before = page.look()
        for step in case['steps']:
            before = page.look()
            page.take(step)
        now = page.look()
        captions = [now['texts'][name] for name in TABLE['captions']]
        failures = []

        def expect(holds, what):
            if not holds:
                failures.append(what)

        expected_focus = case['focusWhereTabLeaves'] or case['focus']
        if expected_focus:
            expect(now['focus'] == expected_focus,
                   f"focus on {now['focus']}, expected {expected_focus}")
        if case['selection'] != 'Unchecked' and now['focus'] in TABLE['fields']:
            field = now['texts'][now['focus']]
            expected = field if case['selection'] == 'Whole' else ''
            expect(now['selected'] == expected,
                   f"selected {now['selected']!r} in {now['focus']}, expected {expected!r}")
            if case['selection'] == 'Whole' and expected:
                expect(now['caretAtStart'], f"the caret is not at the start of {now['focus']}")

        if case['table'] == 'Empty':
            table = [''] * len(captions)
        elif case['table'] == 'Unchanged':
            table = [before['texts'][name] for name in TABLE['captions']]
        else:
            table = browser.expected_figures(EXPECTED_FIGURES, page.separator,
                                             [now['texts'][name] for name in TABLE['fields']])
            if table is None:
                failures.append('the fields as they read do not calculate')
        if table is not None:
            expect(captions == table,
                   f"table shows {' | '.join(captions)}, expected {' | '.join(table)}")

        expect(now['messages'] == case['messages'],
               f"{now['messages']} messages, expected {case['messages']}")
        if now['messages'] > 0:
            expect(now['lastMessage'] == TABLE['rejectionMessage'],
                   f"the message read {now['lastMessage']!r}")
            expect(now['messageButtons'] == 1,
                   f"the message had {now['messageButtons']} buttons, not one")
        expect(now['announcements'] == case['announced'],
               f"figures announced {now['announcements']} times, expected {case['announced']}")
        if case['focusCue']:
            expect(now['cue'], 'no focus cue')
        for control, text in case['texts']:
            actual = now['texts'][control]
            expect(actual == text, f'{control} reads {shown(actual)}, expected {shown(text)}')
        self.assertEqual(failures, [], case['name'])


# One test a case, named by its place in the table and its words.
for index, case in enumerate(TABLE['cases']):
    words = re.sub(r'[^A-Za-z0-9]+', '_', case['name']).strip('_')
    setattr(Behaviour, f'test_{index:02d}_{words}', lambda self, case=case: self.run_case(case))


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'] + sys.argv[4:])
