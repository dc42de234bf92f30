"""Kvintra on a phone, measured from what is on screen: the coupon and its answer on one
screen upright, the answer in view beside the fields on its side and on small screens, each
count beside its figure inside the grid lines, fields a finger can take whose four edges can
be seen, the matches' names as their fields' labels, no desktop focus cue on a touch screen,
axe-core's rules, and every text drawn from the first paint, before the faces arrive.
   phone_test.py SITE AXE_SCRIPT ARTIFACTS LAYOUT_JSON [--engine=chromium|firefox|webkit]
   (LAYOUT_JSON: a program, run by Node)"""

import os
import sys
import tempfile
import threading
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

ENGINE = browser.engine_argument(sys.argv)
SITE, AXE_SCRIPT, ARTIFACTS, LAYOUT_JSON = sys.argv[1:5]
os.makedirs(ARTIFACTS, exist_ok=True)
with open(AXE_SCRIPT, encoding='utf-8') as source:
    AXE = source.read()

LAYOUT = browser.layout(LAYOUT_JSON)
FIELDS = browser.fields(LAYOUT)
OUTPUTS = browser.outputs(LAYOUT)
FIGURES = OUTPUTS[:-2]  # LR14 … LR0: the sum and the mean close the output order
RESULT_BLOCK = FIGURES + ['Label8', 'Label17'] + OUTPUTS[-2:]

# The names among arguments[0] whose boxes are not wholly inside the viewport.
OFF_SCREEN = """
return arguments[0].filter((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return !(r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight
           && r.right <= document.documentElement.clientWidth);
});
"""

# Whether the element can be seen at all: some of it in the viewport (the browser scrolls a
# field that is typed in as it sees fit).
SEEN = """
const r = document.getElementById(arguments[0]).getBoundingClientRect();
return r.bottom > 0 && r.top < innerHeight && r.right > 0 && r.left < innerWidth;
"""

# The box of an element's text (not of the element), in the viewport.
TEXT_BOX = """
const range = document.createRange();
range.selectNodeContents(document.getElementById(arguments[0]));
const r = range.getBoundingClientRect();
return [r.left, r.top, r.right, r.bottom];
"""


def open_tab(*args, **kwargs):
    return browser.open_tab(ENGINE, *args, **kwargs)


def press(tab, element_id):
    """A finger's tap where the driver gives one, else a click, once the user has it in
    view."""
    (tab.tap if tab.touch else tab.click)(*browser.center_in_view(tab, element_id, 'nearest'))


def type_coupon(tab, after_each=None):
    """The test coupon typed from the first field, Next (Enter) after each figure."""
    for field, value in zip(FIELDS, browser.COUPON):
        browser.wait_for(tab, "return document.activeElement.id === arguments[0]", 10, field)
        tab.type(value)
        if after_each:
            after_each(field)
        tab.press('Enter')
    browser.wait_for(tab, "return document.activeElement.id === 'Button1'")


def calculated(tab):
    browser.wait_for(tab, browser.CALCULATED)
    browser.wait_for(tab, browser.FRAMES)


class OneScreen(unittest.TestCase):
    def test_upright_every_field_and_every_result_are_on_screen_at_once(self):
        """The whole task, nothing scrolled: the fourteen figures typed with Next between
        them, Beräkna tapped; every field, the button, every result, the sum and the mean
        on screen before and after."""
        everything = FIELDS + ['Button1'] + RESULT_BLOCK
        for width, height in ((390, 844), (412, 915)):
            with self.subTest(f'{width}x{height}'), browser.serve(SITE) as url, \
                    open_tab('sv-SE', width, height, mobile=True) as tab:
                browser.open_page(tab, url)
                browser.wait_for(tab, "return document.fonts.status === 'loaded'")
                self.assertEqual(tab.js(OFF_SCREEN, everything), [])
                type_coupon(tab)
                press(tab, 'Button1')
                calculated(tab)
                self.assertEqual(tab.js("return [scrollX, scrollY]"), [0, 0])
                self.assertEqual(tab.js(OFF_SCREEN, everything), [])
                if width == 390:
                    tab.screenshot(os.path.join(ARTIFACTS, f'kvintra-web-phone-{ENGINE}.png'))

    def test_on_small_and_low_screens_the_results_stay_in_view_beside_the_fields(self):
        """Where the coupon and its answer cannot both be whole, the answer is: while each
        field is typed in, and after Beräkna."""
        for width, height in ((844, 390), (740, 360), (360, 640), (375, 667)):
            with self.subTest(f'{width}x{height}'), browser.serve(SITE) as url, \
                    open_tab('sv-SE', width, height, mobile=True) as tab:
                browser.open_page(tab, url)
                browser.wait_for(tab, "return document.fonts.status === 'loaded'")

                def results_in_view(field):
                    browser.wait_for(tab, browser.FRAMES)
                    self.assertEqual(tab.js(OFF_SCREEN, RESULT_BLOCK), [], field)
                    self.assertTrue(tab.js(SEEN, field), field)

                type_coupon(tab, results_in_view)
                press(tab, 'Button1')
                calculated(tab)
                self.assertEqual(tab.js(OFF_SCREEN, RESULT_BLOCK + ['Button1']), [])
                if (width, height) == (844, 390):
                    tab.screenshot(os.path.join(ARTIFACTS,
                                                f'kvintra-web-phone-landscape-{ENGINE}.png'))
                # Past the tables it goes with them: it never covers the help.
                tab.js("scrollTo(0, document.documentElement.scrollHeight)")
                browser.wait_for(tab, browser.FRAMES)
                self.assertLessEqual(tab.js(
                    "return document.getElementById('LMv').getBoundingClientRect().bottom"
                    " - document.getElementById('Memo1').getBoundingClientRect().top"), 0)


class Table(unittest.TestCase):
    def test_each_count_stands_beside_its_figure_inside_the_grid_lines(self):
        for width, height in ((390, 844), (844, 390)):
            with self.subTest(f'{width}x{height}'), browser.serve(SITE) as url, \
                    open_tab('sv-SE', width, height, mobile=True) as tab:
                browser.open_page(tab, url)
                press(tab, 'Button1')
                calculated(tab)
                counts = tab.js("return [...document.querySelectorAll("
                                "'.results > .label.right:not([role])')].map((e) => e.id)")
                self.assertEqual(len(counts), 15)
                for count, figure in zip(counts, FIGURES):
                    left, top, right, bottom = tab.js(TEXT_BOX, count)
                    f_left, f_top, f_right, f_bottom = tab.js(TEXT_BOX, figure)
                    self.assertLessEqual(f_left - right, 100, f'{count} and {figure} apart')
                    self.assertLess(abs((top + bottom) - (f_top + f_bottom)) / 2, 2,
                                    f'{count} and {figure} on one line')
                # Right-aligned under their header, the sum with them.
                rights = [tab.js(TEXT_BOX, name)[2] for name in FIGURES + ['Label20']]
                self.assertLess(max(rights) - min(rights), 1)
                header = tab.js(TEXT_BOX, 'Label17')
                self.assertLessEqual(max(rights), header[2] + 8)
                # Every grid line drawn in ink, and on screen.
                lines = tab.js(
                    "const ink = getComputedStyle(document.getElementById('Form1')).color;"
                    "return [...document.querySelectorAll('.shape')].map((s) => {"
                    "  const r = s.getBoundingClientRect();"
                    "  return [s.id, Math.min(r.width, r.height), Math.max(r.width, r.height),"
                    "          getComputedStyle(s).backgroundColor === ink]; })")
                self.assertEqual(len(lines), 13)
                for name, thin, long, inked in lines:
                    self.assertGreaterEqual(thin, 1, name)
                    self.assertGreater(long, 40, name)
                    self.assertTrue(inked, name)
                if height > width:
                    self.assertEqual(tab.js(OFF_SCREEN, [line[0] for line in lines]), [])


def contrast(first, second):
    def luminance(rgb):
        def channel(value):
            value /= 255
            return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
        red, green, blue = (channel(v) for v in rgb)
        return 0.2126 * red + 0.7152 * green + 0.0722 * blue
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def rgb(css):
    return [int(float(v)) for v in css[css.index('(') + 1:css.index(')')].split(',')[:3]]


class Targets(unittest.TestCase):
    def test_each_field_shows_four_edges_a_finger_can_see(self):
        with browser.serve(SITE) as url, open_tab('sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            edges = tab.js(
                "const page = getComputedStyle(document.documentElement).backgroundColor;"
                "return [...document.querySelectorAll('.part > .edit')].map((e) => {"
                "  const s = getComputedStyle(e);"
                "  return [e.id, page, s.backgroundColor].concat(['Top', 'Right', 'Bottom', 'Left']"
                "    .map((side) => [side, s['border' + side + 'Style'],"
                "      parseFloat(s['border' + side + 'Width']), s['border' + side + 'Color']])); })")
            self.assertEqual(len(edges), 14)
            for name, page, inside, *sides in edges:
                for side, style, width, colour in sides:
                    # (An inset or outset edge is drawn lighter or darker than its colour.)
                    self.assertEqual(style, 'solid', f'{name} {side}')
                    self.assertGreaterEqual(width, 1, f'{name} {side}')
                    for ground in (page, inside):
                        self.assertGreaterEqual(contrast(rgb(colour), rgb(ground)), 3,
                                                f'{name} {side} on {ground}')


# A phone, and the designed window with a mouse.
LAYOUTS = ((390, 844, True), (1000, 700, False))


def in_each_layout():
    """The page opened on a phone, then in the designed window: (tab, on a phone)."""
    for width, height, mobile in LAYOUTS:
        with browser.serve(SITE) as url, open_tab('sv-SE', width, height, mobile=mobile) as tab:
            browser.open_page(tab, url)
            yield tab, mobile


class Names(unittest.TestCase):
    def test_a_press_on_a_matchs_name_goes_to_its_field(self):
        # On a phone a tap; in the designed window a click.
        for tab, mobile in in_each_layout():
            for label, field in (('Label2', 'Edit2'), ('Label26', 'Edit9'),
                                 ('Label31', 'Edit14')):
                if mobile:
                    press(tab, label)
                else:
                    tab.click(*tab.center(label))
                browser.wait_for(tab, "return document.activeElement.id === arguments[0]",
                                 10, field)
            # The field keeps the name a screen reader says.
            self.assertEqual(tab.js("return document.getElementById('Edit2')"
                                    ".getAttribute('aria-label')"),
                             'Match 2, sannolikhet i procent')


CUE = "return getComputedStyle(document.activeElement).outlineStyle"


class FocusCue(unittest.TestCase):
    # (Firefox's driver gives touches but not a touch screen's coarse pointer.)
    def test_no_focus_cue_on_a_touch_screen(self):
        browser.needs(self, ['chromium'], 'the one driver that emulates a touch screen')
        with browser.serve(SITE) as url, open_tab('sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            self.assertTrue(tab.js("return matchMedia('(pointer: coarse)').matches"))
            press(tab, 'Edit3')
            browser.wait_for(tab, "return document.activeElement.id === 'Edit3'")
            self.assertEqual(tab.js(CUE), 'none')
            tab.press('Enter')  # the keyboard's Next
            browser.wait_for(tab, "return document.activeElement.id === 'Edit4'")
            self.assertEqual(tab.js(CUE), 'none')

    def test_the_keyboard_gets_the_cue_where_a_mouse_is(self):
        with browser.serve(SITE) as url, open_tab('sv-SE', 1000, 700) as tab:
            browser.open_page(tab, url)
            tab.click(*tab.center('Edit3'))
            tab.press('Enter')
            browser.wait_for(tab, "return document.activeElement.id === 'Edit4'")
            self.assertEqual(tab.js(CUE), 'dotted')


AXE_RUN = AXE + """
;return axe.run(document).then((result) => result.violations.map((v) =>
    v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')));
"""


class Axe(unittest.TestCase):
    def test_no_violation_of_axe_cores_rules(self):
        for tab, mobile in in_each_layout():
            layout = 'phone' if mobile else 'designed'
            browser.wait_for(tab, "return document.fonts.status === 'loaded'")
            self.assertEqual(tab.js(AXE_RUN), [], f'{layout}, at start')
            tab.js("document.getElementById('Button1').click()")
            calculated(tab)
            self.assertEqual(tab.js(AXE_RUN), [], f'{layout}, after a calculation')
            tab.js("document.getElementById('Edit1').value = 'x';"
                   "document.getElementById('Button1').click()")
            browser.wait_for(tab, "return document.getElementById('Message').open")
            self.assertEqual(tab.js(AXE_RUN), [], f'{layout}, with the message open')


# Each label's text box, and each control's box, in the page: [left, top, right, bottom].
BOXES = """
const out = {};
for (const e of document.querySelectorAll('#Form1 .part > [id]:not(.shape)')) {
  const r = e.getBoundingClientRect();
  const box = [r.left, r.top + scrollY, r.right, r.bottom + scrollY];
  let text = null;
  if (e.tagName === 'INPUT') {  // its value, in its content box, on its own colour
    const s = getComputedStyle(e);
    const left = r.left + e.clientLeft + parseFloat(s.paddingLeft);
    const top = r.top + e.clientTop;
    text = [left, top, left + e.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight),
            top + e.clientHeight];
  } else if (e.textContent.trim() && !e.classList.contains('memo')) {
    const range = document.createRange();
    range.selectNodeContents(e);
    const t = range.getBoundingClientRect();
    text = [t.left, t.top, t.right, t.bottom];
  }
  out[e.id] = {box, text, ground: getComputedStyle(e.tagName === 'INPUT' ? e : document.documentElement)
    .backgroundColor};
}
return out;
"""


def on_screen(image, box):
    left, top, right, bottom = box
    return left >= 0 and top >= 0 and right <= image.width and bottom <= image.height


def inked(image, box, ground):
    """Whether any pixel inside `box` (viewport pixels) is far from the ground colour."""
    region = image.crop(tuple(int(round(v)) for v in box))
    return any(sum(abs(a - b) for a, b in zip(pixel[:3], ground)) > 200
               for pixel in region.getdata())


def screenshot(tab):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'shot.png')
        tab.screenshot(path)
        with Image.open(path) as image:
            return image.convert('RGB')


class FirstPaint(unittest.TestCase):
    # (WebKitWebDriver runs no script and takes no screenshot before a page's load has ended,
    # which waits for the faces; and WebKitGTK draws no frame while a face is on its way.)
    def test_every_text_is_drawn_before_the_faces_arrive_and_no_box_moves_when_they_do(self):
        browser.needs(self, ['chromium', 'firefox'], 'drivers that act before the page has loaded')
        for width, height, mobile in LAYOUTS:
            held = threading.Event()
            with self.subTest(f'{width}x{height}'), \
                    browser.serve(SITE, fonts_held=held) as url, \
                    open_tab('sv-SE', width, height, mobile=mobile, eager=True) as tab:
                try:
                    browser.open_page(tab, url)
                    browser.wait_for(tab, browser.FRAMES)
                    self.assertEqual(tab.js("return document.fonts.status"), 'loading')
                    before = tab.js(BOXES)
                    shot = screenshot(tab)
                    shown = {name: place for name, place in before.items()
                             if place['text'] and on_screen(shot, place['text'])}
                    self.assertGreaterEqual(len(shown), 50)  # labels, fields and the button
                    blank = [name for name, place in shown.items()
                             if not inked(shot, place['text'], rgb(place['ground']))]
                    self.assertEqual(blank, [], 'texts not drawn before the faces came')
                finally:
                    held.set()
                browser.wait_for(tab, "return document.fonts.status === 'loaded'")
                browser.wait_for(tab, browser.FRAMES)
                after = tab.js(BOXES)
                moved = [name for name in before if before[name]['box'] != after[name]['box']]
                self.assertEqual(moved, [])

    def test_the_page_fetches_no_face_before_its_script_asks_for_one(self):
        # The page as the first paint finds it, before its script has run: in a frame that
        # runs none. What it lays out there (the notice, hidden) must name no face, or the
        # face is fetched at once, beside the module that the page is waiting for.
        with browser.serve(SITE) as url, open_tab('sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            named = tab.js("""
                const frame = document.createElement('iframe');
                frame.sandbox = 'allow-same-origin';
                frame.src = 'index.html';
                return new Promise((done) => {
                  frame.onload = () => frame.contentDocument.fonts.ready.then(() => done({
                    window: frame.contentDocument.getElementById('Form1') !== null,
                    faces: [...frame.contentDocument.fonts].map((face) =>
                      [face.family.replace(/"/g, ''), face.status]).filter(([family, status]) =>
                      !family.endsWith(' fallback') && status !== 'unloaded')
                      .map(([family]) => family),
                  }));
                  document.body.append(frame);
                });""")
            self.assertEqual(named, {'window': True, 'faces': []})


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
