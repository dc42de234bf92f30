"""Kvintra's page as its visitors meet it, measured from what is on screen: the message in
view at every size and zoom, a page that says why it cannot start, a phone's tap and its
figures, forced colours, a field given ten million characters, and a new deployment that
reaches a returning visitor whatever the server's caching headers.
   visitor_test.py SITE ARTIFACTS"""

import contextlib
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time
import unittest

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

SITE, ARTIFACTS = sys.argv[1:3]
os.makedirs(ARTIFACTS, exist_ok=True)


def box(driver, selector):
    return driver.execute_script(
        "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,"
        " width: r.width, height: r.height, vw: document.documentElement.clientWidth,"
        " vh: document.documentElement.clientHeight};", selector)


def hit(driver, selector):
    """Whether a press in the middle of the element lands on it."""
    return driver.execute_script(
        "const e = document.querySelector(arguments[0]); const r = e.getBoundingClientRect();"
        "const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
        "return at === e || e.contains(at);", selector)


class Message(unittest.TestCase):
    # (name, window width, height, zoom): a desktop window, a phone, 200 % zoom.
    SIZES = [('wide', 1000, 700, 1), ('phone', 390, 844, 1), ('zoom200', 1000, 700, 2)]

    def test_the_message_is_a_small_box_in_the_middle_of_the_viewport(self):
        for name, width, height, zoom in self.SIZES:
            with self.subTest(name), browser.serve(SITE) as url, \
                    browser.chromium('sv-SE', width, height, mobile=name == 'phone') as driver:
                driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                    'width': width // zoom, 'height': height // zoom, 'deviceScaleFactor': zoom,
                    'mobile': name == 'phone'})
                browser.open_page(driver, url)
                driver.execute_script("document.getElementById('Edit3').value = 'abc';"
                                      "document.getElementById('Button1').click()")
                browser.wait_for(driver, "return document.getElementById('Message').open")
                dialog = box(driver, '#Message')
                self.assertGreaterEqual(dialog['left'], 0)
                self.assertGreaterEqual(dialog['top'], 0)
                self.assertLessEqual(dialog['right'], dialog['vw'])
                self.assertLessEqual(dialog['bottom'], dialog['vh'])
                self.assertLessEqual(abs(dialog['left'] - (dialog['vw'] - dialog['right'])), 1)
                self.assertLessEqual(abs(dialog['top'] - (dialog['vh'] - dialog['bottom'])), 1)
                self.assertLess(dialog['width'], 400)
                self.assertLess(dialog['height'], 200)
                for part in ('#MessageTitle', '#MessageText', '#MessageOK'):
                    self.assertTrue(hit(driver, part), f'{part} is covered or off screen')
                # The page behind takes no press.
                self.assertFalse(hit(driver, '#Button1'), 'the button is not behind the message')
                driver.save_screenshot(os.path.join(ARTIFACTS, f'kvintra-web-message-{name}.png'))
                ActionChains(driver).send_keys(Keys.ENTER).perform()
                browser.wait_for(driver, "return !document.getElementById('Message').open")


class Failure(unittest.TestCase):
    def test_a_page_that_cannot_load_its_module_says_so(self):
        # The module; the page's script, which never runs then (the notice comes late).
        for blocked in ('*kvintra-core.wasm', '*kvintra.js'):
            with self.subTest(blocked), browser.serve(SITE) as url, \
                    browser.chromium('sv-SE') as driver:
                driver.execute_cdp_cmd('Network.enable', {})
                driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': [blocked]})
                driver.get(url)
                browser.wait_for(driver, "return getComputedStyle(document.getElementById("
                                 "'Failure')).visibility === 'visible'"
                                 " && document.getElementById('Failure').offsetHeight > 0", 20)
                text = driver.find_element('id', 'Failure').text
                self.assertIn('Kvintra kunde inte starta', text)
                self.assertIn('ladda om sidan', text)
                self.assertTrue(hit(driver, '#Failure h1'))

    def test_a_browser_without_webassembly_is_told_so(self):
        with browser.serve(SITE) as url, browser.chromium('sv-SE') as driver:
            driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                   {'source': 'delete window.WebAssembly;'})
            driver.get(url)
            browser.wait_for(driver, "return !document.getElementById('Failure').hidden")
            text = driver.find_element('id', 'Failure').text
            self.assertIn('Kvintra kunde inte starta', text)
            self.assertIn('WebAssembly saknas', text)


class Field(unittest.TestCase):
    def test_ten_million_characters_still_give_the_one_message(self):
        with browser.serve(SITE) as url, browser.chromium('sv-SE') as driver:
            browser.open_page(driver, url)
            driver.execute_script("window.seen = [];"
                                  "document.getElementById('Message').addEventListener("
                                  "'close', () => seen.push(document.getElementById('MessageText')"
                                  ".textContent));"
                                  "document.getElementById('Edit2').value = '5'.repeat(1e7);"
                                  "document.getElementById('Button1').click()")
            browser.wait_for(driver, "return document.getElementById('Message').open")
            ActionChains(driver).send_keys(Keys.ENTER).perform()
            self.assertEqual(driver.execute_script("return seen"), ['Felaktig inmatning'])


class Phone(unittest.TestCase):
    def test_a_tap_on_the_button_brings_the_figures_into_view(self):
        with browser.serve(SITE) as url, \
                browser.chromium('sv-SE', 360, 640, mobile=True) as driver:
            browser.open_page(driver, url)
            driver.execute_script(
                "document.getElementById('Button1').scrollIntoView({block: 'end'})")
            self.assertFalse(driver.execute_script(
                "const r = document.getElementById('LR14').getBoundingClientRect();"
                "return r.top >= 0 && r.bottom <= innerHeight"))
            self.tap(driver, 'Button1')
            browser.wait_for(driver, "const r = document.getElementById('LR14')"
                             ".getBoundingClientRect(); return document.getElementById('LR14')"
                             ".textContent !== '' && r.top >= 0 && r.bottom <= innerHeight")
            self.assertEqual(driver.execute_script("return document.activeElement.id"), 'Button1')

    def test_a_tap_into_a_field_selects_its_text_so_a_digit_replaces_it(self):
        with browser.serve(SITE) as url, \
                browser.chromium('sv-SE', 390, 844, mobile=True) as driver:
            browser.open_page(driver, url)
            self.tap(driver, 'Edit5')
            ActionChains(driver).send_keys('7').perform()
            self.assertEqual(driver.execute_script(
                "return document.getElementById('Edit5').value"), '7')

    def test_the_figures_stand_right_aligned_under_their_header(self):
        with browser.serve(SITE) as url, \
                browser.chromium('sv-SE', 390, 844, mobile=True) as driver:
            browser.open_page(driver, url)
            driver.execute_script("document.getElementById('Button1').click()")
            # Each figure's text ends where its cell ends, as the header's column does.
            gaps = driver.execute_script(
                "return [...Array(15).keys()].map((j) => {"
                "  const e = document.getElementById('LR' + j); const text = document.createRange();"
                "  text.selectNodeContents(e);"
                "  return [e.id, e.getBoundingClientRect().right - text.getBoundingClientRect().right]; })")
            for name, gap in gaps:
                self.assertLess(abs(gap), 1, name)

    @staticmethod
    def tap(driver, name):
        place = box(driver, f'#{name}')
        point = {'x': place['left'] + place['width'] / 2, 'y': place['top'] + place['height'] / 2}
        driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                               {'type': 'touchStart', 'touchPoints': [point]})
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        time.sleep(0.3)


# Every box a user sees (the grid lines aside), as [name, left, top, right, bottom, cut]:
# cut when its text is wider or higher than its box.
BOXES = """
return [...document.querySelectorAll('#Form1 > [id]:not(.shape):not(dialog):not(.announcement)')]
  .map((e) => { const r = e.getBoundingClientRect();
    const cut = e.classList.contains('label') &&
      (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1);
    return [e.id, r.left, r.top, r.right, r.bottom, cut]; })
  .filter((b) => b[3] > b[1] && b[4] > b[2]);
"""


class Layouts(unittest.TestCase):
    def assert_nothing_overlaps_or_is_cut(self, driver):
        boxes = driver.execute_script(BOXES)
        self.assertGreater(len(boxes), 60)
        for i, (name, left, top, right, bottom, cut) in enumerate(boxes):
            self.assertFalse(cut, f'the text of {name} is cut')
            for other, l2, t2, r2, b2, _ in boxes[i + 1:]:
                # The designed fields stand 20 pixels apart and are 21 high: a pixel shared.
                overlap = (min(right, r2) - max(left, l2) > 1.5
                           and min(bottom, b2) - max(top, t2) > 1.5)
                self.assertFalse(overlap, f'{name} and {other} overlap')

    def flowing(self, driver):
        return driver.execute_script(
            "return getComputedStyle(document.getElementById('Form1')).display === 'grid'")

    def test_touch_screens_get_large_targets_at_every_size(self):
        # A tablet, and a phone on its side, lower than the designed window.
        for width, height in ((768, 1024), (844, 390)):
            with self.subTest(f'{width}x{height}'), browser.serve(SITE) as url, \
                    browser.chromium('sv-SE', width, height, mobile=True) as driver:
                browser.open_page(driver, url)
                driver.execute_script("document.getElementById('Button1').click()")
                self.assertTrue(self.flowing(driver))
                targets = driver.execute_script(
                    "return [...document.querySelectorAll('#Form1 > input, #Form1 > button')]"
                    ".map((e) => [e.id, e.getBoundingClientRect().height])")
                self.assertEqual(len(targets), 15)
                for name, size in targets:
                    self.assertGreaterEqual(size, 44, name)
                self.assertLessEqual(driver.execute_script(
                    "return document.documentElement.scrollWidth - innerWidth"), 0)
                self.assert_nothing_overlaps_or_is_cut(driver)

    def test_a_large_minimum_font_size_neither_overlaps_nor_cuts(self):
        for size in (0, 16, 24):
            with self.subTest(size), browser.serve(SITE) as url, \
                    browser.chromium('sv-SE', 1000, 700, minimum_font_size=size) as driver:
                browser.open_page(driver, url)
                driver.find_element('id', 'Button1').click()  # the figures shown too
                browser.wait_for(driver, "return document.fonts.status === 'loaded'")
                time.sleep(0.2)
                self.assertEqual(self.flowing(driver), size > 0, 'the layout chosen')
                self.assert_nothing_overlaps_or_is_cut(driver)

    def test_on_a_phone_the_help_text_wraps_by_paragraph(self):
        with browser.serve(SITE) as url, \
                browser.chromium('sv-SE', 390, 844, mobile=True) as driver:
            browser.open_page(driver, url)
            # Each line of the help that goes on in the next (it ends in a space) is followed
            # on the same line by the next one's first word, unless that word has no room.
            ragged = driver.execute_script("""
                const memo = document.getElementById('Memo1');
                const style = getComputedStyle(memo);
                const box = memo.getBoundingClientRect();
                const right = box.left + memo.clientLeft + memo.clientWidth
                    - parseFloat(style.paddingRight);
                const lines = [...memo.children];
                const out = [];
                lines.forEach((line, i) => {
                  const next = lines[i + 1];
                  if (!line.classList.contains('continues') || !next) return;
                  const own = document.createRange();  // the text, not its element's box
                  own.selectNodeContents(line);
                  const ends = [...own.getClientRects()].pop();
                  const text = next.firstChild;
                  const word = document.createRange();
                  word.setStart(text, 0);
                  word.setEnd(text, text.data.indexOf(' ') > 0 ? text.data.indexOf(' ') : text.data.length);
                  const starts = word.getBoundingClientRect();
                  if (starts.top !== ends.top && right - ends.right >= starts.width) {
                    out.push(line.textContent);
                  }
                });
                return out;""")
            self.assertEqual(ragged, [])


class ForcedColours(unittest.TestCase):
    def test_the_grid_lines_stay(self):
        with browser.serve(SITE) as url, browser.chromium('sv-SE', 1000, 700) as driver:
            driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                'features': [{'name': 'forced-colors', 'value': 'active'}]})
            browser.open_page(driver, url)
            self.assertTrue(driver.execute_script("return matchMedia('(forced-colors: active)')"
                                                  ".matches"))
            lines = driver.execute_script(
                "const text = getComputedStyle(document.getElementById('Form1')).color;"
                "return [...document.querySelectorAll('.shape')].map((s) =>"
                " [s.id, getComputedStyle(s).backgroundColor, text]);")
            self.assertEqual(len(lines), 13)
            for name, background, text in lines:
                self.assertEqual(background, text, name)


class _Deployments(http.server.SimpleHTTPRequestHandler):
    """Serves whichever deployment is current, with one caching policy."""
    current = None
    policy = ''

    def translate_path(self, path):
        self.directory = type(self).current
        return super().translate_path(path)

    def send_header(self, keyword, value):
        if keyword == 'Last-Modified' and self.policy == 'none':
            return
        super().send_header(keyword, value)

    def end_headers(self):
        if self.policy in ('max-age=600', 'no-cache'):
            self.send_header('Cache-Control', self.policy)
        super().end_headers()

    def log_message(self, *args):
        pass


class Update(unittest.TestCase):
    def deployments(self, folder):
        """Two builds of the site, the second with a visible change; the first's files a month
        old, so that a browser may keep them for days on Last-Modified alone."""
        first = os.path.join(folder, 'first')
        second = os.path.join(folder, 'second')
        shutil.copytree(SITE, first)
        shutil.copytree(SITE, second)
        for name in ('index.html', 'sw.js'):
            with open(os.path.join(second, name), encoding='utf-8') as f:
                text = f.read()
            text = (text.replace('<main id="app">', '<p id="Deployed">andra</p><main id="app">')
                    if name == 'index.html' else text + '\n// the second deployment\n')
            with open(os.path.join(second, name), 'w', encoding='utf-8') as f:
                f.write(text)
        month_ago = time.time() - 30 * 86400
        for root, _, files in os.walk(first):
            for name in files:
                os.utime(os.path.join(root, name), (month_ago, month_ago))
        return first, second

    def test_a_new_deployment_reaches_a_returning_visitor_by_the_second_visit(self):
        for policy in ('none', 'last-modified', 'max-age=600', 'no-cache'):
            with self.subTest(policy), tempfile.TemporaryDirectory() as folder:
                first, second = self.deployments(folder)
                handler = type('Handler', (_Deployments,), {'current': first, 'policy': policy})
                server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
                threading.Thread(target=server.serve_forever, daemon=True).start()
                url = f'http://127.0.0.1:{server.server_address[1]}/'
                try:
                    with browser.chromium('sv-SE') as driver:
                        browser.open_page(driver, url)
                        browser.wait_for_offline_copy(driver)
                        # Another app's cache on the same origin.
                        driver.execute_async_script(
                            "caches.open('another app').then(() => arguments[0]())")
                        handler.current = second
                        shown = []
                        for _ in range(2):
                            driver.get('about:blank')
                            browser.open_page(driver, url)
                            shown.append(driver.execute_script(
                                "return document.getElementById('Deployed') !== null"))
                            if shown[-1]:
                                break
                            # The visit lasts until the browser has installed the new build
                            # the page looked for, if it found one.
                            with contextlib.suppress(TimeoutException):
                                browser.wait_for(
                                    driver, "navigator.serviceWorker.getRegistration()"
                                    ".then((r) => { window.waiting = r.waiting !== null; });"
                                    "return window.waiting === true", 15)
                        self.assertTrue(shown[-1], f'visits after the deployment: {shown}')
                        self.assertTrue(driver.execute_async_script(
                            "caches.has('another app').then(arguments[0])"))
                finally:
                    server.shutdown()
                    server.server_close()


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'])
