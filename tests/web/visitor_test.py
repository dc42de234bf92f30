"""Kvintra's page as its visitors meet it, measured from what is on screen: the message in
view at every size and zoom, a page that says why it cannot start, a phone's tap and its
figures, forced colours, a field given ten million characters, and a new deployment that
reaches a returning visitor whatever the server's caching headers.
   visitor_test.py SITE ARTIFACTS"""

import contextlib
import email.utils
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time
import unittest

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
        for blocked in ('*kvintra-core.wasm', '*kvintra-core.js'):
            with self.subTest(blocked), browser.serve(SITE) as url, \
                    browser.chromium('sv-SE') as driver:
                driver.execute_cdp_cmd('Network.enable', {})
                driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': [blocked]})
                driver.get(url)
                browser.wait_for(driver, "return !document.getElementById('Failure').hidden")
                text = driver.find_element('id', 'Failure').text
                self.assertIn('Kvintra kunde inte starta', text)
                self.assertIn('ladda om sidan', text)
                self.assertTrue(hit(driver, '#Failure h1'))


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

    @staticmethod
    def tap(driver, name):
        place = box(driver, f'#{name}')
        point = {'x': place['left'] + place['width'] / 2, 'y': place['top'] + place['height'] / 2}
        driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                               {'type': 'touchStart', 'touchPoints': [point]})
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        time.sleep(0.3)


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
    worker_fetches = 0

    def translate_path(self, path):
        self.directory = type(self).current
        if path.startswith('/sw.js'):
            type(self).worker_fetches += 1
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
                            fetched = handler.worker_fetches
                            driver.get('about:blank')
                            browser.open_page(driver, url)
                            shown.append(driver.execute_script(
                                "return document.getElementById('Deployed') !== null"))
                            # The visit lasts until the page has looked for a new build, and
                            # the browser has installed one it found.
                            for _ in range(200):
                                if handler.worker_fetches > fetched:
                                    break
                                time.sleep(0.05)
                            browser.wait_for(driver, "navigator.serviceWorker.getRegistration()"
                                             ".then((r) => { window.settled = !r.installing; });"
                                             "return window.settled === true")
                        self.assertTrue(shown[-1], f'visits after the deployment: {shown}')
                        self.assertTrue(driver.execute_async_script(
                            "caches.has('another app').then(arguments[0])"))
                finally:
                    server.shutdown()
                    server.server_close()


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'])
