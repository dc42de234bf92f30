"""Kvintra's page in a browser, as its users meet it: a coupon typed with real keys in
Swedish and in English, the figures compared with the calculation's; the message for a bad
value; every control's box at 1× against the window's description; the phone layout; a
reload without a network after one visit; what the browser needs to offer installing it;
the names a screen reader reads.
   page_test.py SITE EXPECTED_FIGURES LAYOUT_JSON [--engine=chromium|firefox|webkit]
   (EXPECTED_FIGURES and LAYOUT_JSON: programs, run by Node)"""

import json
import os
import sys
import unittest
from urllib.parse import quote

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

ENGINE = browser.engine_argument(sys.argv)
SITE, EXPECTED_FIGURES, LAYOUT_JSON = sys.argv[1:4]


def expected_figures(separator, coupon):
    return browser.expected_figures(EXPECTED_FIGURES, separator, coupon)


LAYOUT = browser.layout(LAYOUT_JSON)
OUTPUTS = browser.outputs(LAYOUT)


def shown(tab, names=OUTPUTS):
    return tab.js(
        "return arguments[0].map((n) => document.getElementById(n).textContent)", names)


def message_state(tab):
    return tab.js(
        "const m = document.getElementById('Message');"
        "return {open: m.open, title: m.querySelector('h2').textContent,"
        " text: m.querySelector('p').textContent, focus: document.activeElement.id,"
        " dialogs: document.querySelectorAll('dialog[open]').length}")


def click(tab, name):
    tab.click(*tab.center(name))


def open_tab(*args, **kwargs):
    return browser.open_tab(ENGINE, *args, **kwargs)


class EndToEnd(unittest.TestCase):
    def run_coupon(self, language, separator):
        with browser.serve(SITE) as url, open_tab(language) as tab:
            browser.open_page(tab, url)
            for value in browser.COUPON:  # each field's text is selected when Enter reaches it
                tab.type(value)
                tab.press('Enter')
            tab.press('Enter')  # on the button: calculates
            browser.wait_for(tab, browser.CALCULATED)
            self.assertEqual(shown(tab), expected_figures(separator, browser.COUPON))
            self.assertEqual(tab.js("return document.activeElement.id"), 'Button1')
            before = shown(tab)

            # A bad value: one message, closed by Enter, Space or Escape; nothing else changes.
            click(tab, 'Edit7')
            tab.press('a', control=True)
            tab.type('abc')
            for closing_key in ('Enter', ' ', 'Escape'):
                click(tab, 'Button1')
                state = message_state(tab)
                self.assertEqual((state['open'], state['dialogs']), (True, 1))
                self.assertEqual((state['title'], state['text']), ('Kvintra', 'Felaktig inmatning'))
                self.assertEqual(state['focus'], 'MessageOK')
                tab.press(closing_key)
                browser.wait_for(tab, "return !document.getElementById('Message').open")
                self.assertEqual(tab.js("return document.activeElement.id"),
                                 'Button1', f'after {closing_key!r}')
                self.assertEqual(shown(tab), before)
            self.assertEqual(tab.js("return document.getElementById('Edit7').value"), 'abc')

    # The message opened over a field (the button invoked by the program, as by a screen
    # reader's action): as it closes, the focus is on the button already when the dialog
    # says it closed, never first back in the field for a frame.
    def test_the_focus_is_on_the_button_as_the_message_closes(self):
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            tab.js("window.focusAtClose = [];"
                   "window.addEventListener('close', () =>"
                   " focusAtClose.push(document.activeElement.id), true)")
            for closing_key in ('Enter', ' ', 'Escape'):
                click(tab, 'Edit7')
                tab.press('a', control=True)
                tab.type('abc')
                tab.js("document.getElementById('Button1').click()")
                self.assertEqual(message_state(tab)['focus'], 'MessageOK')
                tab.press(closing_key)
                browser.wait_for(tab, "return focusAtClose.length > 0")
                self.assertEqual(tab.js("return focusAtClose.splice(0)"), ['Button1'],
                                 f'after {closing_key!r}')

    def test_swedish(self):
        self.run_coupon('sv-SE', ',')

    def test_english(self):
        self.run_coupon('en-US', '.')


# What a hardened host sends: no inline styles, no inline scripts.
STRICT_POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
                 "object-src 'none'; base-uri 'none'")


# The style sheet's requests the page made.
SHEET_REQUESTS = ("return performance.getEntriesByType('resource')"
                  ".filter((e) => e.name.endsWith('/style.css')).length")


class WideLayout(unittest.TestCase):
    # Served as it is, the page's style sheet is the one written into it, which its own
    # policy allows: nothing is fetched before the first paint. Under the strictest policy a
    # host may send, which refuses that copy, the page fetches the sheet as a file.
    HOSTS = [('plain', {}, 0), ('strict', {'Content-Security-Policy': STRICT_POLICY}, 1)]

    def test_every_box_is_the_designed_one_at_1x(self):
        for host, headers, sheet_requests in self.HOSTS:
            with self.subTest(host), browser.serve(SITE, headers=headers) as url, \
                    open_tab('sv-SE', 1000, 700) as tab:
                browser.open_page(tab, url)
                browser.wait_for(tab, "return document.fonts.status === 'loaded'")
                self.assertEqual(tab.js(SHEET_REQUESTS), sheet_requests)
                self.check_the_window(tab)

    def check_the_window(self, tab):
        boxes = tab.js(
            "const f = document.getElementById('Form1').getBoundingClientRect();"
            "const out = {Form1: [f.width, f.height, devicePixelRatio]};"
            "for (const e of document.querySelectorAll('#Form1 .part > [id]')) {"
            "  const r = e.getBoundingClientRect();"
            "  out[e.id] = [r.left - f.left, r.top - f.top, r.width, r.height]; }"
            "return out;")
        self.assertEqual(boxes['Form1'], [627, 414, 1])
        for control in LAYOUT:
            designed = [control['left'], control['top'], control['width'], control['height']]
            box = boxes[control['name']]
            if control['grows']:  # as designed, or wider to fit its text, in its row
                self.assertEqual(box[1::2], designed[1::2], control['name'])
                self.assertGreaterEqual(box[2], designed[2], control['name'])
            else:
                self.assertEqual(box, designed, control['name'])
        faces = tab.js(
            "return ['11px Tahoma', '11px \"MS Sans Serif\"'].map((f) => document.fonts.check(f))"
            ".concat([getComputedStyle(document.getElementById('Label39')).fontFamily])")
        self.assertEqual(faces, [True, True, '"MS Sans Serif", "MS Sans Serif fallback", sans-serif'])
        # Both faces loaded: a font the browser refuses falls back silently.
        loaded = tab.js(
            "return [...document.fonts].map((f) => f.family.replace(/\"/g, '') + ' ' + f.status)"
            ".filter((f) => !f.includes(' fallback ')).sort()")
        self.assertEqual(loaded, ['MS Sans Serif loaded', 'Tahoma loaded'])
        # And each draws its text (a face cut without its glyphs' images draws nothing).
        inked = tab.js(
            "return ['Label22', 'Label39'].map((label) => {"
            "  const c = document.createElement('canvas'); c.width = 200; c.height = 20;"
            "  const g = c.getContext('2d');"
            "  g.font = getComputedStyle(document.getElementById(label)).font;"
            "  g.fillText('Ett program från Brivena', 0, 14);"
            "  return g.getImageData(0, 0, 200, 20).data.filter((v, i) => i % 4 === 3 && v)"
            "    .length; })")
        self.assertTrue(all(n > 100 for n in inked), inked)
        # The help panel scrolls down only: no line is wider than it.
        self.assertEqual(tab.js("const m = document.getElementById('Memo1');"
                                "return m.scrollWidth - m.clientWidth"), 0)
        # And the button takes a click.
        click(tab, 'Button1')
        browser.wait_for(tab, browser.CALCULATED)


# The width of a text in an element's font.
TEXT_WIDTH = ("const pen = document.createElement('canvas').getContext('2d');"
              "pen.font = getComputedStyle(document.getElementById(arguments[0])).font;"
              "return pen.measureText(arguments[1]).width;")


class Phone(unittest.TestCase):
    def test_without_sideways_scrolling_every_control_takes_a_finger(self):
        with browser.serve(SITE) as url, open_tab('sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            sizes = tab.js("return [document.documentElement.scrollWidth, innerWidth]")
            self.assertLessEqual(sizes[0], sizes[1])
            self.assertEqual(sizes[1], 390)
            with self.subTest('a touch screen'):
                browser.needs(self, ['chromium'], 'the one driver that emulates a touch screen')
                self.assertGreater(tab.js("return navigator.maxTouchPoints"), 0)
            press = tab.tap if tab.touch else tab.click
            # A field still takes any text, and a tap on the button calculates.
            press(*browser.center_in_view(tab, 'Edit2'))
            tab.press('a', control=True)
            tab.type('7x')
            self.assertEqual(tab.js("return document.getElementById('Edit2').value"), '7x')
            tab.press('a', control=True)
            tab.type('70')
            press(*browser.center_in_view(tab, 'Button1'))
            browser.wait_for(tab, browser.CALCULATED)
            coupon = ['50', '70'] + ['50'] * 11 + ['0']
            self.assertEqual(shown(tab), expected_figures(',', coupon))

            # Every field, the button and every figure (now shown) can be seen and touched.
            reachable = [c['name'] for c in LAYOUT if c['kind'] in ('edit', 'button')] + OUTPUTS
            for name in reachable:
                box = tab.js(
                    "const e = document.getElementById(arguments[0]);"
                    "e.scrollIntoView({block: 'center'});"
                    "const r = e.getBoundingClientRect();"
                    "const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
                    "return [r.left, r.right, r.width, r.height, hit === e || e.contains(hit),"
                    " e.getAttribute('inputmode'), e.getAttribute('enterkeyhint')];", name)
                self.assertGreaterEqual(box[0], 0, name)
                self.assertLessEqual(box[1], 390, name)
                self.assertTrue(box[4], f'{name} is covered or off screen')
                # A finger's target: 40 pixels high on a row of 44, and a field wide
                # enough for "100" twice over.
                if name.startswith('Edit') or name == 'Button1':
                    self.assertGreaterEqual(box[3], 40, name)
                if name.startswith('Edit'):
                    self.assertGreaterEqual(box[2], 2 * tab.js(TEXT_WIDTH, name, '100'), name)
                    self.assertEqual(box[5], 'numeric', name)
                    self.assertEqual(box[6], 'next', name)  # Enter never calculates in a field
            tops = tab.js("return [...Array(14).keys()].map((i) =>"
                          " document.getElementById('Edit' + (i + 1)).getBoundingClientRect().top)")
            self.assertGreaterEqual(min(b - a for a, b in zip(tops, tops[1:])), 44)


class Offline(unittest.TestCase):
    def test_after_one_visit_it_opens_and_calculates_without_a_network(self):
        with open_tab('sv-SE') as tab:
            with browser.serve(SITE) as url:
                browser.open_page(tab, url)
                browser.wait_for_offline_copy(tab)
            # The server is gone; in Chromium the browser is also told it has no network, and
            # its own HTTP cache is off: only the service worker can answer.
            if ENGINE == 'chromium':
                tab.cdp('Network.enable')
                tab.cdp('Network.setCacheDisabled', {'cacheDisabled': True})
                tab.cdp('Network.emulateNetworkConditions', {
                    'offline': True, 'latency': 0, 'downloadThroughput': -1,
                    'uploadThroughput': -1})
            browser.open_page(tab, url)
            click(tab, 'Button1')
            self.assertEqual(shown(tab), expected_figures(',', ['50'] * 13 + ['0']))
            # An address with a coupon, too.
            tab.get('about:blank')
            browser.open_page(tab, f'{url}#{fragment_of(browser.COUPON)}')
            browser.wait_for(tab, browser.CALCULATED)
            self.assertEqual(shown(tab), expected_figures(',', browser.COUPON))


FIELDS = browser.fields(LAYOUT)
DEFAULTS = ['50'] * 13 + ['0']


def fields(tab):
    return tab.js("return arguments[0].map((n) => document.getElementById(n).value)", FIELDS)


def fragment_of(texts):
    """The address's fragment for a coupon: "kupong=" and the texts, escaped where needed."""
    return 'kupong=' + ','.join(quote(text, safe='$+') for text in texts)


# The state after opening: the focus and selection of a fresh start, no message.
FRESH = ("const e = document.getElementById('Edit1');"
         "return [document.activeElement.id, e.selectionStart, e.selectionEnd === e.value.length,"
         " document.getElementById('Message').open]")


class CouponInTheAddress(unittest.TestCase):
    def visit(self, tab, url, fragment):
        tab.get('about:blank')  # a new load, not a move within the page
        browser.open_page(tab, f'{url}#{fragment}')

    def test_an_address_with_a_coupon_opens_it_calculated(self):
        coupons = {
            'plain': browser.COUPON,
            'odd spellings': ['$1F', '+50', '0x10', '007', '-0'] + ['50'] * 8 + ['0'],
        }
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            for name, coupon in coupons.items():
                with self.subTest(name):
                    self.visit(tab, url, fragment_of(coupon))
                    browser.wait_for(tab, browser.CALCULATED)
                    self.assertEqual(fields(tab), coupon)
                    self.assertEqual(shown(tab), expected_figures(',', coupon))
                    self.assertEqual(tab.js(FRESH), ['Edit1', 0, True, False])
                    self.assertEqual(tab.js("return location.hash"), '#' + fragment_of(coupon))

    def test_a_coupon_that_does_not_calculate_fills_the_fields_and_gives_the_one_message(self):
        coupon = ['abc'] + ['50'] * 12 + ['0']
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            self.visit(tab, url, fragment_of(coupon))
            state = message_state(tab)
            self.assertEqual((state['open'], state['dialogs'], state['text']),
                             (True, 1, 'Felaktig inmatning'))
            self.assertEqual(fields(tab), coupon)
            self.assertEqual(shown(tab), [''] * 17)

    def test_a_fragment_that_holds_no_coupon_is_ignored_quietly(self):
        foreign = {
            'another page part': 'top',
            'two texts': 'kupong=50,50',
            'fifteen texts': fragment_of(DEFAULTS + ['50']),
            'not UTF-8': 'kupong=%FF' + ',50' * 12 + ',0',
            'a broken escape': 'kupong=%5' + ',50' * 12 + ',0',
            'too long for a field': fragment_of(['7' * 10001] + DEFAULTS[1:]),
        }
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            for name, fragment in foreign.items():
                with self.subTest(name):
                    self.visit(tab, url, fragment)
                    self.assertEqual(fields(tab), DEFAULTS)
                    self.assertEqual(shown(tab), [''] * 17)
                    self.assertEqual(tab.js(FRESH), ['Edit1', 0, True, False])

    def test_each_calculation_puts_the_coupon_in_the_address_without_a_new_history_entry(self):
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            entries = tab.js("return history.length")
            tab.type('60')
            click(tab, 'Button1')
            coupon = ['60'] + DEFAULTS[1:]
            browser.wait_for(tab, "return location.hash === arguments[0]", 10,
                             '#' + fragment_of(coupon))
            click(tab, 'Edit2')
            tab.press('a', control=True)
            tab.type(' 5 %')  # a text that does not calculate: the address stays
            click(tab, 'Button1')
            tab.press('Escape')
            self.assertEqual(tab.js("return [location.hash, history.length]"),
                             ['#' + fragment_of(coupon), entries])


class Installable(unittest.TestCase):
    def test_the_home_screen_icons(self):
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            # The manifest's icons, and the one iOS puts on the home screen (180 × 180).
            sizes = tab.js(
                "const touch = document.querySelector('link[rel=\"apple-touch-icon\"]');"
                "return Promise.all(['icon-192.png', 'icon-512.png', touch && touch.href]"
                "  .map((src) => new Promise((ok) => {"
                "  if (!src) { ok(0); return; }"
                "  const image = new Image(); image.onload = () => ok(image.naturalWidth);"
                "  image.onerror = () => ok(0); image.src = src; })));")
            self.assertEqual(sizes, [192, 512, 180])

    def test_chromium_offers_to_install_it(self):
        browser.needs(self, ['chromium'], 'the one that tells whether it would offer to install')
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            browser.wait_for_offline_copy(tab)
            manifest = tab.cdp('Page.getAppManifest')
            self.assertEqual(manifest['errors'], [])
            data = json.loads(manifest['data'])
            self.assertEqual((data['name'], data['short_name']), ('Kvintra', 'Kvintra'))
            self.assertEqual(tab.cdp('Page.getInstallabilityErrors'),
                             {'installabilityErrors': []})


class Accessibility(unittest.TestCase):
    def test_chromium_the_names_a_screen_reader_reads(self):
        browser.needs(self, ['chromium'], 'the one driver that reads the accessibility tree')
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            click(tab, 'Button1')
            browser.wait_for(tab, "return document.getElementById('Announcement')"
                             ".textContent !== ''")
            tree = tab.cdp('Accessibility.getFullAXTree')['nodes']
            by_id = {n['nodeId']: n for n in tree}

            def value(n, key):
                return n.get(key, {}).get('value')

            def text_under(n):
                texts = []
                for child in n.get('childIds', []):
                    c = by_id.get(child)
                    if c:
                        texts.append(value(c, 'name') if value(c, 'role') == 'StaticText'
                                     else text_under(c))
                return ''.join(t for t in texts if t)

            named = {}
            for n in tree:
                if not n.get('ignored') and value(n, 'name'):
                    named.setdefault(value(n, 'name'), []).append(n)
            figures = dict(zip(OUTPUTS, shown(tab)))
            for control in LAYOUT:
                name = control['accessibleName']
                if not name:
                    continue
                self.assertTrue(name in named, f"{control['name']} has no node named {name!r}")
                n = named[name][0]
                role = value(n, 'role')
                if control['kind'] == 'edit':
                    self.assertEqual(role, 'textbox', name)
                elif control['kind'] == 'memo':
                    self.assertEqual(role, 'region', name)
                else:  # a figure with its row's name
                    self.assertEqual(text_under(n), figures[control['name']], name)
            polite = [n for n in tree if any(p['name'] == 'live' and p['value']['value'] == 'polite'
                                             for p in n.get('properties', []))
                      and text_under(n)]
            self.assertTrue(any(figures['LMv'] in text_under(n) for n in polite),
                            'no polite live region tells of the new figures')


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'] + sys.argv[4:])
