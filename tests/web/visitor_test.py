"""Kvintra's page as its visitors meet it, measured from what is on screen: the message in
view at every size and zoom, a page that says why it cannot start, a phone's tap and its
figures, forced colours, a field given ten million characters, and a new deployment that
reaches a returning visitor whatever the server's caching headers.
   visitor_test.py SITE ARTIFACTS [--engine=chromium|firefox|webkit]"""

import contextlib
import os
import shutil
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

ENGINE = browser.engine_argument(sys.argv)
SITE, ARTIFACTS = sys.argv[1:3]
os.makedirs(ARTIFACTS, exist_ok=True)


def open_tab(*args, **kwargs):
    return browser.open_tab(ENGINE, *args, **kwargs)


def copy_of_site(folder, without=()):
    """A copy of the site in `folder`, without the files named."""
    site = os.path.join(folder, 'site')
    shutil.copytree(SITE, site)
    for name in without:
        os.remove(os.path.join(site, name))
    return site





def box(tab, selector):
    return tab.js(
        "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,"
        " width: r.width, height: r.height, vw: document.documentElement.clientWidth,"
        " vh: document.documentElement.clientHeight};", selector)


def hit(tab, selector):
    """Whether a press in the middle of the element lands on it."""
    return tab.js(
        "const e = document.querySelector(arguments[0]); const r = e.getBoundingClientRect();"
        "const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
        "return at === e || e.contains(at);", selector)


class Message(unittest.TestCase):
    # (name, window width, height, zoom): a desktop window, a phone, 200 % zoom (which only
    # Chromium's driver can set).
    SIZES = [('wide', 1000, 700, 1), ('phone', 390, 844, 1), ('zoom200', 1000, 700, 2)]

    def test_the_message_is_a_small_box_in_the_middle_of_the_viewport(self):
        for name, width, height, zoom in self.SIZES:
            with self.subTest(name):
                if zoom != 1:
                    browser.needs(self, ['chromium'], 'the one driver that sets a zoom')
                with browser.serve(SITE) as url, \
                        open_tab('sv-SE', width, height, mobile=name == 'phone') as tab:
                    if zoom != 1:
                        tab.cdp('Emulation.setDeviceMetricsOverride', {
                            'width': width // zoom, 'height': height // zoom,
                            'deviceScaleFactor': zoom, 'mobile': False})
                    browser.open_page(tab, url)
                    tab.js("document.getElementById('Edit3').value = 'abc';"
                           "document.getElementById('Button1').click()")
                    browser.wait_for(tab, "return document.getElementById('Message').open")
                    dialog = box(tab, '#Message')
                    self.assertGreaterEqual(dialog['left'], 0)
                    self.assertGreaterEqual(dialog['top'], 0)
                    self.assertLessEqual(dialog['right'], dialog['vw'])
                    self.assertLessEqual(dialog['bottom'], dialog['vh'])
                    self.assertLessEqual(abs(dialog['left'] - (dialog['vw'] - dialog['right'])), 1)
                    self.assertLessEqual(abs(dialog['top'] - (dialog['vh'] - dialog['bottom'])), 1)
                    self.assertLess(dialog['width'], 400)
                    self.assertLess(dialog['height'], 200)
                    for part in ('#MessageTitle', '#MessageText', '#MessageOK'):
                        self.assertTrue(hit(tab, part), f'{part} is covered or off screen')
                    # The page behind takes no press.
                    self.assertFalse(hit(tab, '#Button1'), 'the button is not behind the message')
                    # Every text of the message in the message's own colour: the OK button's
                    # too, which a browser's system colours may grey as if it were disabled.
                    colours = tab.js(
                        "return ['#MessageTitle', '#MessageText', '#MessageOK', '#Message']"
                        ".map((s) => getComputedStyle(document.querySelector(s)).color)")
                    self.assertEqual(len(set(colours)), 1, colours)
                    tab.screenshot(
                        os.path.join(ARTIFACTS, f'kvintra-web-message-{name}-{ENGINE}.png'))
                    tab.press('Enter')
                    browser.wait_for(tab, "return !document.getElementById('Message').open")


class Failure(unittest.TestCase):
    def test_a_page_that_cannot_load_its_module_says_so(self):
        # The module; the page's script, which never runs then (the notice comes late).
        for missing in ('kvintra-core.wasm', 'kvintra.js'):
            with self.subTest(missing), tempfile.TemporaryDirectory() as folder:
                with browser.serve(copy_of_site(folder, [missing])) as url, \
                        open_tab('sv-SE') as tab:
                    tab.get(url)
                    browser.wait_for(tab, "return getComputedStyle(document.getElementById("
                                     "'Failure')).visibility === 'visible'"
                                     " && document.getElementById('Failure').offsetHeight > 0", 20)
                    text = tab.js("return document.getElementById('Failure').innerText")
                    self.assertIn('Kvintra kunde inte starta', text)
                    self.assertIn('ladda om sidan', text)
                    self.assertTrue(hit(tab, '#Failure h1'))
                    # Only the notice: the window that cannot work is gone.
                    self.assertEqual(tab.js("return document.getElementById('app')"
                                            ".getBoundingClientRect().height"), 0)
                    self.assertFalse(hit(tab, '#Button1'), 'the dead window is on screen')

    def test_a_browser_without_webassembly_is_told_so(self):
        with tempfile.TemporaryDirectory() as folder:
            site = copy_of_site(folder)
            # A script before the page's own takes WebAssembly away.
            with open(os.path.join(site, 'no-webassembly.js'), 'w', encoding='utf-8') as f:
                f.write('delete window.WebAssembly;\n')
            page = os.path.join(site, 'index.html')
            with open(page, encoding='utf-8') as f:
                html = f.read()
            with open(page, 'w', encoding='utf-8') as f:
                f.write(html.replace('<script src="kvintra.js"',
                                     '<script src="no-webassembly.js"></script>\n'
                                     '<script src="kvintra.js"'))
            with browser.serve(site) as url, open_tab('sv-SE') as tab:
                tab.get(url)
                browser.wait_for(tab, "return !document.getElementById('Failure').hidden")
                text = tab.js("return document.getElementById('Failure').innerText")
                self.assertIn('Kvintra kunde inte starta', text)
                self.assertIn('WebAssembly saknas', text)


class Field(unittest.TestCase):
    def test_ten_million_characters_still_give_the_one_message(self):
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            tab.js("window.seen = [];"
                   "document.getElementById('Message').addEventListener("
                   "'close', () => seen.push(document.getElementById('MessageText')"
                   ".textContent));"
                   "document.getElementById('Edit2').value = '5'.repeat(1e7);"
                   "document.getElementById('Button1').click()")
            browser.wait_for(tab, "return document.getElementById('Message').open")
            tab.press('Enter')
            browser.wait_for(tab, "return !document.getElementById('Message').open")
            self.assertEqual(tab.js("return seen"), ['Felaktig inmatning'])


# Every control's box and, for a label, its text's, in the page's coordinates (not the
# viewport's): what must not move. A control not shown, or a label without a text, has none.
PLACES = """
const places = {};
for (const e of document.querySelectorAll('#Form1 .part > [id]')) {
  if (!e.getClientRects().length || (e.classList.contains('label') && !e.textContent)) continue;
  const box = e.getBoundingClientRect();
  const text = document.createRange();
  text.selectNodeContents(e);
  const ink = e.classList.contains('label') ? text.getBoundingClientRect() : null;
  places[e.id] = [box.left, box.top + scrollY, box.width, box.height].concat(
      ink ? [ink.left, ink.top + scrollY, ink.width] : []);
}
return places;
"""


def moved(before, after):
    """The controls shown in both whose box or whose text is not where it was."""
    return sorted(name for name, place in before.items() if name in after and after[name] != place)


# Whether the results, from their headers down to the mean, are on screen.
RESULTS_IN_VIEW = """
const top = Math.min(...['Label8', 'Label17'].map((id) =>
    document.getElementById(id).getBoundingClientRect().top));
const bottom = document.getElementById('LMv').getBoundingClientRect().bottom;
return document.getElementById('LMv').textContent !== '' && top >= 0 && bottom <= innerHeight;
"""


class PhoneTask(unittest.TestCase):
    def test_fourteen_figures_typed_and_every_result_on_screen(self):
        """A phone user's whole task: the page opened, fourteen figures typed with Enter
        between them, Beräkna pressed (a tap where the driver gives one): every result, the
        sum and the mean on screen, and nothing of the window moved."""
        with browser.serve(SITE) as url, open_tab('sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            browser.wait_for(tab, "return document.fonts.status === 'loaded'")
            for value in browser.COUPON:
                tab.type(value)
                tab.press('Enter')
            self.assertEqual(tab.js("return document.activeElement.id"), 'Button1')
            button = browser.center_in_view(tab, 'Button1', 'nearest')
            before = tab.js(PLACES)
            (tab.tap if tab.touch else tab.click)(*button)
            browser.wait_for(tab, RESULTS_IN_VIEW)
            browser.wait_for(tab, browser.FRAMES)
            self.assertEqual(tab.js("return document.getElementById('Edit14').value"), '0')
            self.assertEqual(moved(before, tab.js(PLACES)), [])

    def test_nothing_moves_from_the_first_paint_to_ready(self):
        # The page as first painted is the page without its script, which starts it; here
        # in the window's faces, which the script names once they have come (that the
        # stand-ins leave every box where it is is the phone tests' check).
        for name, width, height in (('wide', 1000, 700), ('phone', 390, 844)):
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                places = []
                for served in (copy_of_site(folder, ['kvintra.js']), SITE):
                    with browser.serve(served) as url, \
                            open_tab('sv-SE', width, height, mobile=name == 'phone') as tab:
                        tab.get(url)
                        if served != SITE:
                            tab.js("document.documentElement.classList.add('faces')")
                        browser.wait_for(tab, "return document.fonts.status === 'loaded'")
                        browser.wait_for(tab, browser.FRAMES)
                        places.append(tab.js(PLACES))
                self.assertEqual(moved(*places), [])


class Phone(unittest.TestCase):
    def test_a_tap_into_a_field_selects_its_text_so_a_digit_replaces_it(self):
        browser.needs(self, ['chromium', 'firefox'],
                      "WebKitGTK's driver sends a touch as a mouse's press")
        with browser.serve(SITE) as url, open_tab('sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            tab.tap(*tab.center('Edit5'))
            browser.wait_for(tab, "const e = document.getElementById('Edit5');"
                             "return document.activeElement === e && e.selectionStart === 0"
                             " && e.selectionEnd === e.value.length")
            tab.type('7')
            self.assertEqual(tab.js("return document.getElementById('Edit5').value"), '7')


# Every box a user sees (the grid lines aside), as [name, left, top, right, bottom, cut]:
# cut when its text is wider or higher than its box.
BOXES = """
return [...document.querySelectorAll('#Form1 .part > [id]:not(.shape)')]
  .map((e) => { const r = e.getBoundingClientRect();
    const cut = e.classList.contains('label') &&
      (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1);
    return [e.id, r.left, r.top, r.right, r.bottom, cut]; })
  .filter((b) => b[3] > b[1] && b[4] > b[2]);
"""


class Layouts(unittest.TestCase):
    def assert_nothing_overlaps_or_is_cut(self, tab):
        boxes = tab.js(BOXES)
        self.assertGreater(len(boxes), 60)
        for i, (name, left, top, right, bottom, cut) in enumerate(boxes):
            self.assertFalse(cut, f'the text of {name} is cut')
            for other, l2, t2, r2, b2, _ in boxes[i + 1:]:
                # The designed fields stand 20 pixels apart and are 21 high: a pixel shared.
                overlap = (min(right, r2) - max(left, l2) > 1.5
                           and min(bottom, b2) - max(top, t2) > 1.5)
                self.assertFalse(overlap, f'{name} and {other} overlap')

    def flowing(self, tab):
        return tab.js(
            "return getComputedStyle(document.getElementById('Form1')).display === 'grid'")

    def test_touch_screens_get_large_targets_at_every_size(self):
        browser.needs(self, ['chromium'], 'the one driver that emulates a touch screen')
        # A tablet, and a phone on its side, lower than the designed window.
        for width, height in ((768, 1024), (844, 390)):
            with self.subTest(f'{width}x{height}'), browser.serve(SITE) as url, \
                    open_tab('sv-SE', width, height, mobile=True) as tab:
                browser.open_page(tab, url)
                tab.js("document.getElementById('Button1').click()")
                self.assertTrue(self.flowing(tab))
                # Each 40 pixels high, on rows 44 apart.
                targets = tab.js(
                    "return [...document.querySelectorAll('#Form1 .part > input, #Form1 .part > button')]"
                    ".map((e) => [e.id, e.getBoundingClientRect().height, e.getBoundingClientRect().top])")
                self.assertEqual(len(targets), 15)
                for name, size, _ in targets:
                    self.assertGreaterEqual(size, 40, name)
                tops = [top for _, _, top in targets]
                self.assertGreaterEqual(min(b - a for a, b in zip(tops, tops[1:])), 44)
                self.assertLessEqual(tab.js(
                    "return document.documentElement.scrollWidth - innerWidth"), 0)
                self.assert_nothing_overlaps_or_is_cut(tab)

    def test_a_large_minimum_font_size_neither_overlaps_nor_cuts(self):
        browser.needs(self, ['chromium', 'firefox'],
                      "WebKitGTK's MiniBrowser has no minimum font size")
        for size in (0, 16, 24):
            with self.subTest(size), browser.serve(SITE) as url, \
                    open_tab('sv-SE', 1000, 700, minimum_font_size=size) as tab:
                browser.open_page(tab, url)
                tab.js("document.getElementById('Button1').click()")  # the figures shown too
                browser.wait_for(tab, "return document.fonts.status === 'loaded'")
                browser.wait_for(tab, browser.FRAMES)
                if size > 0:  # (its rules come as a sheet of their own)
                    browser.wait_for(tab, "return document.documentElement.classList"
                                     ".contains('flowing')")
                self.assertEqual(self.flowing(tab), size > 0, 'the layout chosen')
                self.assert_nothing_overlaps_or_is_cut(tab)

    def test_on_a_phone_the_help_text_wraps_by_paragraph(self):
        with browser.serve(SITE) as url, open_tab('sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            # Each line of the help that goes on in the next (it ends in a space) is followed
            # on the same line by the next one's first word, unless that word has no room.
            ragged = tab.js("""
                const memo = document.getElementById('Memo1');
                const style = getComputedStyle(memo);
                const box = memo.getBoundingClientRect();
                const right = box.left + memo.clientLeft + memo.clientWidth
                    - parseFloat(style.paddingRight);
                const lines = [...memo.children];
                const pen = document.createElement('canvas').getContext('2d');
                pen.font = style.font;
                const space = pen.measureText(' ').width;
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
                  // (The room for the word and the space before it, which an engine may
                  // leave out of the line's end where the line broke.)
                  if (starts.top !== ends.top && right - ends.right >= starts.width + space) {
                    out.push(line.textContent);
                  }
                });
                return out;""")
            self.assertEqual(ragged, [])
            # A heading stays a line of its own: the next line starts below it.
            joined = tab.js("""
                const lines = [...document.getElementById('Memo1').children];
                return lines.filter((line) => line.textContent.startsWith('Exempel'))
                  .filter((line) => {
                    const own = document.createRange();
                    own.selectNodeContents(line);
                    const next = document.createRange();
                    next.selectNodeContents(line.nextElementSibling);
                    return next.getClientRects()[0].top < own.getClientRects()[0].bottom;
                  }).map((line) => line.textContent);""")
            self.assertEqual(joined, [])


class Languages(unittest.TestCase):
    # The user's language as a tag Intl refuses: WebKit reports the C locale (LANG=C.UTF-8,
    # many a container's) as "C".
    def test_a_language_intl_refuses_still_calculates_in_the_browsers_format(self):
        with browser.serve(SITE) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            tab.js("for (const [name, value] of [['languages', ['C']], ['language', 'C']]) {"
                   "  Object.defineProperty(navigator, name, {value, configurable: true}); }"
                   "window.dispatchEvent(new Event('languagechange'));")
            self.check_a_click(tab)

    def test_webkit_in_the_c_locale_calculates(self):
        browser.needs(self, ['webkit'], 'the one that reports the C locale as a language')
        with browser.serve(SITE) as url, open_tab('C') as tab:
            browser.open_page(tab, url)
            self.assertEqual(tab.js("return navigator.language"), 'C')
            self.check_a_click(tab)

    def check_a_click(self, tab):
        tab.click(*tab.center('Button1'))
        browser.wait_for(tab, browser.CALCULATED)
        separator = tab.js("return new Intl.NumberFormat().formatToParts(1.5)"
                           ".find((p) => p.type === 'decimal').value")
        self.assertEqual(tab.js("return document.getElementById('LR7').textContent"),
                         f'20{separator}95')


# The extent of the window's shown controls in the viewport: [top, left, right, bottom].
SHOWN_EXTENT = """
const boxes = [...document.querySelectorAll('#Form1 .part > [id]')]
  .filter((e) => e.getClientRects().length).map((e) => e.getBoundingClientRect());
return [Math.min(...boxes.map((b) => b.top)), Math.min(...boxes.map((b) => b.left)),
        Math.max(...boxes.map((b) => b.right)), Math.max(...boxes.map((b) => b.bottom))];
"""


class SafeAreas(unittest.TestCase):
    def test_on_a_phone_with_a_notch_the_window_keeps_clear_of_it(self):
        browser.needs(self, ['chromium'], 'the one driver that emulates a notch')
        # Upright, the notch at the top and the home indicator at the bottom; on its side, the
        # notch on the left.
        for width, height, insets in ((390, 844, {'top': 47, 'left': 0, 'right': 0, 'bottom': 34}),
                                      (844, 390, {'top': 0, 'left': 47, 'right': 47, 'bottom': 21})):
            with self.subTest(f'{width}x{height}'), browser.serve(SITE) as url, \
                    open_tab('sv-SE', width, height, mobile=True) as tab:
                tab.cdp('Emulation.setSafeAreaInsetsOverride', {'insets': insets})
                browser.open_page(tab, url)
                tab.js("window.scrollTo(0, 0)")
                top, left, right, _ = tab.js(SHOWN_EXTENT)
                self.assertGreaterEqual(top, insets['top'])
                self.assertGreaterEqual(left, insets['left'])
                self.assertLessEqual(right, width - insets['right'])
                tab.js("window.scrollTo(0, document.documentElement.scrollHeight)")
                bottom = tab.js(SHOWN_EXTENT)[3]
                self.assertGreaterEqual(tab.js("return innerHeight") - bottom, insets['bottom'])


class ForcedColours(unittest.TestCase):
    def test_the_grid_lines_stay(self):
        browser.needs(self, ['chromium'], 'the one driver that emulates forced colours')
        with browser.serve(SITE) as url, open_tab('sv-SE', 1000, 700) as tab:
            tab.cdp('Emulation.setEmulatedMedia', {
                'features': [{'name': 'forced-colors', 'value': 'active'}]})
            browser.open_page(tab, url)
            self.assertTrue(tab.js("return matchMedia('(forced-colors: active)').matches"))
            lines = tab.js(
                "const text = getComputedStyle(document.getElementById('Form1')).color;"
                "return [...document.querySelectorAll('.shape')].map((s) =>"
                " [s.id, getComputedStyle(s).backgroundColor, text]);")
            self.assertEqual(len(lines), 13)
            for name, background, text in lines:
                self.assertEqual(background, text, name)


class _Deployments(browser.QuietHandler):
    """Serves whichever deployment is current, with one caching policy; a build's worker
    only once `held` (an event) is set, where it is given."""
    current = None
    policy = ''
    held = None

    def do_GET(self):
        if self.held is not None and self.path.split('?')[0].endswith('/sw.js'):
            self.held.wait(30)
        super().do_GET()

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


# What a visit saw of the builds, to tell why a new one did not arrive.
STATE = """
return navigator.serviceWorker.getRegistration().then((r) => ({
  update: document.documentElement.dataset.update || null,
  deployed: document.getElementById('Deployed') !== null,
  controlled: navigator.serviceWorker.controller !== null,
  installing: r.installing && r.installing.state, waiting: r.waiting && r.waiting.state,
  active: r.active && r.active.state}));
"""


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
            # A build's files are kept under a name made from their contents: the second
            # build's under a name of its own.
            text = (text.replace('<main id="app"', '<p id="Deployed">andra</p><main id="app"')
                    if name == 'index.html' else text.replace("OWN + '", "OWN + 'second "))
            with open(os.path.join(second, name), 'w', encoding='utf-8') as f:
                f.write(text)
        month_ago = time.time() - 30 * 86400
        for root, _, files in os.walk(first):
            for name in files:
                os.utime(os.path.join(root, name), (month_ago, month_ago))
        return first, second

    # A visit: the page loaded again, in a new document, until ready: a return from
    # elsewhere, or a reload of a page kept open, as a home-screen app or a pinned tab is.
    VISITS = ('return', 'reload')

    def visit(self, tab, url, how):
        if how == 'return':
            tab.get('about:blank')
            browser.open_page(tab, url)
            return
        tab.js("window.kvintraEarlier = true; window.location.reload()")
        browser.wait_for(tab, "return location.href === arguments[0] && !window.kvintraEarlier"
                         " && document.documentElement.dataset.ready === 'true'", 20, url)

    @contextlib.contextmanager
    def first_build_seen(self, folder, policy):
        """The first build served under the caching policy and seen by a visitor, whose tab
        it yields with the server's handler (its `current` the build served) and the URL."""
        first, second = self.deployments(folder)
        handler = type('Handler', (_Deployments,), {'current': first, 'policy': policy,
                                                    'second': second})
        with browser.serve_with(handler) as url, open_tab('sv-SE') as tab:
            browser.open_page(tab, url)
            browser.wait_for_offline_copy(tab)
            # The first build's visit has done looking for a new build before the second is
            # deployed. (Else that look may find it and begin its install as the visit ends:
            # WebKitGTK then leaves the install unfinished for the rest of the session, and
            # every later register() unanswered.)
            browser.wait_for(tab, "return document.documentElement.dataset.update === 'looked'")
            # Another app's cache on the same origin.
            tab.js("return caches.open('another app').then(() => true)")
            yield tab, handler, url

    def wait_for_the_visit(self, tab):
        """Until the new build is shown, or the page has looked for a new build and none is
        taking over."""
        try:
            browser.wait_for(tab, "return document.getElementById('Deployed') !== null ||"
                             " document.documentElement.dataset.update === 'looked'", 60)
        except browser.Timeout as timeout:
            raise AssertionError(f'{timeout}; the page: {tab.js(STATE)}') from None

    def assert_the_new_build_alone(self, tab):
        # Shown, served by the new build's worker, and the old build's files gone.
        self.assertTrue(tab.js("return document.getElementById('Deployed') !== null"),
                        tab.js(STATE))
        self.assertEqual(tab.js(
            "return navigator.serviceWorker.getRegistration().then((r) =>"
            " caches.keys().then((names) => [r.waiting, names.filter((n) =>"
            " n.startsWith('kvintra')).length]))"), [None, 1])
        self.assertTrue(tab.js("return caches.has('another app')"))

    def test_a_new_deployment_reaches_a_returning_visitor_at_the_first_visit(self):
        for how in self.VISITS:
            for policy in ('none', 'last-modified', 'max-age=600', 'no-cache'):
                with self.subTest(f'{how}, {policy}'), tempfile.TemporaryDirectory() as folder, \
                        self.first_build_seen(folder, policy) as (tab, handler, url):
                    handler.current = handler.second
                    self.visit(tab, url, how)
                    self.wait_for_the_visit(tab)
                    self.assert_the_new_build_alone(tab)

    def test_a_visitor_who_has_begun_keeps_the_page_and_has_the_new_build_next_time(self):
        with tempfile.TemporaryDirectory() as folder, \
                self.first_build_seen(folder, 'none') as (tab, handler, url):
            handler.current = handler.second
            # The new build's worker is held back until the visitor has typed.
            handler.held = threading.Event()
            self.visit(tab, url, 'return')
            tab.click(*tab.center('Edit1'))
            tab.type('7')
            browser.wait_for(tab, "return document.getElementById('Edit1').value !== '50'")
            typed = tab.js("return document.getElementById('Edit1').value")
            handler.held.set()
            self.wait_for_the_visit(tab)
            # The page stays as the visitor left it; the new build waits.
            self.assertEqual(tab.js(
                "return navigator.serviceWorker.getRegistration().then((r) =>"
                " [document.getElementById('Edit1').value, !!document.getElementById('Deployed'),"
                " r.waiting && r.waiting.state])"), [typed, False, 'installed'])
            self.visit(tab, url, 'return')
            self.wait_for_the_visit(tab)
            self.assert_the_new_build_alone(tab)


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'] + sys.argv[3:])
