"""The browser's side of the web behaviour tests: Kvintra's page in headless Chromium,
driven with real key and pointer events (through chromedriver), on commands from the test
program, one line of JSON each way: a command as an array of strings, its answer a string.
   driver.py SITE LANGUAGE"""

import json
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser

# The languages whose separator a step asks for (the page reads the user's first language).
LANGUAGE_OF = {',': 'sv-SE', '.': 'en-US', '\u066b': 'ar-EG'}
MODIFIERS = (Keys.SHIFT, Keys.CONTROL, Keys.ALT)

# Counts the messages the page opens, and keeps their texts; counts what the live region
# tells a screen reader.
COUNT_MESSAGES = """
window.kvintraMessages = [];
window.kvintraAnnouncements = 0;
// The browser's own controls before and after the page in its tab order (its address bar),
// which headless Chromium has not: where Tab goes when it leaves the page.
document.addEventListener('DOMContentLoaded', () => {
  for (const [id, where] of [['BeforeThePage', 'afterbegin'], ['AfterThePage', 'beforeend']]) {
    document.body.insertAdjacentHTML(where, `<button id="${id}">browser</button>`);
  }
});
window.addEventListener('kvintra-ready', () => {
  new MutationObserver((records) => { window.kvintraAnnouncements += records.length; })
      .observe(document.getElementById('Announcement'), {childList: true});
});
const showModal = HTMLDialogElement.prototype.showModal;
HTMLDialogElement.prototype.showModal = function () {
  window.kvintraMessages.push(this.querySelector('p').textContent);
  return showModal.call(this);
};
"""


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': COUNT_MESSAGES})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element('id', name)

    def new(self):
        browser.open_page(self.driver, self.url)
        return ''

    def keys(self, key, shift, control, alt):
        held = [m for m, on in zip(MODIFIERS, (shift, control, alt)) if on == '1']
        chain = ActionChains(self.driver)
        for modifier in held:
            chain.key_down(modifier)
        chain.send_keys(key)
        for modifier in reversed(held):
            chain.key_up(modifier)
        chain.perform()
        return self.closing()

    # A message that came up is closed as a user would: Enter on its OK button.
    def closing(self):
        if self.js("return document.getElementById('Message').open"):
            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
            browser.wait_for(self.driver, "return !document.getElementById('Message').open")
        return ''

    def enter(self, *held):
        return self.keys(Keys.ENTER, *held)

    def tab(self, *held):
        return self.keys(Keys.TAB, *held)

    def type(self, text):
        if text:
            ActionChains(self.driver).send_keys(text).perform()
        return self.closing()

    def paste(self, field, text):
        self.js("const e = document.getElementById(arguments[0]); e.value = arguments[1];"
                "e.dispatchEvent(new InputEvent('input', {bubbles: true}));", field, text)
        return ''

    def click(self, name):
        element = self.element(name)
        size = element.size
        is_field = element.tag_name == 'input'
        x = size['width'] // 2 - 4 if is_field else 0  # a field near its right end
        ActionChains(self.driver).move_to_element_with_offset(element, x, 0).click().perform()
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
        ActionChains(self.driver).send_keys(Keys.ESCAPE).send_keys(Keys.ARROW_DOWN).perform()
        return ''

    # As an accessibility tool or a script presses the button: no pointer, no focus change.
    def invoke(self, name):
        self.js("document.getElementById(arguments[0]).click()", name)
        return self.closing()

    def contextmenu(self):
        focused = self.driver.switch_to.active_element
        ActionChains(self.driver).context_click(focused).perform()
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        return ''

    # Another tab takes the focus (the page is told: blur), then the page gets it back.
    def reactivate(self):
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.driver.close()
        self.driver.switch_to.window(page)
        browser.wait_for(self.driver, "return document.hasFocus()")
        return ''

    def clipboardpaste(self, text):
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1])", text)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('v').key_up(
            Keys.CONTROL).perform()
        return ''

    def announcements(self):
        return str(self.js("return window.kvintraAnnouncements"))

    # '(none)' when the focus is outside the window.
    def focused(self):
        return self.js("const a = document.activeElement;"
                       "if (a.closest('dialog')) return '(message)';"
                       "return a.closest('#Form1') ? a.id : '(none)'")

    def text(self, name):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.tagName === 'INPUT' ? e.value : e.textContent", name)

    def selected(self, name):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.value.substring(e.selectionStart, e.selectionEnd)", name)

    def messages(self):
        return str(self.js("return window.kvintraMessages.length"))

    def lastmessage(self):
        return self.js("const m = window.kvintraMessages; return m.length ? m[m.length - 1] : ''")

    def cue(self):
        return '1' if self.js("return document.getElementById('Form1')"
                              ".classList.contains('focus-cue')") else '0'


def main():
    site, language = sys.argv[1], sys.argv[2]
    with browser.serve(site) as url, browser.chromium(language) as driver:
        page = Page(driver, url)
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
