"""The browser's side of the web behaviour tests: Kvintra's page in one of the three engines
(browser.py), driven with real key and pointer events, on commands from the test program,
one line of JSON each way: a command as an array of strings, its answer a string.
   driver.py SITE LANGUAGE ENGINE"""

import json
import sys

import browser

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
    def __init__(self, tab, url):
        self.hands = tab
        self.url = url

    def js(self, script, *args):
        return self.hands.js(script, *args)

    # The counters go in once the page is ready, before any step.
    def new(self):
        browser.open_page(self.hands, self.url)
        self.js(COUNT_MESSAGES)
        return ''

    def keys(self, key, shift, control, alt):
        self.hands.press(key, shift == '1', control == '1', alt == '1')
        return self.closing()

    # A message that came up is closed as a user would: Enter on its OK button.
    def closing(self):
        if self.js("return document.getElementById('Message').open"):
            self.hands.press('Enter')
            browser.wait_for(self.hands, "return !document.getElementById('Message').open")
        return ''

    def enter(self, *held):
        return self.keys('Enter', *held)

    def tab(self, *held):
        return self.keys('Tab', *held)

    def type(self, text):
        if text:
            self.hands.type(text)
        return self.closing()

    def settext(self, field, text):
        self.js("const e = document.getElementById(arguments[0]); e.value = arguments[1];"
                "e.dispatchEvent(new InputEvent('input', {bubbles: true}));", field, text)
        return ''

    # Where a user points at the control: a field near its right end, else its middle.
    def point(self, name):
        left, top, width, height, is_field = self.js(
            "const e = document.getElementById(arguments[0]); const r = e.getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, e.tagName === 'INPUT'];", name)
        return (left + width - INSET if is_field else left + width / 2), top + height / 2

    def click(self, name):
        self.hands.click(*self.point(name))
        return self.closing()

    # WebKitGTK's driver sends a touch as a mouse's press.
    def taps(self):
        return '1' if self.hands.engine in ('chromium', 'firefox') else '0'

    def tap(self, name):
        self.hands.tap(*self.point(name))
        return self.closing()

    def focus(self, name):
        self.js("document.getElementById(arguments[0]).focus()", name)
        return ''

    # The user's languages change to one with this separator, as the browser announces it.
    def separator(self, separator):
        language = LANGUAGE_OF[separator]
        self.js("Object.defineProperty(navigator, 'languages', {value: [arguments[0]],"
                " configurable: true});"
                "window.dispatchEvent(new Event('languagechange'));", language)
        return ''

    def otherkeys(self):
        self.hands.press('Escape')
        self.hands.press('ArrowDown')
        return ''

    # As an accessibility tool or a script presses the button: no pointer, no focus change.
    def invoke(self, name):
        self.js("document.getElementById(arguments[0]).click()", name)
        return self.closing()

    def contextmenu(self):
        x, y = self.js("const r = document.activeElement.getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];")
        self.hands.click(x, y, 'right')
        self.hands.press('Escape')
        return ''

    # Another tab takes the focus (the page is told: blur), then the page gets it back.
    def reactivate(self):
        self.hands.reactivate()
        browser.wait_for(self.hands, "return document.hasFocus()")
        return ''

    # Ctrl+V with the text on the clipboard, where a test may write it there (Chromium, once
    # allowed; Firefox, from a script run as the user's gesture); WebKit lets no script write
    # it: there the paste event the browser would send.
    def clipboardpaste(self, text):
        if self.hands.engine == 'webkit':
            self.js("const data = new DataTransfer(); data.setData('text/plain', arguments[0]);"
                    "document.activeElement.dispatchEvent(new ClipboardEvent('paste',"
                    " {clipboardData: data, bubbles: true, cancelable: true}));", text)
            return ''
        if self.hands.engine == 'chromium':
            self.hands.cdp('Browser.grantPermissions', {
                'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.js("return navigator.clipboard.writeText(arguments[0])", text)
        self.hands.press('v', control=True)
        return ''

    def announcements(self):
        return str(self.js("return window.kvintraAnnouncements"))

    # NO_FOCUS when the focus is outside the window.
    def focused(self):
        return self.js("const a = document.activeElement;"
                       "if (a.closest('dialog')) return '(message)';"
                       "return a.closest('#Form1') ? a.id : arguments[0]", NO_FOCUS)

    def text(self, name):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.tagName === 'INPUT' ? e.value : e.textContent", name)

    def selected(self, name):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.value.substring(e.selectionStart, e.selectionEnd)", name)

    # The moving end of the selection (the caret) at the field's start.
    def caretatstart(self, name):
        return '1' if self.js("const e = document.getElementById(arguments[0]);"
                              "return (e.selectionDirection === 'backward' ? e.selectionStart"
                              " : e.selectionEnd) === 0", name) else '0'

    def messages(self):
        return str(self.js("return window.kvintraMessages.length"))

    def lastmessage(self):
        return self.js("const m = window.kvintraMessages; return m.length ? m[m.length - 1] : ''")

    def messagebuttons(self):
        return str(self.js("return document.querySelectorAll('#Message button').length"))

    def cue(self):
        return '1' if self.js("return document.getElementById('Form1')"
                              ".classList.contains('focus-cue')") else '0'


# The behaviour table's words, given by its program: the focus outside the window, and how
# far from a field's right end a click on it lands.
NO_FOCUS = None
INSET = None


def main():
    global NO_FOCUS, INSET
    site, language, engine, NO_FOCUS, inset = sys.argv[1:6]
    INSET = int(inset)
    with browser.serve(site) as url, browser.open_tab(engine, language) as tab:
        page = Page(tab, url)
        for line in sys.stdin:
            words = json.loads(line)
            try:
                answer = getattr(page, words[0])(*words[1:])
            except Exception as error:  # the test program reports it as the step's failure
                answer = f'ERROR {type(error).__name__}: {error}'.splitlines()[0]
            sys.stdout.write(json.dumps(answer) + '\n')
            sys.stdout.flush()


if __name__ == '__main__':
    main()
